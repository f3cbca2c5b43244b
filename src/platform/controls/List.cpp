/*
 * Shows a collection as rows, making or reusing a row control for each item the layout wants on
 * screen. Setters store their value and invalidate; draw() then fixes the list's size, refreshes
 * the rows and lays out the scroller, while a scroll refreshes the rows directly. Rows move
 * between the active and spare sets, and both kinds stay children of the view port, which owns
 * them.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cassert>

#include "platform/controls/ControlEvents.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::platform::controls {

// ---- Default row ----------------------------------------------------------------------------

DefaultListItemRenderer::DefaultListItemRenderer() {
    isToggle = false;  // the list decides the selection
    horizontalAlign = HorizontalAlign::Left;
}

void DefaultListItemRenderer::setData(std::any data) {
    data_ = std::move(data);
    setLabel(itemToLabel(data_));
}

std::string DefaultListItemRenderer::itemToLabel(const std::any& item) const {
    if (labelFunction) return labelFunction(item);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. Types must match
    // exactly, so a float or a string_view falls through to the empty label.
    if (auto* s = std::any_cast<std::string>(&item)) return *s;
    if (auto* c = std::any_cast<const char*>(&item)) return *c;
    if (auto* i = std::any_cast<int>(&item)) return std::to_string(*i);
    if (auto* d = std::any_cast<double>(&item)) return std::to_string(*d);
    return {};
}

void DefaultListItemRenderer::trigger() {
    // The base trigger may lead to this row being destroyed, so the weak reference is tested
    // before any member is read.
    events::WeakRef<DisplayObject> self(this);
    ToggleButton::trigger();
    if (self && owner_ && owner_->isSelectable) owner_->setSelectedIndex(static_cast<int>(index_));
}

// ---- List -----------------------------------------------------------------------------------

List::List() : layout_(std::make_unique<VerticalLayout>()) {}

List::~List() = default;

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data_ == data) return;
    // The old collection's subscriptions go first, so its later changes no longer reach this list.
    dataSubs_.clear();
    data_ = std::move(data);
    if (data_) {
        auto changed = [this](events::Event&) { invalidate(INVALIDATION_FLAG_DATA); };
        dataSubs_.push_back(data_->on(ControlEvents::CHANGE, changed));
        dataSubs_.push_back(data_->on(ControlEvents::RESET, [this](events::Event&) {
            setSelectedIndex(-1);
            setVerticalScrollPosition(0);
            setHorizontalScrollPosition(0);
        }));
    }
    // Runs after data_ is replaced, so listeners told of the change already see the new
    // collection. Nothing is sent if no row was selected.
    setSelectedIndex(-1);
    invalidate(INVALIDATION_FLAG_DATA);
}

void List::setLayout(std::unique_ptr<Layout> layout) {
    layout_ = std::move(layout);
    // The typical size is stored in the layout, so a new one has to be given it again. The layout
    // must not be null, as refreshRows() uses it unchecked.
    typicalMeasured_ = false;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void List::setItemRendererFactory(RowFactory factory) {
    factory_ = std::move(factory);
    // Rows of the old factory go away.
    for (auto& r : active_) viewPort().removeChild(*r.control, display::Dispose::Yes);
    for (auto& r : spare_) viewPort().removeChild(*r.control, display::Dispose::Yes);
    // The rows are gone by now, so their pointers must be dropped before anything walks these
    // vectors.
    active_.clear();
    spare_.clear();
    typicalMeasured_ = false;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setItemRendererProperties(std::function<void(Control&)> fn) {
    // takeRow() applies this to newly made rows only; rows already alive, spares included, are not
    // run through it.
    rowProperties_ = std::move(fn);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setItemRendererStyleName(std::string name) {
    rowStyleName_ = std::move(name);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void List::setSelectedIndex(int index) {
    // An index past the end clears the selection: with 3 items, index 3 becomes -1.
    if (index >= static_cast<int>(data_ ? data_->length() : 0)) index = -1;
    if (index == selected_) return;
    selected_ = index;
    // Only active rows are updated here; a spare gets its flag when takeRow() reuses it. The event
    // goes out last, when list and rows agree.
    for (auto& r : active_) r.renderer->setItemSelected(static_cast<int>(r.index) == selected_);
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(ControlEvents::CHANGE);
}

std::any List::selectedItem() const {
    if (selected_ < 0 || !data_) return {};
    return data_->getItemAt(static_cast<std::size_t>(selected_));
}

Control* List::rowForIndex(std::size_t index) const {
    // Spares are not searched, as they keep the index of their former item; an item without an
    // active row gives null.
    for (auto& r : active_)
        if (r.index == index) return r.control;
    return nullptr;
}

void List::scrollToDisplayIndex(std::size_t index, double durationSeconds) {
    // Brings the list's size and the typical row size up to date, since the target position is
    // computed from them.
    validate();
    ViewPortBounds view{actualWidth(), actualHeight(), horizontalScrollPosition(), verticalScrollPosition()};
    auto p = layout_->scrollPositionForIndex(index, data_ ? data_->length() : 0, view);
    scrollToPosition(p.x, p.y, durationSeconds);
}

void List::initialize() { Scroller::initialize(); }

List::Row List::takeRow(std::size_t index) {
    Row row{};
    // Needs a collection that holds the index. A spare is refilled in preference to making a row,
    // so the number of rows made levels off while scrolling.
    if (!spare_.empty()) {
        row = spare_.back();
        spare_.pop_back();
    } else {
        auto made = factory_ ? factory_() : std::make_unique<DefaultListItemRenderer>();
        auto* renderer = dynamic_cast<ListItemRenderer*>(made.get());
        assert(renderer && "a list row must be a ListItemRenderer");
        // Style name, properties and owner are set before the row joins the view port, so they are
        // in place when it is added.
        if (!rowStyleName_.empty()) made->addStyleName(rowStyleName_);
        if (rowProperties_) rowProperties_(*made);
        renderer->setOwner(this);
        row.renderer = renderer;
        row.control = &viewPort().addChild(std::move(made));
        ++created_;
    }
    row.index = index;
    row.control->setVisible(true);
    // The index comes before the data, so a row's setData() can already read it.
    row.renderer->setIndex(index);
    row.renderer->setData(data_->getItemAt(index));
    row.renderer->setItemSelected(static_cast<int>(index) == selected_);
    return row;
}

void List::measureTypicalRow() {
    // Measured once, then kept until the layout or the row factory changes. An empty list leaves
    // it undone, to be tried again on a later refresh.
    if (typicalMeasured_ || !data_ || data_->length() == 0) return;
    // The first item's row gives the size every row of a virtual layout takes.
    Row row = takeRow(0);
    // Rows of a horizontal layout keep their own width; other layouts stretch them across the list.
    if (dynamic_cast<HorizontalLayout*>(layout_.get())) {
    } else if (needsWidth()) {
        row.control->setWidth(kNaN);
    } else {
        row.control->setWidth(actualWidth());
    }
    row.control->validate();
    layout_->setTypicalItemSize(row.control->actualWidth(), row.control->actualHeight());
    // The measuring row becomes a hidden spare, so refreshRows() can show it instead of making
    // another.
    row.control->setVisible(false);
    spare_.push_back(row);
    typicalMeasured_ = true;
}

void List::refreshRows() {
    // Setting the content size below may move the scroll position, which would lead back here
    // while the rows are half rebuilt.
    if (refreshing_) return;
    refreshing_ = true;
    std::size_t count = data_ ? data_->length() : 0;
    if (layout_->isVirtual()) measureTypicalRow();
    ViewPortBounds view{actualWidth(), actualHeight(), horizontalScrollPosition(), verticalScrollPosition()};
    auto [first, last] = layout_->visibleRange(count, view);

    // Rows that stay keep their item; the others become spares for reuse.
    std::vector<Row> keep;
    for (auto& r : active_) {
        // After a data change an index may stand for another item, so no row is kept and all are
        // filled again. On a plain scroll from rows 2 to 6 to rows 3 to 7, only row 2 is released,
        // and it is reused for item 7.
        if (r.index >= first && r.index < last && r.index < count && !isInvalid(INVALIDATION_FLAG_DATA)) keep.push_back(r);
        else {
            r.control->setVisible(false);
            spare_.push_back(r);
        }
    }
    active_.clear();
    std::vector<LayoutItem> items;
    for (std::size_t i = first; i < last; ++i) {
        auto it = std::find_if(keep.begin(), keep.end(), [i](const Row& r) { return r.index == i; });
        Row row = it != keep.end() ? *it : takeRow(i);
        active_.push_back(row);
        items.push_back({row.control, i});
    }
    // A non-virtual layout keeps no spares.
    if (!layout_->isVirtual()) {
        for (auto& r : spare_) viewPort().removeChild(*r.control, display::Dispose::Yes);
        spare_.clear();
    }
    // Gets the full item count besides the rows, since a virtual layout needs it for the content
    // size.
    LayoutResult result = layout_->layout(items, count, view);
    setContentSize(result.contentWidth, result.contentHeight);
    refreshing_ = false;
}

void List::draw() {
    // Without a set size, the width is the minimum width if positive, the height is the maximum
    // height if finite, and 320 stands in for either.
    double w = needsWidth() ? (minWidth() > 0 ? minWidth() : 320) : explicitWidth();
    double h = needsHeight() ? (std::isfinite(maxHeight()) ? maxHeight() : 320) : explicitHeight();
    // Must come before refreshRows(), which takes the visible area and the width for the typical
    // row from the actual size.
    setSizeInternal(w, h, Invalidate::No);
    refreshRows();
    layoutScroller();
}

void List::scrollPositionChanged() {
    // Before creation there is nothing to refresh, and during a refresh the one under way finishes
    // the work.
    if (isCreated() && !refreshing_) refreshRows();
}

}  // namespace vindel::platform::controls
