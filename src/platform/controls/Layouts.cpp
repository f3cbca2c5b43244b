/*
 * Turns item indices and sizes into row positions and a content size for vertical, horizontal and
 * tiled lists. A caller asks visibleRange() which items to show, then passes their rows to
 * layout(). Virtual layouts compute both from the typical item size, which must be set first, so a
 * row's place depends only on its index. Non-virtual vertical and horizontal layouts instead walk
 * through all rows, adding up measured sizes.
 */
#include <algorithm>
#include <cmath>

#include "platform/controls/Control.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::platform::controls {

void Layout::validateItem(display::DisplayObject* object) {
    if (auto* c = dynamic_cast<Control*>(object)) c->validate();
}

namespace {
std::pair<double, double> sizeOf(display::DisplayObject* o) {
    if (auto* c = dynamic_cast<Control*>(o)) return {c->actualWidth(), c->actualHeight()};
    return {o->width(), o->height()};
}
// Only one row before and after the visible ones, so partly visible rows at both ends are there.
std::pair<std::size_t, std::size_t> rangeFor(double start, double extent, double first, double step, std::size_t count) {
    // Without a positive step no index can be computed, for example before a typical size is
    // known, so all items are shown.
    if (count == 0 || step <= 0) return {0, count};
    // Rounding down at the start and up at the end keeps rows that are cut by the edges. With
    // start 120, extent 200, first 0 and step 50, 2.4 becomes 2 and 6.4 becomes 7, so rows 2 to 6
    // show.
    double from = std::floor((start - first) / step);
    double to = std::ceil((start + extent - first) / step);
    // Scrolling before the first row gives negative values and scrolling past the last gives
    // values above count; clamping as a double comes first because converting a negative double to
    // an unsigned type is undefined.
    auto clampIndex = [count](double v) { return static_cast<std::size_t>(std::clamp(v, 0.0, double(count))); };
    return {clampIndex(from), clampIndex(to)};
}
}  // namespace

// ---- Vertical -------------------------------------------------------------------------------

std::pair<std::size_t, std::size_t> VerticalLayout::visibleRange(std::size_t count, const ViewPortBounds& v) const {
    if (!isVirtual()) return {0, count};
    return rangeFor(v.scrollY, v.height, paddingTop, typicalHeight_ + gap, count);
}

LayoutResult VerticalLayout::layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& v) {
    double availW = v.width - paddingLeft - paddingRight;
    double maxW = 0;
    double y = paddingTop;
    for (const auto& item : items) {
        auto* o = item.object;
        // The width is set before validation, so a control whose height depends on its width is
        // measured at the final width.
        if (horizontalAlign == HorizontalAlign::Justify) {
            if (auto* c = dynamic_cast<Control*>(o)) c->setWidth(availW);
            else o->setWidth(availW);
        }
        // Controls are forced to the typical height, since the positions below assume that every
        // row has it.
        if (isVirtual()) {
            if (auto* c = dynamic_cast<Control*>(o)) c->setHeight(typicalHeight_);
        }
        validateItem(o);
        auto [w, h] = sizeOf(o);
        maxW = std::max(maxW, w);
        double x = paddingLeft;
        if (horizontalAlign == HorizontalAlign::Center) x += (availW - w) / 2;
        else if (horizontalAlign == HorizontalAlign::Right) x += availW - w;
        // The rows given start at the first visible item, not at item 0, so y comes from the
        // index. With padding 10, height 40 and gap 5, item 3 sits at 10 + 3 * 45 = 145.
        if (isVirtual()) y = paddingTop + item.index * (typicalHeight_ + gap);
        o->setPosition(x, y);
        y += h + gap;
    }
    LayoutResult r;
    r.contentWidth = std::max(v.width, maxW + paddingLeft + paddingRight);
    // A virtual layout counts all items, not just the rows given: 4 items of height 40 with gap 5
    // make 160 + 15 = 175 plus paddings. The test on count keeps the unsigned count - 1 from
    // wrapping. Otherwise y has run one gap past the last row, which is taken off again.
    if (isVirtual()) r.contentHeight = paddingTop + paddingBottom + count * typicalHeight_ + (count ? (count - 1) * gap : 0);
    else r.contentHeight = (items.empty() ? paddingTop : y - gap) + paddingBottom;
    return r;
}

display::Point VerticalLayout::scrollPositionForIndex(std::size_t index, std::size_t, const ViewPortBounds&) const {
    return {0, index * (typicalHeight_ + gap)};
}

// ---- Horizontal -----------------------------------------------------------------------------

std::pair<std::size_t, std::size_t> HorizontalLayout::visibleRange(std::size_t count, const ViewPortBounds& v) const {
    if (!isVirtual()) return {0, count};
    return rangeFor(v.scrollX, v.width, paddingLeft, typicalWidth_ + gap, count);
}

