#pragma once
// The settings of one bar of a VerticalBarChart. The displays are handed over by unique_ptr and
// owned by the series until the chart adopts them as its children; the accessors keep answering
// the same objects afterwards.

#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Label.h"
#include "platform/display/DisplayObject.h"

namespace vindel::brevio::charts {

class VerticalBarChart;

class BarSeries {
public:
    static constexpr const char* LABEL_POSITION_NONE = "none";
    static constexpr const char* LABEL_POSITION_INSIDE = "inside";
    static constexpr const char* LABEL_POSITION_OUTSIDE = "outside";

    std::string dataField;  // field of the chart's data object that holds this bar's value

    void setBarSkin(std::unique_ptr<platform::display::DisplayObject> skin);
    platform::display::DisplayObject* barSkin() const { return bar_.object; }
    void setDataLabelSkin(std::unique_ptr<platform::display::DisplayObject> skin);  // box behind the value
    platform::display::DisplayObject* dataLabelSkin() const { return box_.object; }
    void setLabelSkin(std::unique_ptr<platform::display::DisplayObject> skin);  // stands on the bar's foot
    platform::display::DisplayObject* labelSkin() const { return foot_.object; }
    void setLblData(std::unique_ptr<platform::controls::Label> label);  // made by the chart when missing
    platform::controls::Label* lblData() const { return static_cast<platform::controls::Label*>(label_.object); }

    double barWidthRatio() const { return barWidthRatio_; }  // share of the column width, 0..1
    void setBarWidthRatio(double ratio);                     // clamped to 0..1

    std::optional<double> minBarWidth, maxBarWidth;    // unset bounds never apply
    std::optional<double> minBarHeight, maxBarHeight;  // minBarHeight: also the least bar left under the label
    double offsetx = 0;  // moves the bar (not its labels) to the right
    double offsety = 0;  // lifts the bar above the chart's bottom edge
    std::string label;
    std::string labelPosition = LABEL_POSITION_INSIDE;
    std::string dataLabelPosition = LABEL_POSITION_OUTSIDE;

private:
    friend class VerticalBarChart;
    struct Slot {
        platform::display::DisplayObject* object = nullptr;
        std::unique_ptr<platform::display::DisplayObject> pending;  // not yet in the chart
        void set(std::unique_ptr<platform::display::DisplayObject> d);
    };
    Slot bar_, box_, foot_, label_;
    double barWidthRatio_ = 1;
};

}  // namespace vindel::brevio::charts
