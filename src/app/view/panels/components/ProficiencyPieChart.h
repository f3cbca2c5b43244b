#pragma once
// One stacked proficiency bar with its title: bad, regular, good and perfect shares stacked from
// the bottom on a grey bar of the unfinished rest. Each coloured bar is drawn from the baseline up
// to its own top (the shorter in front), so the stack reads bad, regular, good, perfect, grey.
// A share is cut to whole pixels of the full height before it is stacked.

#include <array>
#include <cstdint>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"

namespace vindel::view::panels::components {

class ProficiencyPieChart : public brevio::core::BrevioControl {
public:
    static inline const std::string LBL_TITLE_NAME = "component-proficiency-pie-chart-lbl-title-name";

    std::string title;
    std::uint32_t unfinishedColor = 0xE5E5E5, badColor = 0xFE7C00, regularColor = 0xDCC913, goodColor = 0x4ED066,
                  perfectColor = 0x822F7F;
    int pieRadius = 28;    // the chart is twice this wide
    int chartHeight = 70;  // a full bar
    int chartWidth = 50;   // every bar
    int gap = 5;           // baseline to title

    void setUnfinishedPercent(double v) { unfinished_ = v; }
    void setBadPercent(double v) { bad_ = v; }
    void setRegularPercent(double v) { regular_ = v; }
    void setGoodPercent(double v) { good_ = v; }
    void setPerfectPercent(double v) { perfect_ = v; }

    // Shares in percent; the unfinished share is the rest to 100 when the four stay below it.
    void setData(double badPerc, double regularPerc, double goodPerc, double perfectPerc, double unfinishedPerc = 0);

    // Bar heights in pixels, after a validation.
    double badHeight() const { return bars_[kBad] ? bars_[kBad]->height() : 0; }
    double regularHeight() const { return bars_[kRegular] ? bars_[kRegular]->height() : 0; }
    double goodHeight() const { return bars_[kGood] ? bars_[kGood]->height() : 0; }
    double perfectHeight() const { return bars_[kPerfect] ? bars_[kPerfect]->height() : 0; }
    double unfinishedHeight() const { return bars_[kUnfinished] ? bars_[kUnfinished]->height() : 0; }
    double unfinishedPercent() const { return unfinished_; }
    platform::display::Quad* bar(int i) const { return bars_[i]; }  // 0 unfinished, 1 perfect, 2 good, 3 regular, 4 bad
    platform::controls::Label* titleLabel() const { return title_; }

protected:
    void initialize() override;
    void draw() override;

private:
    enum { kUnfinished, kPerfect, kGood, kRegular, kBad };
    double unfinished_ = 0, bad_ = 0, regular_ = 0, good_ = 0, perfect_ = 0;
    std::array<platform::display::Quad*, 5> bars_{};
    platform::controls::Label* title_ = nullptr;
};

}  // namespace vindel::view::panels::components
