#pragma once
// The kit's column chart: one bar per series in equal columns, each as tall as its value against
// the largest value, with the value in a label on top of the bar. The user sets the series and the
// skins before the first validation, then the size and the data object.
//
// A series whose field the data object lacks counts as 0 (its bar and labels are hidden) rather
// than keeping whatever it showed before.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/brevio/charts/BarSeries.h"
#include "app/brevio/core/BrevioControl.h"

namespace vindel::brevio::charts {

class VerticalBarChart : public core::BrevioControl {
public:
    static constexpr const char* LABEL_DATA_NAME = "brevio-chart-vertical-labeldata";
    static constexpr const char* STATE_HOVER = "hover";
    static constexpr const char* STATE_DISABLED = "disabled";
    static constexpr double BOTTOM_STRIP_HEIGHT = 50;

    // Field name -> value (a NaN counts as 0).
    using DataObject = std::map<std::string, double, std::less<>>;

    ~VerticalBarChart() override;

    const std::vector<std::shared_ptr<BarSeries>>& series() const { return series_; }
    void setSeries(std::vector<std::shared_ptr<BarSeries>> series);
    const std::shared_ptr<const DataObject>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<const DataObject> data);
    double gap() const { return gap_; }
    void setGap(double gap);
    std::string dataPrefix;  // put in front of every value label
    bool autoFlatten() const { return autoFlatten_; }
    void setAutoFlatten(bool on);
    void setBackground(std::unique_ptr<platform::display::DisplayObject> background);
    platform::display::DisplayObject* background() const { return background_; }
    void setBottonChart(std::unique_ptr<platform::display::DisplayObject> strip);
    platform::display::DisplayObject* bottonChart() const { return bottom_; }

    // "40" for 40, "12.5" for 12.5.
    static std::string formatValue(double v);

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void layoutChart();

private:
    void adoptSkins();
    void replaceSkin(platform::display::DisplayObject*& field, std::unique_ptr<platform::display::DisplayObject>& pending,
                     std::unique_ptr<platform::display::DisplayObject> next);

    std::vector<std::shared_ptr<BarSeries>> series_;
    std::shared_ptr<const DataObject> data_;
    double gap_ = 0;
    bool autoFlatten_ = true;
    platform::display::DisplayObject* background_ = nullptr;
    platform::display::DisplayObject* bottom_ = nullptr;
    std::unique_ptr<platform::display::DisplayObject> pendingBackground_, pendingBottom_;
};

}  // namespace vindel::brevio::charts
