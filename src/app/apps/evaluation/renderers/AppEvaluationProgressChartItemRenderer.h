#pragma once
// The whole progress line of a question session, held by the points strip as its chart renderer
// with the progress list as `data`: a ProgressChart of ProgressCharItemRenderer points, the rules
// that give each point its icon, lines, badge, tip and levels, and the small right-answer burst.
//
// `data` is the progress list: a std::shared_ptr<ListCollection> (or an Array) of
// std::shared_ptr<GraphicItemDataVO>. The same list again does not redraw; invalidate("data") does.

#include <memory>

#include "app/apps/evaluation/renderers/ProgressCharItemRenderer.h"
#include "app/brevio/charts/ProgressChart.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/display/Texture.h"
#include "platform/ioc/Injectable.h"
#include "platform/skeleton/SkeletonData.h"

namespace vindel::platform::display { class AssetManager; }
namespace vindel::platform::skeleton { class SkeletonAnimation; }
namespace vindel::model { class Model; }

namespace vindel::business::service::vo::evaluation { class GraphicItemDataVO; }

namespace vindel::apps::evaluation::renderers {

class AppEvaluationProgressChartItemRenderer : public platform::controls::DefaultListItemRenderer,
                                               public platform::ioc::Injectable {
public:
    static constexpr const char* FEEDBACK_ANIMATION = "anim1";
    using Item = std::shared_ptr<business::service::vo::evaluation::GraphicItemDataVO>;
    using Chart = brevio::charts::ProgressChartOf<Item>;

    AppEvaluationProgressChartItemRenderer();
    ~AppEvaluationProgressChartItemRenderer() override;

    const platform::display::AssetManager* assets = nullptr;  // injected (or set by the skin)
    std::shared_ptr<model::Model> model;                       // injected; isStudent is read
    double iconScale = 1;
    double lineScale = 1;
    std::string chartHorizontalAlign = "center";  // "left", "center" or "right"
    bool alwaysShowLast = false;                  // scroll to the last point after each refresh
    platform::display::TexturePtr lineCorectTexture;   // line leaving a right item
    platform::display::TexturePtr lineErrorTexture;    // line leaving a wrong item
    platform::display::TexturePtr lineContentTexture;  // line leaving a content item
    std::shared_ptr<const platform::skeleton::SkeletonData> feedbackSkeletonData;

    void setData(std::any data) override;  // the toolkit row contract is untyped: read in draw()
    void inject(platform::ioc::Container& c) override;

    // The chart's per-item hook: the icon of the item, after setting the row's lines, badge, tip
    // and levels. Nothing for a row without an item.
    std::unique_ptr<platform::display::DisplayObject> refreshDisplayObjects(brevio::charts::ProgressItemRenderer& row,
                                                                            const Item& item);
    // Plays the burst at a point of one of the rows.
    void showFeedback(platform::display::Point point, ProgressCharItemRenderer& row);

    Chart* chart() const { return chart_; }
    platform::skeleton::SkeletonAnimation* feedback() const { return feedback_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void createChart();
    void endFeedback();

    Chart* chart_ = nullptr;
    platform::skeleton::SkeletonAnimation* feedback_ = nullptr;
    Chart::Points points_;  // the chart's points of the current data
};

}  // namespace vindel::apps::evaluation::renderers
