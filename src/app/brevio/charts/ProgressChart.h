#pragma once
// A horizontal strip of cells, one per data item, each a ProgressItemRenderer in a toolkit list.
// The chart knows nothing of its data: the callback turns an item into the cell's icon and sets
// the cell's lines, levels and texts.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/brevio/charts/ProgressItemRenderer.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/List.h"

namespace vindel::brevio::charts {

class ProgressChart : public core::BrevioControl {
public:
    static constexpr const char* CHART_LIST_NAME = "brevio-progress-chart-list-name";
    static constexpr const char* CHART_ITEMRENDERER_NAME = "brevio-progress-chart-list-itemrenderer";
    using RowFactory = std::function<std::unique_ptr<ProgressItemRenderer>()>;

    ProgressChart();
    ~ProgressChart() override;

    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    // An array (std::shared_ptr<platform::controls::Array>) or a single item, which becomes a
    // one-element array at the next draw.
    const std::any& dataProvider() const { return data_; }
    void setDataProvider(std::any data);
    void setLayout(std::unique_ptr<platform::controls::Layout> layout);
    void setChartItemRendererType(RowFactory factory);
    std::string chartItemRendererName = CHART_ITEMRENDERER_NAME;
    std::map<std::string, std::any> chartItemProperties;  // put on every row (see ProgressItemRenderer::setProperty)
    std::map<std::string, std::any> chartProperties;      // copied onto the list where it has them
    RefreshDisplayObjects refreshDisplayObjects;

    void scrollToDisplayIndex(std::size_t index, double animationDuration = 0);
    platform::controls::List* chart() const { return chart_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    virtual void refreshStyles();
    virtual void refreshData();
    virtual void resizeContent();
    virtual void layoutContent();

    platform::controls::List* chart_ = nullptr;

private:
    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    std::any data_;
    std::unique_ptr<platform::controls::Layout> layout_;  // until handed to the list
    platform::controls::Layout* layoutInUse_ = nullptr;
    RowFactory rowFactory_;
    bool rowTypeChanged_ = true;
};

}  // namespace vindel::brevio::charts
