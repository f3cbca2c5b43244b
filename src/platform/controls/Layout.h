#pragma once
// Layouts place a list's rows. A virtual layout answers which item indices are visible for a scroll
// position, so the list creates rows only for those; every row of a virtual layout has the typical
// item's size. A non-virtual layout gets every row and may size them apart.

#include <cstddef>
#include <span>
#include <utility>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::platform::display {
class DisplayObject;
}

namespace vindel::platform::controls {

struct ViewPortBounds {
    double width = 0, height = 0;  // the visible area
    double scrollX = 0, scrollY = 0;
};

struct LayoutItem {
    display::DisplayObject* object;
    std::size_t index;
};

struct LayoutResult {
    double contentWidth = 0, contentHeight = 0;
};

class Layout : public events::EventDispatcher {
public:
    bool useVirtualLayout = true;
    virtual bool isVirtual() const { return useVirtualLayout; }

    // [first, last) of the items to show. Non-virtual: every item.
    virtual std::pair<std::size_t, std::size_t> visibleRange(std::size_t count, const ViewPortBounds& view) const = 0;
    // Positions (and, when the layout says so, sizes) the given rows; answers the content size.
    virtual LayoutResult layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& view) = 0;
    // The scroll position that shows item index at the start of the view.
    virtual display::Point scrollPositionForIndex(std::size_t index, std::size_t count, const ViewPortBounds& view) const = 0;

    // The size of one row, measured by the list from its typical row.
    void setTypicalItemSize(double width, double height) { typicalWidth_ = width; typicalHeight_ = height; }
    double typicalItemWidth() const { return typicalWidth_; }
    double typicalItemHeight() const { return typicalHeight_; }

protected:
    static void validateItem(display::DisplayObject* object);  // measures a control before placing it
    double typicalWidth_ = 0, typicalHeight_ = 0;
};

}  // namespace vindel::platform::controls