LayoutResult HorizontalLayout::layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& v) {
    double availH = v.height - paddingTop - paddingBottom;
    double x = paddingLeft, maxH = 0;
    for (const auto& item : items) {
        auto* o = item.object;
        // The same scheme as the vertical layout with the axes swapped: here justifying stretches
        // the height, and the virtual case fixes the width.
        if (verticalAlign == VerticalAlign::Justify) {
            if (auto* c = dynamic_cast<Control*>(o)) c->setHeight(availH);
            else o->setHeight(availH);
        }
        if (isVirtual())
            if (auto* c = dynamic_cast<Control*>(o)) c->setWidth(typicalWidth_);
        validateItem(o);
        auto [w, h] = sizeOf(o);
        maxH = std::max(maxH, h);
        double y = paddingTop;
        if (verticalAlign == VerticalAlign::Middle) y += (availH - h) / 2;
        else if (verticalAlign == VerticalAlign::Bottom) y += availH - h;
        // Replaces the running x for the same reason as y in the vertical layout.
        if (isVirtual()) x = paddingLeft + item.index * (typicalWidth_ + gap);
        o->setPosition(x, y);
        x += w + gap;
    }
    LayoutResult r;
    r.contentHeight = std::max(v.height, maxH + paddingTop + paddingBottom);
    if (isVirtual()) r.contentWidth = paddingLeft + paddingRight + count * typicalWidth_ + (count ? (count - 1) * gap : 0);
    else r.contentWidth = (items.empty() ? paddingLeft : x - gap) + paddingRight;
    return r;
}

display::Point HorizontalLayout::scrollPositionForIndex(std::size_t index, std::size_t, const ViewPortBounds&) const {
    return {index * (typicalWidth_ + gap), 0};
}

// ---- Tiled rows -----------------------------------------------------------------------------

void TiledRowsLayout::setTypicalItem(display::DisplayObject* item) { typicalItem_ = events::WeakRef<display::DisplayObject>(item); }

void TiledRowsLayout::prepareTypicalItem() {
    auto* item = typicalItem_.get();
    // The typical item is held weakly; once it is gone, the last measured size stays in use.
    if (!item) return;
    validateItem(item);
    auto [w, h] = sizeOf(item);
    setTypicalItemSize(w, h);
}

std::pair<double, double> TiledRowsLayout::tileSize() const {
    double w = std::max(0.0, typicalWidth_), h = std::max(0.0, typicalHeight_);
    // Square tiles take the longer side, so a 60 by 40 item gets a 60 by 60 tile.
    if (useSquareTiles) w = h = std::max(w, h);
    return {w, h};
}

std::size_t TiledRowsLayout::columnsFor(double width) const {
    // n columns have n - 1 gaps, so one gap is added to the width before dividing. For width 320,
    // no padding, tiles of 100 and gap 10, 330 / 110 gives exactly 3 columns.
    double q = (width - paddingLeft - paddingRight + horizontalGap) / (tileSize().first + horizontalGap);
    // A zero tile width with a zero gap divides by zero. The result is at least 1 in any case, so
    // callers can divide by the column count.
    if (!std::isfinite(q)) q = 0;
    return static_cast<std::size_t>(std::max(1.0, std::trunc(q)));
}

std::pair<std::size_t, std::size_t> TiledRowsLayout::visibleRange(std::size_t count, const ViewPortBounds& v) const {
    if (!isVirtual()) return {0, count};
    std::size_t cols = columnsFor(v.width);
    // The range is found in whole rows, then turned into items. Ten items in 3 columns make 4
    // rows; a range ending at row 4 would end at item 12 and is cut to 10.
    auto [first, last] = rangeFor(v.scrollY, v.height, paddingTop, tileSize().second + verticalGap, (count + cols - 1) / cols);
    return {std::min(count, first * cols), std::min(count, last * cols)};
}

LayoutResult TiledRowsLayout::layout(std::span<const LayoutItem> items, std::size_t count, const ViewPortBounds& v) {
    auto [tw, th] = tileSize();
    std::size_t cols = columnsFor(v.width);
    for (const auto& item : items) {
        if (auto* c = dynamic_cast<Control*>(item.object)) c->setSize(tw, th);
        validateItem(item.object);
        // Tiles are placed by index whether the layout is virtual or not: item 7 in 3 columns goes
        // to row 2, column 1.
        std::size_t row = item.index / cols, col = item.index % cols;
        item.object->setPosition(paddingLeft + col * (tw + horizontalGap), paddingTop + row * (th + verticalGap));
    }
    std::size_t rows = (count + cols - 1) / cols;
    LayoutResult r;
    r.contentWidth = std::max(v.width, paddingLeft + paddingRight + cols * tw + (cols - 1) * horizontalGap);
    // With no rows the gap term is skipped, as rows - 1 would wrap around.
    r.contentHeight = paddingTop + paddingBottom + rows * th + (rows ? (rows - 1) * verticalGap : 0);
    return r;
}

display::Point TiledRowsLayout::scrollPositionForIndex(std::size_t index, std::size_t, const ViewPortBounds& v) const {
    std::size_t cols = columnsFor(v.width);
    // Items of one row share a position: in 3 columns, items 6, 7 and 8 all scroll to the start of
    // row 2.
    return {0, (index / cols) * (tileSize().second + verticalGap)};
}

}  // namespace vindel::platform::controls
