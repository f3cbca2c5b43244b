/*
 * Chooses which rows a virtual list renders for a scroll position. visibleRange() asks
 * getVisibleIndicesAtScrollPosition() for the row indices and turns them into a half-open range.
 * Equal rows are found by arithmetic; variable ones by adding up cached heights, with the typical
 * height standing in for rows not yet measured.
 */
#include "app/apps/follow/view/render/StudentsListVerticalLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vindel::apps::follow::view::render {

using platform::controls::VerticalAlign;

std::vector<int> StudentsListVerticalLayout::getVisibleIndicesAtScrollPosition(double, double scrollY, double width,
                                                                               double height, int itemCount,
                                                                               std::vector<int>* result) const {
    if (!useVirtualLayout) throw std::logic_error(NOT_VIRTUAL_ERROR);
    std::vector<int> out;
    itemCount = std::max(0, itemCount);
    const double th = typicalItemMeasure ? typicalItemMeasure(width - paddingLeft - paddingRight) : typicalHeight_;
    const double step = th + gap;
    // A zero step would ask for every row; one row per view is the least that still shows something.
    const int k = step > 0 ? static_cast<int>(std::ceil(height / step)) : 1;

    if (!hasVariableItemDimensions) {
        if (step > 0) {
            const double total = itemCount * step - gap;
            int offset = 0;
            // A list shorter than the view leaves blank space above its rows when aligned to the
            // bottom or middle; offset counts that space in rows. Two 30 px rows in a 100 px view
            // give 2 for bottom and 1 for middle.
            if (total < height) {
                if (verticalAlign == VerticalAlign::Bottom) offset = static_cast<int>(std::ceil((height - total) / step));
                else if (verticalAlign == VerticalAlign::Middle)
                    offset = static_cast<int>(std::ceil((height - total) / step / 2));
            }
            int first = std::max(0, static_cast<int>((scrollY - paddingTop) / step)) - offset;
            const int last = std::min(first + k, itemCount - 1);
            // Recomputing first from last keeps k + 1 rows at the end of the list. With step 30,
            // height 100 (k = 4) and ten rows, scroll 65 gives rows 2 to 6 and scroll 200 gives 5
            // to 9, not 6 to 9. An empty list has last = -1, so the loop adds nothing.
            first = std::max(last - k, 0);
            for (int i = first; i <= last; ++i) out.push_back(i);
        } else {
            for (int i = 0; i < std::min(k, itemCount); ++i) out.push_back(i);
        }
    } else {
        const double bottom = scrollY + height;
        double pos = paddingTop;
        for (int i = 0; i < itemCount; ++i) {
            const auto cached = cachedHeights_.find(i);
            const double start = pos;
            const double end = start + (cached != cachedHeights_.end() ? cached->second : th) + gap;
            pos = end;
            // A row counts when any part of it, its gap included, lies in the view; the second
            // test also takes rows of no height at the very top.
            if ((end > scrollY && start < bottom) || (scrollY == 0 && end == 0)) out.push_back(i);
            if (end >= bottom) break;
        }
        // Tall rows can fill the view with fewer than k indices. Earlier rows are added first,
        // then later ones, which keeps the indices ascending and consecutive.
        if (static_cast<int>(out.size()) < k && !out.empty()) {
            for (int i = out.front() - 1; i >= 0 && static_cast<int>(out.size()) < k; --i) out.insert(out.begin(), i);
        }
        for (int i = out.empty() ? 0 : out.back() + 1; i < itemCount && static_cast<int>(out.size()) < k; ++i)
            out.push_back(i);
    }
    if (result) *result = out;
    return out;
}

std::pair<std::size_t, std::size_t> StudentsListVerticalLayout::visibleRange(
    std::size_t count, const platform::controls::ViewPortBounds& view) const {
    if (!isVirtual()) return {0, count};
    const auto indices =
        getVisibleIndicesAtScrollPosition(view.scrollX, view.scrollY, view.width, view.height, static_cast<int>(count));
    if (indices.empty()) return {0, 0};
    // The indices have no holes, so the two ends describe them all: rows 2 to 6 become {2, 7}.
    return {static_cast<std::size_t>(indices.front()), static_cast<std::size_t>(indices.back()) + 1};
}

}  // namespace vindel::apps::follow::view::render
