// Page indicator, header, button group and grouped list.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/controls/ButtonGroup.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Header.h"
#include "platform/controls/PageIndicator.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::platform::controls {

namespace {
// A control settles its size while drawing, so it is validated before its actual size is read;
// other display objects report their bounds directly.
std::pair<double, double> measure(display::DisplayObject& o) {
    if (auto* c = dynamic_cast<Control*>(&o)) {
        c->validate();
        return {c->actualWidth(), c->actualHeight()};
    }
    return {o.width(), o.height()};
}
}  // namespace

// ---- PageIndicator --------------------------------------------------------------------------

PageIndicator::PageIndicator() {
    addEventListener(display::DisplayEvents::TOUCH, [this](events::Event& e) {
        auto* t = dynamic_cast<display::TouchEvent*>(&e);
        const display::Touch* touch = t ? t->getTouch(this, display::TouchPhase::Ended) : nullptr;
        // With a single page there is nowhere to go.
        if (!touch || pageCount_ < 2) return;
        display::Point p = touch->location(*this);
        bool horizontal = direction == display::Direction::Horizontal;
        double at = horizontal ? p.x : p.y, mid = (horizontal ? actualWidth() : actualHeight()) / 2;
        // A tap in the first half goes back and one in the second half goes on: on a width of 100,
        // 30 goes back and 50 goes on. The check on selected_ keeps the unsigned index from
        // wrapping below 0; the upper end is clamped in setSelectedIndex.
        if (at < mid && selected_ > 0) setSelectedIndex(selected_ - 1);
        else if (at >= mid) setSelectedIndex(selected_ + 1);
    });
}

// A count of 0 is taken as 1, so pageCount_ - 1 cannot wrap. The count is stored before the
// selection is corrected, because setSelectedIndex clamps against it: going from 5 pages to 3 with
// index 4 selects 2 and raises the change event.
void PageIndicator::setPageCount(std::size_t count) {
    pageCount_ = std::max<std::size_t>(1, count);
    if (selected_ >= pageCount_) setSelectedIndex(pageCount_ - 1);
    invalidate(INVALIDATION_FLAG_DATA);
}

