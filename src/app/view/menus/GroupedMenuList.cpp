/*
 * Passes a shared set of groups to the toolkit's grouped list and works out the paging counts from
 * the layout, the view's size and the scroll position. New items mark the data flag, and the next
 * draw() lets the base draw before afterItemsChanged() runs.
 */
#include "app/view/menus/GroupedMenuList.h"

#include "app/brevio/layouts/MenuTiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"

namespace vindel::view::menus {

using platform::controls::HorizontalLayout;
using platform::controls::ViewPortBounds;

GroupedMenuList::GroupedMenuList() = default;

void GroupedMenuList::setDataProvider(std::shared_ptr<GroupedItems> items) {
    if (items == items_) return;
    items_ = std::move(items);
    setGroups(items_ ? *items_ : GroupedItems{});
    invalidate(INVALIDATION_FLAG_DATA);
}

int GroupedMenuList::getFirstVisibleItemIndex() const {
    if (!layout_ || !dynamic_cast<const HorizontalLayout*>(layout_.get())) return -1;
    ViewPortBounds view{actualWidth(), actualHeight(), horizontalScrollPosition(), verticalScrollPosition()};
    return static_cast<int>(layout_->visibleRange(groups().size(), view).first);
}

int GroupedMenuList::getItemPageCount() const {
    if (!layout_) return -1;
    if (auto* tiled = dynamic_cast<brevio::layouts::MenuTiledRowsLayout*>(layout_.get()))
        return tiled->getPerPageCount(actualWidth(), actualHeight());
    // A horizontal layout counts one group per page; -1 means the layout gives no page count.
    return dynamic_cast<HorizontalLayout*>(layout_.get()) ? 1 : -1;
}

void GroupedMenuList::draw() {
    // Read first, so the result does not depend on what the base's draw() does to the flag.
    const bool itemsChanged = isInvalid(INVALIDATION_FLAG_DATA);
    GroupedList::draw();
    if (itemsChanged) afterItemsChanged();
}

}  // namespace vindel::view::menus
