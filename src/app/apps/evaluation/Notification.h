#pragma once
// The points and progress strip of the question session: the progress line (chartRenderer, fed
// with progressData) on bgProgress, and the points box (title and value labels on bgPoints) at the
// right. A plain container: it lays itself out in setSize().

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace vindel::platform::controls {
class Control;
class Label;
class ListCollection;
}

namespace vindel::apps::evaluation {

class Notification : public platform::display::DisplayObjectContainer {
public:
    static inline const std::string LABEL_POINTS_TITLE_NAME = "vindel-apps-evaluation3-label-points-title";
    static inline const std::string LABEL_POINTS_VALUE_NAME = "vindel-apps-evaluation3-label-points-value";

    Notification();
    ~Notification() override;

    double pointsAreaWidth = 50;
    double pointsValueHeight = 0;
    double pointsBorder = 10;  // inner margin of the points box
    double gap = 20;           // between the progress area and the points box
    bool affectedByPadding = true;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    // Skin parts, set before the strip is added to the stage.
    void setBgProgress(std::unique_ptr<platform::display::DisplayObject> bg);
    void setBgPoints(std::unique_ptr<platform::display::DisplayObject> bg);
    // The progress line: a list item renderer control (its data is the progress list).
    void setChartRenderer(std::unique_ptr<platform::controls::Control> renderer);
    platform::display::DisplayObject* bgProgress() const { return bgProgress_; }
    platform::display::DisplayObject* bgPoints() const { return bgPoints_; }
    platform::controls::Control* chartRenderer() const { return chartRenderer_; }

    const std::string& points() const { return points_; }
    void setPoints(std::string text);
    const std::shared_ptr<platform::controls::ListCollection>& progressData() const { return progressData_; }
    void setProgressData(std::shared_ptr<platform::controls::ListCollection> data);

    void activate();
    void setSize(double w, double h);
    void forceDataInvalid();

    platform::controls::Label* titleLabel() const { return title_; }
    platform::controls::Label* valueLabel() const { return value_; }

    void dispose() override;

private:
    void onAddedToStage();

    platform::display::DisplayObject* bgProgress_ = nullptr;
    platform::display::DisplayObject* bgPoints_ = nullptr;
    platform::controls::Control* chartRenderer_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBgProgress_, pendingBgPoints_;
    std::unique_ptr<platform::controls::Control> pendingChart_;
    platform::controls::Label* title_ = nullptr;
    platform::controls::Label* value_ = nullptr;
    std::string points_;
    std::shared_ptr<platform::controls::ListCollection> progressData_;
};

}  // namespace vindel::apps::evaluation
