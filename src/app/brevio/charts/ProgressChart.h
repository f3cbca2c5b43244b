#pragma once
// A horizontal strip of cells, one per point, each a ProgressItemRenderer in a toolkit list.
// ProgressChart is the strip; ProgressChartOf<Point> adds the points and the callback that turns a
// point into the cell's icon and sets the cell's lines, levels and texts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/brevio/charts/ProgressItemRenderer.h"
#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"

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
    void setLayout(std::unique_ptr<platform::controls::Layout> layout);
    void setChartItemRendererType(RowFactory factory);
    std::string chartItemRendererName = CHART_ITEMRENDERER_NAME;
    std::function<void(ProgressItemRenderer&)> chartItemProperties;  // put on every row
    std::function<void(platform::controls::List&)> chartProperties;  // put on the list

    void scrollToDisplayIndex(std::size_t index, double animationDuration = 0);
    platform::controls::List* chart() const { return chart_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    virtual void refreshStyles();
    // Gives the rows their properties and hook, then the list its points (when there are any).
    virtual void refreshData();
    virtual void resizeContent();
    virtual void layoutContent();
    virtual RefreshDisplayObjects rowHook() const = 0;
    virtual void refreshPoints() = 0;

    platform::controls::List* chart_ = nullptr;

private:
    platform::display::DisplayObject* background_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_;
    std::unique_ptr<platform::controls::Layout> layout_;  // until handed to the list
    platform::controls::Layout* layoutInUse_ = nullptr;
    RowFactory rowFactory_;
    bool rowTypeChanged_ = true;
};

// The chart over a list of points of one type. A single point becomes a one-element list. The same
// list again changes nothing; another one invalidates "data", and the next draw hands it to the rows.
template <typename Point>
class ProgressChartOf : public ProgressChart {
public:
    using Points = std::shared_ptr<std::vector<Point>>;
    using PointHook = std::function<std::unique_ptr<platform::display::DisplayObject>(ProgressItemRenderer&, const Point&)>;

    const Points& dataProvider() const { return points_; }
    void setDataProvider(Points points) {
        if (points == points_) return;
        points_ = std::move(points);
        invalidate(INVALIDATION_FLAG_DATA);
    }
    void setDataProvider(Point single) { setDataProvider(std::make_shared<std::vector<Point>>(1, std::move(single))); }

    PointHook refreshDisplayObjects;  // the icon of a point; none for a row whose item is not a Point

    // The point a row shows: a row's data is its list's item, untyped as every toolkit list's is.
    // Null for a row whose item is not a Point.
    static const Point* pointOf(const ProgressItemRenderer& row) { return std::any_cast<Point>(&row.data()); }

    void dispose() override {
        points_.reset();
        refreshDisplayObjects = nullptr;
        ProgressChart::dispose();
    }

protected:
    RefreshDisplayObjects rowHook() const override {
        if (!refreshDisplayObjects) return nullptr;
        return [hook = refreshDisplayObjects](ProgressItemRenderer& row) -> std::unique_ptr<platform::display::DisplayObject> {
            const Point* point = pointOf(row);
            return point ? hook(row, *point) : nullptr;
        };
    }
    void refreshPoints() override {
        if (!points_ || !chart_) return;
        if (auto& collection = chart_->dataProvider()) collection->setData(points_);
        else
            chart_->setDataProvider(std::make_shared<platform::controls::ListCollection>(
                points_, std::make_unique<platform::controls::VectorDataDescriptor<Point>>()));
    }

private:
    Points points_;
};

}  // namespace vindel::brevio::charts