void PageIndicator::setSelectedIndex(std::size_t index) {
    index = std::min(index, pageCount_ - 1);
    if (index == selected_) return;
    selected_ = index;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

void PageIndicator::draw() {
    // Symbols are rebuilt on each draw, since a changed selection swaps which factory makes which
    // symbol. Pointers to symbols do not last beyond a redraw.
    removeChildren(display::Dispose::Yes);
    bool horizontal = direction == display::Direction::Horizontal;
    // pos runs along the direction, while across collects the largest symbol size at right angles
    // to it.
    double pos = horizontal ? paddingLeft : paddingTop, across = 0;
    std::vector<display::DisplayObject*> symbols;
    for (std::size_t i = 0; i < pageCount_; ++i) {
        auto& f = i == selected_ ? selectedF_ : normal_;
        std::unique_ptr<display::DisplayObject> symbol =
            f ? f() : std::make_unique<display::Quad>(8, 8, i == selected_ ? 0xffffff : 0x888888);
        symbol->setTouchable(false);
        auto& s = addChild(std::move(symbol));
        auto [w, h] = measure(s);
        if (horizontal) { s.setPosition(pos, paddingTop); pos += w + gap; across = std::max(across, h); }
        else { s.setPosition(paddingLeft, pos); pos += h + gap; across = std::max(across, w); }
        symbols.push_back(&s);
    }
    // Removes the gap added after the last symbol; there is at least one symbol. Three symbols of
    // 8 with a gap of 5 take 34, not 39.
    pos -= gap;
    if (horizontal) setSizeInternal(pos + paddingRight, paddingTop + across + paddingBottom, Invalidate::No);
    else setSizeInternal(paddingLeft + across + paddingRight, pos + paddingBottom, Invalidate::No);
}

// ---- Header ---------------------------------------------------------------------------------

Header::Header() = default;

void Header::setTitle(std::string title) { title_ = std::move(title); invalidate(INVALIDATION_FLAG_DATA); }

// The old skin is disposed before the new one goes in at index 0, behind the items and title.
// Passing null just removes the background.
void Header::setBackgroundSkin(std::unique_ptr<display::DisplayObject> skin) {
    if (background_) removeChild(*background_, display::Dispose::Yes);
    background_ = skin ? &addChildAt(std::move(skin), 0) : nullptr;
    invalidate(INVALIDATION_FLAG_SKIN);
}
// The child list owns the item and left_ keeps a plain pointer in the order of adding, which is
// also the order from the left edge.
void Header::addLeftItem(std::unique_ptr<display::DisplayObject> item) { left_.push_back(&addChild(std::move(item))); invalidate(INVALIDATION_FLAG_LAYOUT); }
void Header::addRightItem(std::unique_ptr<display::DisplayObject> item) { right_.push_back(&addChild(std::move(item))); invalidate(INVALIDATION_FLAG_LAYOUT); }

void Header::setTitleRendererFactory(TitleRendererFactory factory) {
    titleFactory_ = std::move(factory);
    // An existing renderer is replaced at once, because draw uses titleRenderer_ without a null
    // check. Before initialize there is nothing to replace, and the stored factory is used when
    // the first one is created.
    if (titleRenderer_) {
        removeChild(*titleRenderer_, display::Dispose::Yes);
        titleRenderer_ = nullptr;
        createTitleRenderer();
    }
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Header::createTitleRenderer() {
    auto r = titleFactory_ ? titleFactory_() : std::make_unique<display::BitmapTextRenderer>();
    r->setTouchable(false);
    titleRenderer_ = &addChild(std::move(r));
}

void Header::initialize() { createTitleRenderer(); }

void Header::draw() {
    // Format and text go in before the renderer's height and width are read for the layout below.
    titleRenderer_->setTextFormat(titleFormat);
    titleRenderer_->setText(title_);
    double itemsH = 0;
    for (auto* o : left_) itemsH = std::max(itemsH, measure(*o).second);
    for (auto* o : right_) itemsH = std::max(itemsH, measure(*o).second);
    // The taller of the items and the title decides the automatic height, so both item lists are
    // measured beforehand.
    double h = needsHeight() ? paddingTop + std::max(itemsH, titleRenderer_->textHeight()) + paddingBottom : explicitHeight();
    // An automatic width spans the stage, or 320 while the header is not on one.
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : 320) : explicitWidth();
    setSizeInternal(w, h, Invalidate::No);
    // Read back after sizing, so the layout uses the size the control really took.
    w = actualWidth();
    h = actualHeight();
    if (background_) { background_->setWidth(w); background_->setHeight(h); }
    double x = paddingLeft;
    for (auto* o : left_) {
        auto [iw, ih] = measure(*o);
        o->setPosition(x, (h - ih) / 2);
        x += iw + gap;
    }
    double rx = w - paddingRight;
    // Walks backwards from the right edge, so items keep their order of adding from left to right.
    // At width 320, padding 10 and gap 5, two items of 40 land at 225 and 270, and rx ends at 220
    // as the title's right limit.
    for (auto it = right_.rbegin(); it != right_.rend(); ++it) {
        auto [iw, ih] = measure(**it);
        rx -= iw;
        (*it)->setPosition(rx, (h - ih) / 2);
        rx -= gap;
    }
    double tw = titleRenderer_->textWidth();
    double tx = titleAlign == TitleAlign::PreferLeft ? x : titleAlign == TitleAlign::PreferRight ? rx - tw : (w - tw) / 2;
    // The title is aligned against the whole header and then pushed into the room between the
    // items. At width 320 a title of 160 would centre at 80, but moves to 100 if the left items
    // end there. A title too wide for the room starts at x; the inner max keeps the clamp bounds
    // ordered.
    titleRenderer_->setPosition(std::clamp(tx, x, std::max(x, rx - tw)), (h - titleRenderer_->textHeight()) / 2);
}

// ---- ButtonGroup ----------------------------------------------------------------------------

ButtonGroup::ButtonGroup() = default;

void ButtonGroup::setDataProvider(std::vector<ButtonGroupItem> items) {
    items_ = std::move(items);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Picks the factory by position. A lone item counts as first, so the last factory needs at least
// two items; without a special factory the common one is used, and without that a plain Button.
// measureRows repeats this choice and must stay in step with it.
std::unique_ptr<Button> ButtonGroup::createButton(const ButtonGroupItem& item, std::size_t index, std::size_t count) {
    const ButtonFactory* f = &factory_;
    if (index == 0 && firstFactory_) f = &firstFactory_;
    else if (index + 1 == count && count > 1 && lastFactory_) f = &lastFactory_;
    auto button = *f ? (*f)() : std::make_unique<Button>();
    button->setLabel(item.label);
    if (!customButtonStyleName.empty()) button->addStyleName(customButtonStyleName);
    return button;
}

void ButtonGroup::refreshButtons() {
    // Listeners are dropped before the buttons they are attached to are disposed.
    buttonSubs_.clear();
    for (auto* b : buttons_) removeChild(*b, display::Dispose::Yes);
    buttons_.clear();
    buttonItems_.clear();
    // A virtual group only measures here; its buttons are made later, when layout or rendering
    // finds their rows in view.
    if (isVirtual()) {
        measureRows();
        return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto& b = addChild(createButton(items_[i], i, items_.size()));
        buttons_.push_back(&b);
        // The callback is copied into the listener, so it does not refer into items_, which
        // setDataProvider replaces.
        auto fn = items_[i].triggered;
        if (fn) buttonSubs_.push_back(b.on(ControlEvents::TRIGGERED, [fn](events::Event&) { fn(); }));
    }
}

void ButtonGroup::layoutButtons() {
    if (isVirtual()) {
        layoutRows();
        return;
    }
    bool vertical = direction == display::Direction::Vertical;
    double pos = 0, across = 0;
    std::vector<std::pair<double, double>> sizes;
    // Sizes are taken once, after validation, and serve both the total and the placement below.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->validate();
        sizes.emplace_back(buttons_[i]->actualWidth(), buttons_[i]->actualHeight());
    }
    auto gapAfter = [&](std::size_t i) {
        // NaN means the special gap is not set. The first gap wins over the last one, so two
        // buttons with both set are separated by firstGap.
        if (i == 0 && !std::isnan(firstGap)) return firstGap;
        if (i + 2 == buttons_.size() && !std::isnan(lastGap)) return lastGap;
        return gap;
    };
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        pos += vertical ? sizes[i].second : sizes[i].first;
        if (i + 1 < buttons_.size()) pos += gapAfter(i);
        across = std::max(across, vertical ? sizes[i].first : sizes[i].second);
    }
    double w = needsWidth() ? paddingLeft + (vertical ? across : pos) + paddingRight : explicitWidth();
    double h = needsHeight() ? paddingTop + (vertical ? pos : across) + paddingBottom : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    double availW = actualWidth() - paddingLeft - paddingRight, availH = actualHeight() - paddingTop - paddingBottom;
    double start = vertical ? paddingTop : paddingLeft;
    double extent = vertical ? availH : availW;
    double shift = 0;
    // Tests the alignment that belongs to the group's direction; the other one places the buttons
    // across it further down.
    if (vertical ? verticalAlign == VerticalAlign::Middle : horizontalAlign == HorizontalAlign::Center) shift = (extent - pos) / 2;
    else if (vertical ? verticalAlign == VerticalAlign::Bottom : horizontalAlign == HorizontalAlign::Right) shift = extent - pos;
    // Buttons longer than the room start at the padding instead of before it. With an extent of
    // 200, a length of 140 in the middle starts 30 in, while a length of 260 starts at 0.
    double at = start + std::max(0.0, shift);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto [bw, bh] = sizes[i];
        if (vertical) {
            double x = paddingLeft + (horizontalAlign == HorizontalAlign::Center ? (availW - bw) / 2 : horizontalAlign == HorizontalAlign::Right ? availW - bw : 0);
            buttons_[i]->setPosition(x, at);
            at += bh;
        } else {
            double y = paddingTop + (verticalAlign == VerticalAlign::Middle ? (availH - bh) / 2 : verticalAlign == VerticalAlign::Bottom ? availH - bh : 0);
            buttons_[i]->setPosition(at, y);
            at += bw;
        }
        if (i + 1 < buttons_.size()) at += gapAfter(i);
    }
}

