#pragma once
// The level curve: a horizontal row of cards whose height falls with the distance d between a card's
// left edge and the horizontal scroll position (the left edge of the middle slot):
//     height = view port height * sizeFactor ^ (-d / curveFactor)
// centred vertically in the owner list. Level cards within distanceState are active (state 1), the
// others inactive (state 2). Only heights change with the distance, never widths. The list runs the
// layout again on every scroll change, so the curve follows the finger.

#include "platform/controls/VerticalLayout.h"

namespace vindel::view::menus {

class MenuLevelLayout : public platform::controls::HorizontalLayout {
public:
    MenuLevelLayout() { useVirtualLayout = false; }

    double sizeFactor = 2;       // the height is divided by this for every curveFactor pixels of distance
    double curveFactor = 200;    // pixels
    double distanceState = 200;  // pixels; the largest distance at which a level card is active
    double itemWidth = 0;        // > 0: every card takes this width

    bool requiresLayoutOnScroll() const { return true; }

    // The height fraction at distance d.
    double heightFactor(double distance) const;

    platform::controls::LayoutResult layout(std::span<const platform::controls::LayoutItem> items, std::size_t count,
                                            const platform::controls::ViewPortBounds& view) override;
    platform::display::Point scrollPositionForIndex(std::size_t index, std::size_t count,
                                                    const platform::controls::ViewPortBounds& view) const override;
};

}  // namespace vindel::view::menus
