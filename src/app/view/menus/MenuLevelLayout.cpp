/*
 * Lays the cards out in a row in one pass, then bends the row into the curve in another. The first
 * pass sets widths, validates and places each card; a row narrower than the view port is then
 * shifted to its alignment. The second pass takes heights and states from the final x positions,
 * so it has to follow the shift.
 */
#include "app/view/menus/MenuLevelLayout.h"

#include <cmath>

#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "platform/controls/Control.h"
#include "platform/controls/List.h"

namespace vindel::view::menus {

using platform::controls::Control;
using platform::controls::HorizontalAlign;
using platform::controls::LayoutResult;
using platform::controls::VerticalAlign;
using renderers::MenuLevelItemRenderer;

// Distance 0 gives 1; with sizeFactor 2 and curveFactor 200, a distance of 200 gives 0.5 and 400
// gives 0.25. curveFactor is a divisor and must not be 0.
double MenuLevelLayout::heightFactor(double distance) const { return std::pow(sizeFactor, -distance / curveFactor); }

LayoutResult MenuLevelLayout::layout(std::span<const platform::controls::LayoutItem> items, std::size_t,
                                     const platform::controls::ViewPortBounds& view) {
    double x = paddingLeft, tallest = 0;
    for (const auto& item : items) {
        auto* o = item.object;
        if (itemWidth > 0) {
            if (auto* c = dynamic_cast<Control*>(o)) c->setWidth(itemWidth);
        }
        // The width is set before the validation and the actual size is read after it, so the
        // measured size already reflects itemWidth.
        validateItem(o);
        o->setX(x);
        const double w = dynamic_cast<Control*>(o) ? static_cast<Control*>(o)->actualWidth() : o->width();
        const double h = dynamic_cast<Control*>(o) ? static_cast<Control*>(o)->actualHeight() : o->height();
        tallest = std::max(tallest, h);
        x += w + gap;
    }
    const double V = view.height;
    // The loop adds a gap after the last card too, which is taken off here: three cards of 300
    // with gap 10 and no padding leave x at 930 and a content width of 920.
    const double content = items.empty() ? paddingLeft + paddingRight : x - gap + paddingRight;
    if (content < view.width) {
        double shift = 0;
        if (horizontalAlign == HorizontalAlign::Right) shift = view.width - content;
        else if (horizontalAlign == HorizontalAlign::Center) shift = (view.width - content) / 2;
        for (const auto& item : items) item.object->setX(item.object->x() + shift);
    }

    // The owner list of the first menu card gives the height to centre in.
    bool found = false;
    // Without a menu card, or when the card has no owner, the view port height stands in. Items
    // ahead of the first menu card are skipped below and keep their y, height and state.
    double ownerHeight = V;
    for (const auto& item : items) {
        auto* card = dynamic_cast<renderers::AbstractMenuItemRenderer*>(item.object);
        if (!found && card) {
            found = true;
            if (auto* owner = card->owner()) ownerHeight = owner->actualHeight();
        }
        if (!found) continue;
        // With cards of 300 and no gap or padding, scrolled to 300, the second card has d = 0 and
        // full height, while the first and third both have d = 300 and the same lower height.
        const double d = std::abs(item.object->x() - view.scrollX);
        const double height = V * heightFactor(d);
        item.object->setY((ownerHeight - height) / 2);
        if (auto* c = dynamic_cast<Control*>(item.object)) c->setHeight(height);
        else item.object->setHeight(height);
        if (auto* level = dynamic_cast<MenuLevelItemRenderer*>(item.object))
            level->setCurrentState(d <= distanceState ? MenuLevelItemRenderer::STATE_ACTIVE
                                                      : MenuLevelItemRenderer::STATE_DEACTIVE);
    }
    LayoutResult r;
    r.contentWidth = content;
    // A justified layout reports exactly the view port height, so the content never exceeds it
    // vertically. The other case uses the heights measured in the first pass, before the curve
    // changed them.
    r.contentHeight = verticalAlign == VerticalAlign::Justify ? V : tallest + paddingTop + paddingBottom;
    return r;
}

platform::display::Point MenuLevelLayout::scrollPositionForIndex(std::size_t index, std::size_t,
                                                                 const platform::controls::ViewPortBounds&) const {
    // Relies on itemWidth being the real card width: with itemWidth 333 and no gap, index 2 lies
    // at 666, which is also where page 2 of a list 333 wide starts.
    return {index * (itemWidth + gap), 0};
}

}  // namespace vindel::view::menus
