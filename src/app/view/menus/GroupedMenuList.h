#pragma once
// The skills screen's grouped card list: the twin of MenuList over the toolkit's grouped list. It
// counts groups where MenuList counts items. The grouped list places its rows itself; a layout given
// to it only answers the count queries.

#include <memory>
#include <vector>

#include "app/view/menus/MenuList.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/Layout.h"

namespace vindel::view::menus {

using GroupedItems = std::vector<platform::controls::ListGroup>;

class GroupedMenuList : public platform::controls::GroupedList, public MenuListPaging {
public:
    GroupedMenuList();

    const std::shared_ptr<GroupedItems>& dataProvider() const { return items_; }
    void setDataProvider(std::shared_ptr<GroupedItems> items);  // null: no groups

    platform::controls::Layout* layout() const { return layout_.get(); }
    void setLayout(std::unique_ptr<platform::controls::Layout> layout) { layout_ = std::move(layout); }

    int getFirstVisibleItemIndex() const override;
    int getItemPageCount() const override;
    bool scrollByWheel(double pixels) override {
        return wheelToPage(pixels) || (!snapToPages() && GroupedList::scrollByWheel(pixels));
    }

protected:
    void draw() override;
    platform::controls::Scroller& scroller() override { return *this; }

private:
    std::shared_ptr<GroupedItems> items_;
    std::unique_ptr<platform::controls::Layout> layout_;
};

}  // namespace vindel::view::menus