void ButtonGroup::draw() {
    // Buttons are rebuilt only for new data or styles. Other changes just lay out the existing
    // ones again, so their pointers stay valid.
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES)) refreshButtons();
    layoutButtons();
}

// Only the exact value 1 counts; an unset variable or other text answers false.
bool ButtonGroup::wholeGroupsAsked() {
    const char* whole = std::getenv("VINDEL_WHOLE_BUTTON_GROUPS");
    return whole && std::string_view(whole) == "1";
}

// Horizontal groups build their buttons in full, since the row tables describe a vertical stack.
bool ButtonGroup::isVirtual() const {
    return virtualButtons && direction == display::Direction::Vertical && !everyButton_;
}

// In a virtual group the answer is null for an item whose button has not been made yet, even
// though the item exists. The search relies on buttonItems_ being sorted and parallel to buttons_:
// with items 4, 5 and 6 made, item 5 is buttons_[1].
Button* ButtonGroup::buttonAt(std::size_t item) const {
    if (!isVirtual()) return item < buttons_.size() ? buttons_[item] : nullptr;
    auto it = std::lower_bound(buttonItems_.begin(), buttonItems_.end(), item);
    return it != buttonItems_.end() && *it == item ? buttons_[static_cast<std::size_t>(it - buttonItems_.begin())] : nullptr;
}

