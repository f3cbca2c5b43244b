#pragma once
// The toolkit's vertical layout with its own choice of the rows to render: enough rows to fill the
// view (k = ceil(height / (typical height + gap))), taken around the scroll position, so a virtual
// list reuses a steady number of rows. With variable item sizes it walks the cached row heights.

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/controls/VerticalLayout.h"

namespace vindel::apps::follow::view::render {

class StudentsListVerticalLayout : public platform::controls::VerticalLayout {
public:
    static constexpr const char* NOT_VIRTUAL_ERROR =
        "getVisibleIndicesAtScrollPosition() may be called only if useVirtualLayout is true.";

    // Measures the typical item at a width (the view width less the side paddings); without it the
    // height the list measured (typicalItemHeight) is used.
    std::function<double(double width)> typicalItemMeasure;

    // Heights of rows already measured, for variable item sizes; rows without one count as typical.
    void setCachedItemHeight(int index, double height) { cachedHeights_[index] = height; }
    void clearCachedItemHeights() { cachedHeights_.clear(); }

    // The indices to render, ascending; also written into result (emptied first) when one is given.
    // Throws std::logic_error when the layout is not virtual.
    std::vector<int> getVisibleIndicesAtScrollPosition(double scrollX, double scrollY, double width, double height,
                                                       int itemCount, std::vector<int>* result = nullptr) const;

    std::pair<std::size_t, std::size_t> visibleRange(std::size_t count,
                                                     const platform::controls::ViewPortBounds& view) const override;

private:
    std::unordered_map<int, double> cachedHeights_;
};

}  // namespace vindel::apps::follow::view::render
