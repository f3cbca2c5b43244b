/*
 * Parks each display given to a bar in a slot, where pending owns it until the chart adopts it and
 * object points at it before and after.
 */
#include "app/brevio/charts/BarSeries.h"

#include <algorithm>

namespace vindel::brevio::charts {

void BarSeries::Slot::set(std::unique_ptr<platform::display::DisplayObject> d) {
    // An adopted display belongs to its parent and is disposed there; one still pending is freed
    // by the assignment to pending.
    if (object && !pending) {
        if (auto* p = object->parent()) p->removeChild(*object, platform::display::Dispose::Yes);
    }
    pending = std::move(d);
    object = pending.get();
}

void BarSeries::setBarSkin(std::unique_ptr<platform::display::DisplayObject> skin) { bar_.set(std::move(skin)); }
void BarSeries::setDataLabelSkin(std::unique_ptr<platform::display::DisplayObject> skin) { box_.set(std::move(skin)); }
void BarSeries::setLabelSkin(std::unique_ptr<platform::display::DisplayObject> skin) { foot_.set(std::move(skin)); }
void BarSeries::setLblData(std::unique_ptr<platform::controls::Label> label) { label_.set(std::move(label)); }

void BarSeries::setBarWidthRatio(double ratio) { barWidthRatio_ = std::clamp(ratio, 0.0, 1.0); }

}  // namespace vindel::brevio::charts