// Each item's size from a button of its factory that shows its label; the measuring buttons go
// again. Styles come with the stage, so a group that reaches it later measures again.
void ButtonGroup::measureRows() {
    // Subscribes once, however often the rows are measured. The style flag set by the listener
    // brings draw back through refreshButtons to this method.
    if (!watchingStage_) {
        watchingStage_ = true;
        addedSub_ = on(display::DisplayEvents::ADDED_TO_STAGE, [this](events::Event&) {
            if (isVirtual()) invalidate(INVALIDATION_FLAG_STYLES);
        });
    }
    const std::size_t n = items_.size();
    rowWidth_.assign(n, 0);
    rowHeight_.assign(n, 0);
    // One measuring button for each kind of factory, reused by changing its label, so a list of
    // 500 items needs at most three. Kind 0 is the first item, 2 the last and 1 the rest, matching
    // createButton.
    Button* probes[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < n; ++i) {
        const int kind = i == 0 && firstFactory_ ? 0 : i + 1 == n && n > 1 && lastFactory_ ? 2 : 1;
        // A reference into the array, so a button made here is found again by later items of the
        // same kind and by the removal at the end.
        Button*& probe = probes[kind];
        if (!probe) {
            probe = &addChild(createButton(items_[i], i, n));
            // The measuring button is a real child for a while, so it is hidden and kept out of
            // touch handling.
            probe->setVisible(false);
            probe->setTouchable(false);
        } else {
            probe->setLabel(items_[i].label);
        }
        probe->validate();
        rowWidth_[i] = probe->actualWidth();
        rowHeight_[i] = probe->actualHeight();
    }
    for (Button* probe : probes)
        if (probe) removeChild(*probe, display::Dispose::Yes);
}

// Same horizontal placement as in the vertical branch of layoutButtons, for a row width that may
// belong to a button not yet made. It reads the actual width, so the group must be sized first.
double ButtonGroup::rowX(double width) const {
    const double availW = actualWidth() - paddingLeft - paddingRight;
    return paddingLeft + (horizontalAlign == HorizontalAlign::Center ? (availW - width) / 2
                          : horizontalAlign == HorizontalAlign::Right ? availW - width
                                                                     : 0);
}

// The vertical layout of layoutButtons(), over every item's size.
void ButtonGroup::layoutRows() {
    // Counts the measured rows, so measureRows has to have run for the current items.
    const std::size_t n = rowHeight_.size();
    auto gapAfter = [&](std::size_t i) {
        if (i == 0 && !std::isnan(firstGap)) return firstGap;
        if (i + 2 == n && !std::isnan(lastGap)) return lastGap;
        return gap;
    };
    double pos = 0, across = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos += rowHeight_[i];
        if (i + 1 < n) pos += gapAfter(i);
        across = std::max(across, rowWidth_[i]);
    }
    const double w = needsWidth() ? paddingLeft + across + paddingRight : explicitWidth();
    const double h = needsHeight() ? paddingTop + pos + paddingBottom : explicitHeight();
    // Sized from the full set of rows, made or not, so a surrounding scroller sees the whole
    // height.
    setSizeInternal(w, h, Invalidate::No);
    const double availH = actualHeight() - paddingTop - paddingBottom;
    double shift = 0;
    if (verticalAlign == VerticalAlign::Middle) shift = (availH - pos) / 2;
    else if (verticalAlign == VerticalAlign::Bottom) shift = availH - pos;
    double at = paddingTop + std::max(0.0, shift);
    // Records the top of each row for makeShownRows. Heights of 40 with a gap of 10 and no padding
    // give 0, 50, 100; the search there relies on these going upwards.
    rowY_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        rowY_[i] = at;
        at += rowHeight_[i];
        if (i + 1 < n) at += gapAfter(i);
    }
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        // buttons_ holds a subset, so the row number comes from buttonItems_ and not from k.
        const std::size_t i = buttonItems_[k];
        buttons_[k]->setPosition(rowX(rowWidth_[i]), rowY_[i]);
    }
    // What the stage shows now; a frame drawn later makes what its own transform shows.
    if (auto* s = stage()) makeShownRows(transformationMatrixTo(s), {0, 0, s->stageWidth(), s->stageHeight()});
}

