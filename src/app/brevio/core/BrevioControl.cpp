/*
 * Stores the four paddings and invalidates the styles flag per side that really changes, so one
 * setPadding() call can invalidate up to four times.
 */
#include "app/brevio/core/BrevioControl.h"

namespace vindel::brevio::core {

namespace {
void setIfChanged(BrevioControl& c, double& field, double v) {
    // NaN is unequal to itself, so setting it again still invalidates.
    if (field == v) return;
    field = v;
    c.invalidate(platform::controls::Control::INVALIDATION_FLAG_STYLES);
}
}  // namespace

void BrevioControl::setPaddingTop(double v) { setIfChanged(*this, paddingTop_, v); }
void BrevioControl::setPaddingRight(double v) { setIfChanged(*this, paddingRight_, v); }
void BrevioControl::setPaddingBottom(double v) { setIfChanged(*this, paddingBottom_, v); }
void BrevioControl::setPaddingLeft(double v) { setIfChanged(*this, paddingLeft_, v); }

void BrevioControl::setPadding(double v) {
    setPaddingTop(v);
    setPaddingRight(v);
    setPaddingBottom(v);
    setPaddingLeft(v);
}

}  // namespace vindel::brevio::core
