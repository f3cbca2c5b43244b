/*
 * Turns a data object into columns by recording changes first and applying them in one drawing
 * pass. The setters store a value and raise an invalidation flag; draw() then adopts waiting
 * skins, fixes the size, runs layoutChart() and renews the flattened state. A skin has two
 * holders: a raw pointer that stays valid for layout, and a pending owner that is emptied once the
 * skin joins the display list. Adoption must therefore come before layout, which places only what
 * the raw pointers name.
 */
#include "app/brevio/charts/VerticalBarChart.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/brevio/math/Basic.h"

namespace vindel::brevio::charts {

using platform::controls::Label;
using platform::display::DisplayObject;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

// A bound that is not set becomes an infinity, so it never limits the value.
double clampBy(double v, const std::optional<double>& lo, const std::optional<double>& hi) {
    return math::Basic::between(v, lo.value_or(-kInf), hi.value_or(kInf));
}

double valueOf(const VerticalBarChart::DataObject& data, const std::string& field) {
    auto it = data.find(field);
    return it == data.end() || std::isnan(it->second) ? 0 : it->second;
}
}  // namespace

VerticalBarChart::~VerticalBarChart() = default;

void VerticalBarChart::setSeries(std::vector<std::shared_ptr<BarSeries>> series) {
    if (series == series_) return;
    series_ = std::move(series);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Compares pointers, not contents: values changed inside the same object cause no redraw, so pass
// a new object instead.
void VerticalBarChart::setDataProvider(std::shared_ptr<const DataObject> data) {
    if (data == data_) return;
    data_ = std::move(data);
    invalidate(INVALIDATION_FLAG_DATA);
}

void VerticalBarChart::setGap(double gap) {
    if (gap == gap_) return;
    gap_ = gap;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void VerticalBarChart::setAutoFlatten(bool on) {
    if (on == autoFlatten_) return;
    autoFlatten_ = on;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void VerticalBarChart::replaceSkin(DisplayObject*& field, std::unique_ptr<DisplayObject>& pending,
                                   std::unique_ptr<DisplayObject> next) {
    if (next.get() == field) return;
    // An empty pending owner means the old skin is already a child, so it has to be removed and
    // disposed here. A skin still waiting is destroyed by the assignment to `pending` below.
    if (field && !pending && field->parent() == this) removeChild(*field, platform::display::Dispose::Yes);
    pending = std::move(next);
    field = pending.get();
    invalidate(INVALIDATION_FLAG_SKIN);
}

void VerticalBarChart::setBackground(std::unique_ptr<DisplayObject> background) {
    replaceSkin(background_, pendingBackground_, std::move(background));
}

void VerticalBarChart::setBottonChart(std::unique_ptr<DisplayObject> strip) {
    replaceSkin(bottom_, pendingBottom_, std::move(strip));
}

// Whole numbers below 1e15 go through long long, which holds them exactly. Others get at most 15
// significant digits, so 0.1 + 0.2 reads "0.3" and 1e15 reads "1e+15".
std::string VerticalBarChart::formatValue(double v) {
    if (std::isnan(v)) return "NaN";
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void VerticalBarChart::adoptSkins() {
    // The index puts the strip directly above the background, or at the bottom when there is none.
    // Series parts are appended after it, so both stay behind the bars.
    std::size_t at = 0;
    if (background_) {
        if (pendingBackground_) {
            pendingBackground_->setTouchable(false);
            addChildAt(std::move(pendingBackground_), 0);
        }
        at = 1;
    }
    if (pendingBottom_) addChildAt(std::move(pendingBottom_), at);
    for (auto& s : series_) {
        // The order of adding is the stacking order: bar, foot, box, and last the label, which
        // must lie over its box.
        for (BarSeries::Slot* slot : {&s->bar_, &s->foot_, &s->box_}) {
            if (!slot->pending) continue;
            slot->pending->setTouchable(false);
            addChild(std::move(slot->pending));
        }
        if (!s->label_.object) s->setLblData(std::make_unique<Label>());
        if (s->label_.pending) {
            auto& lbl = static_cast<Label&>(*s->label_.pending);
            lbl.setTouchable(false);
            lbl.addStyleName(LABEL_DATA_NAME);
            addChild(std::move(s->label_.pending));
        }
    }
}

void VerticalBarChart::initialize() { adoptSkins(); }

void VerticalBarChart::draw() {
    if (isInvalid(INVALIDATION_FLAG_SKIN) || isInvalid(INVALIDATION_FLAG_STYLES)) adoptSkins();
    setSizeInternal(needsWidth() ? actualWidth() : explicitWidth(), needsHeight() ? actualHeight() : explicitHeight(), Invalidate::No);
    if (isInvalid(INVALIDATION_FLAG_SIZE) || isInvalid(INVALIDATION_FLAG_LAYOUT) || isInvalid(INVALIDATION_FLAG_DATA) ||
        isInvalid(INVALIDATION_FLAG_STYLES) || isInvalid(INVALIDATION_FLAG_SKIN))
        layoutChart();
    // Flattening is undone on every pass and renewed only while autoFlatten_ is on, so switching
    // it off takes effect at the next draw.
    unflatten();
    if (autoFlatten_) flatten();
}

void VerticalBarChart::layoutChart() {
    const double W = actualWidth(), H = actualHeight();
    const double innerW = W - paddingLeft() - paddingRight();
    const double innerH = H - paddingTop() - paddingBottom();
    if (background_) {
        background_->setWidth(W);
        background_->setHeight(H);
    }
    if (bottom_) {
        bottom_->setWidth(W);
        bottom_->setHeight(BOTTOM_STRIP_HEIGHT);
        bottom_->setY(H - BOTTOM_STRIP_HEIGHT - paddingBottom());
    }
    // Background and strip are already placed at this point, so they follow a resize even without
    // data.
    if (!data_ || series_.empty()) return;

    const double n = static_cast<double>(series_.size());
    // The gaps lie only between columns: 330 px inside, a gap of 10 and 4 series give (330 - 30) /
    // 4 = 75 px each.
    const double colW = (innerW - gap_ * (n - 1)) / n;
    // Starting at 0 keeps negative values out of the scale. The division below runs only for a
    // value above 0, and then `largest` is at least that value, so it is never a division by zero.
    double largest = 0;
    for (auto& s : series_) {
        largest = std::max(largest, valueOf(*data_, s->dataField));
    }

    double left = paddingLeft();
    for (auto& sp : series_) {
        BarSeries& s = *sp;
        DisplayObject* bar = s.barSkin();
        if (bar) {
            const double v = valueOf(*data_, s.dataField);
            const bool shown = v > 0;
            bar->setVisible(shown);
            double barH = bar->height(), barW = bar->width();
            if (shown) {
                // offsety lifts the bar and is taken off the height first, so the tallest
                // unclamped bar still ends at the top padding. With 200 px and values 50 and 100,
                // the bars measure 100 and 200 px.
                barH = clampBy((innerH - s.offsety) * v / largest, s.minBarHeight, s.maxBarHeight);
                barW = clampBy(colW * s.barWidthRatio(), s.minBarWidth, s.maxBarWidth);
                bar->setWidth(barW);
                bar->setHeight(barH);
            }
            double barY = H - paddingBottom() - barH - s.offsety;
            bar->setPosition(left + (colW - barW) / 2 + s.offsetx, barY);

            Label* lbl = s.lblData();
            double room = 0;
            if (lbl) {
                lbl->setText(dataPrefix + formatValue(v));
                lbl->setMaxWidth(colW);
                // The label must be measured with its new text and width limit before its actual
                // size is used for centring.
                lbl->validate();
                lbl->setPosition(left + (colW - lbl->actualWidth()) / 2, barY - lbl->actualHeight());
                lbl->setVisible(shown);
                room = lbl->actualHeight();
            }
            DisplayObject* box = s.dataLabelSkin();
            if (box) {
                const double boxH = (lbl ? lbl->actualHeight() : 0) + 4;
                const double boxW = (lbl ? lbl->actualWidth() : 0) + 10;
                box->setWidth(boxW);
                box->setHeight(boxH);
                box->setPosition(left + (colW - boxW) / 2, barY - boxH);
                box->setVisible(shown);
                if (lbl) lbl->setY(lbl->y() - 5);
                room = boxH;
            }
            if (shown) {
                // The label sits inside the column the value measured out; without a floor the bar
                // may shrink to nothing but never below zero.
                const double floor = s.minBarHeight.value_or(0);
                // With a measured height of 100 and 24 px of room, the bar shrinks to 76 and
                // everything moves down 24. With a height of 30 and a minimum of 20, only 10 px
                // are given up, and the rest of the label stands above the measured top.
                const double givenUp = barH - std::max(barH - room, floor);
                barH -= givenUp;
                bar->setHeight(barH);
                bar->setY(bar->y() + givenUp);
                barY += givenUp;
                if (box) box->setY(box->y() + givenUp);
                if (lbl) lbl->setY(lbl->y() + givenUp);
            }
            // barY + barH is the bar's bottom edge, which shrinking did not move, so the foot
            // rests there.
            if (DisplayObject* foot = s.labelSkin()) {
                foot->setVisible(shown);
                foot->setPosition(left + (colW - foot->width()) / 2, barY + barH - foot->height());
            }
        }
        // Advances for a series without a bar skin too, leaving its column empty.
        left += colW + gap_;
    }
}

void VerticalBarChart::dispose() {
    data_.reset();
    // Skins already adopted are children of the chart, so only the pointers are dropped here;
    // those still pending are destroyed.
    bottom_ = nullptr;
    background_ = nullptr;
    pendingBackground_.reset();
    pendingBottom_.reset();
    series_.clear();
    BrevioControl::dispose();
}

}  // namespace vindel::brevio::charts