// Makes the buttons of the rows that `out` shows, where m takes the group's space to out's.
void ButtonGroup::makeShownRows(const display::Matrix& m, const display::Rectangle& out) {
    if (rowY_.empty()) return;
    // A matrix with determinant 0, such as a scale of 0, has no inverse and shows no area, so no
    // buttons are made.
    if (m.a * m.d - m.b * m.c == 0) return;
    const display::Matrix back = m.inverted();
    // Starting from the infinities lets the first corner set both limits. Four corners are needed
    // because under rotation any of them may hold the smallest or largest y in the group's space.
    double y0 = kInfinity, y1 = -kInfinity;
    for (const display::Point corner : {display::Point{out.x, out.y}, display::Point{out.right(), out.y},
                                        display::Point{out.x, out.bottom()}, display::Point{out.right(), out.bottom()}}) {
        const double y = back.apply(corner).y;
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const std::size_t n = rowY_.size();
    // First row whose bottom reaches y0, last row whose top is above y1; one more either side.
    std::size_t first = 0, hi = n;
    // Binary search for the start. With rows of 40 at 0, 50, 100, 150 and 200 and a view from 95
    // to 160, row 1 ends at 90 and is skipped, so first is 2. The scan after it stops at 4, and
    // widening gives rows 1 to 4.
    while (first < hi) {
        const std::size_t mid = (first + hi) / 2;
        if (rowY_[mid] + rowHeight_[mid] < y0) first = mid + 1;
        else hi = mid;
    }
    std::size_t last = first;
    while (last < n && rowY_[last] <= y1) ++last;  // exclusive
    // The test keeps the unsigned index from wrapping when the first row is already in view.
    first = first > 0 ? first - 1 : 0;
    last = std::min(n, last + 1);
    for (std::size_t i = first; i < last; ++i) {
        auto at = std::lower_bound(buttonItems_.begin(), buttonItems_.end(), i);
        // Rows that have a button are skipped, so repeated calls add just the newly shown ones.
        // Buttons that leave the view stay until refreshButtons clears them.
        if (at != buttonItems_.end() && *at == i) continue;
        const auto k = static_cast<std::size_t>(at - buttonItems_.begin());
        // Children in item order, as a whole group has them.
        std::size_t childIndex = numChildren();
        // The button now at position k belongs to the next higher item, so the new child goes in
        // directly before it; with no such button it goes last.
        if (k < buttons_.size()) childIndex = static_cast<std::size_t>(this->childIndex(*buttons_[k]));
        auto& b = addChildAt(createButton(items_[i], i, n), childIndex);
        if (auto fn = items_[i].triggered) buttonSubs_.push_back(b.on(ControlEvents::TRIGGERED, [fn](events::Event&) { fn(); }));
        // This may run in the middle of rendering, so the button is validated now in order to be
        // drawn in the same frame.
        b.validate();
        b.setPosition(rowX(rowWidth_[i]), rowY_[i]);
        // Both vectors get their entry at the same position, which keeps them parallel and sorted.
        // The iterator from the search is still usable, as buttonItems_ has not changed since.
        buttons_.insert(buttons_.begin() + static_cast<std::ptrdiff_t>(k), &b);
        buttonItems_.insert(at, i);
    }
}

void ButtonGroup::render(display::Painter& painter, double parentAlpha) {
    if (isVirtual()) {
        // Pending changes are applied first, so that the row tables match the items before the
        // visible rows are looked up. New buttons then exist before the base class draws the
        // children.
        if (isInvalid()) validate();
        auto& renderer = painter.renderer();
        makeShownRows(painter.matrix(), {0, 0, double(renderer.outputWidth()), double(renderer.outputHeight())});
    }
    Control::render(painter, parentAlpha);
}

// ---- GroupedList ----------------------------------------------------------------------------

GroupedList::GroupedList() = default;

void GroupedList::setGroups(std::vector<ListGroup> groups) {
    groups_ = std::move(groups);
    // The selection is reset without a change event, since the old indices mean nothing in the new
    // groups.
    group_ = item_ = -1;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Indices are not checked against the groups. A location without a row, such as -1 and -1,
// deselects the rows and still raises the change event; repeating the current location does
// nothing.
void GroupedList::setSelectedLocation(int group, int item) {
    if (group == group_ && item == item_) return;
    group_ = group;
    item_ = item;
    for (auto& [row, at] : rows_)
        if (auto* r = dynamic_cast<ListItemRenderer*>(row)) r->setItemSelected(at.first == group_ && at.second == item_);
    dispatchEventWith(ControlEvents::CHANGE);
}

void GroupedList::draw() {
    double w = needsWidth() ? 320 : explicitWidth();
    double h = needsHeight() ? 320 : explicitHeight();
    setSizeInternal(w, h, Invalidate::No);
    if (isInvalid(INVALIDATION_FLAG_DATA) || isInvalid(INVALIDATION_FLAG_STYLES)) {
        // Listeners and row pointers go before the view port's children, which they refer to.
        rowSubs_.clear();
        rows_.clear();
        viewPort().removeChildren(display::Dispose::Yes);
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            std::unique_ptr<display::DisplayObject> header;
            if (headerFactory_) header = headerFactory_(groups_[g].header);
            else {
                auto r = std::make_unique<display::BitmapTextRenderer>();
                r->setTextFormat(headerFormat);
                r->setText(groups_[g].header);
                header = std::move(r);
            }
            // Headers take no touches and are not entered in rows_, so they cannot be selected.
            header->setTouchable(false);
            viewPort().addChild(std::move(header));
            for (std::size_t i = 0; i < groups_[g].items.size(); ++i) {
                auto made = itemFactory_ ? itemFactory_() : std::make_unique<DefaultListItemRenderer>();
                auto* renderer = dynamic_cast<ListItemRenderer*>(made.get());
                // A factory may return an object that is no ListItemRenderer; it is still shown
                // and can trigger a selection, but gets no data and no selected state.
                if (renderer) renderer->setData(groups_[g].items[i]);
                auto& row = viewPort().addChild(std::move(made));
                std::pair<int, int> at{static_cast<int>(g), static_cast<int>(i)};
                rows_.push_back({&row, at});
                // The location is captured by value, so the listener does not depend on rows_,
                // which may reallocate while it grows.
                rowSubs_.push_back(row.on(ControlEvents::TRIGGERED, [this, at](events::Event&) { setSelectedLocation(at.first, at.second); }));
            }
        }
    }
    // Without a layout object there is no padding, the list's own gap is used and rows are
    // stretched to the width.
    const double padTop = layout_ ? layout_->paddingTop : 0, padLeft = layout_ ? layout_->paddingLeft : 0;
    const double padRight = layout_ ? layout_->paddingRight : 0, padBottom = layout_ ? layout_->paddingBottom : 0;
    const double between = layout_ ? layout_->gap : gap;
    const auto align = layout_ ? layout_->horizontalAlign : HorizontalAlign::Justify;
    const double inner = actualWidth() - padLeft - padRight;
    double y = padTop, widest = 0;
    for (std::size_t i = 0; i < viewPort().numChildren(); ++i) {
        auto* o = viewPort().childAt(i);
        if (align == HorizontalAlign::Justify) {
            // Set before measuring, because the height of a control may depend on its width. Plain
            // display objects, such as the default header text, keep their own width.
            if (auto* c = dynamic_cast<Control*>(o)) c->setWidth(inner);
        }
        auto [ow, oh] = measure(*o);
        double x = padLeft;
        if (align == HorizontalAlign::Right) x += inner - ow;
        else if (align == HorizontalAlign::Center) x += (inner - ow) / 2;
        o->setPosition(x, y);
        widest = std::max(widest, ow);
        y += oh + between;
    }
    // Removes the gap after the last row. Three rows of 30 with a gap of 2 and padding of 5 bring
    // y to 101, so the rows end at 99 and the content is 104 high. An empty list has no gap to
    // remove.
    const double rows = viewPort().numChildren() ? y - between : y;
    // The width is at least that of the view, so horizontal scrolling arises only when a row with
    // its padding is wider. This must precede layoutScroller, which takes the scroll limits from
    // it.
    setContentSize(std::max(actualWidth(), widest + padLeft + padRight), std::max(0.0, rows + padBottom));
    layoutScroller();
}

}  // namespace vindel::platform::controls
