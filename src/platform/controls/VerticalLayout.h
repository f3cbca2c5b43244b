#pragma once
// Rows top to bottom with a gap and paddings; rows stretched across (Justify) by default.
// Non-virtual with hasVariableItemDimensions: every row keeps its own height.

#include "platform/controls/Button.h"
#include "platform/controls/Layout.h"

namespace vindel::platform::controls {

class VerticalLayout : public Layout {
public:
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Justify;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool hasVariableItemDimensions = false;

    std::pair<std::size_t, std::size_t> visibleRange(std::size_t count, const ViewPortBounds& view) const override;
    LayoutResult layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& view) override;
    display::Point scrollPositionForIndex(std::size_t index, std::size_t count, const ViewPortBounds& view) const override;
};

// Columns left to right; rows stretched to the height (Justify) by default.
class HorizontalLayout : public Layout {
public:
    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Justify;

    std::pair<std::size_t, std::size_t> visibleRange(std::size_t count, const ViewPortBounds& view) const override;
    LayoutResult layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& view) override;
    display::Point scrollPositionForIndex(std::size_t index, std::size_t count, const ViewPortBounds& view) const override;
};

}  // namespace vindel::platform::controls
