#pragma once
// The header of an app frame: a band across the top with the app's icon and title on the left and
// a square close button on the right, plus two strips in the band left of the close button: the
// diagnostics strip (invisible until the host reveals it) and, in test builds, the review bar.

#include <memory>
#include <string>

#include "app/brevio/core/BrevioControl.h"

namespace vindel::platform::controls {
class Button;
class Header;
class Label;
}  // namespace vindel::platform::controls

namespace vindel::view::panels {

class InfoPanel;
class QuestionReviewPanel;

class AppInteractionPanel : public brevio::core::BrevioControl {
public:
    static constexpr double STRIP_WIDTH_SHARE = 0.838;  // of the panel's width
    static constexpr double STRIP_MARGIN = 5;           // from the close button and the top

    AppInteractionPanel(int id, std::string title);
    ~AppInteractionPanel() override;

    // The band's second style name for an app id (selects its background), or null.
    static const char* headerStyleFor(int appId);

    int id = 0;
    std::string title;
    double headerHeight = 0;           // the skin sets 55
    std::string descriptionLabelName;  // kept only: the frame's header has no description line
    std::unique_ptr<platform::display::DisplayObject> icon;  // set by the skin; moved into the band at set-up

    platform::controls::Header* header = nullptr;
    platform::display::DisplayObject* iconDisplay = nullptr;
    platform::controls::Label* titleLabel = nullptr;
    platform::controls::Button* btnClose = nullptr;
    InfoPanel* info = nullptr;
    QuestionReviewPanel* review = nullptr;  // test builds only

    // Only the band and strips take touches: the panel spans the frame over the app's control.
    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
};

}  // namespace vindel::view::panels
