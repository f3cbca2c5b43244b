#pragma once
// A scrolling list of groups: each group has a header row and item rows, top to bottom. Rows are
// made for every item (groups in this app are short). Selecting a row sends "change".
// Without a layout, rows stack at the list's width with `gap` between them; with one, its gap,
// paddings and horizontal alignment place them (every row made, whatever the layout's virtual flag),
// and rows keep their own widths unless it justifies them.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Scroller.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/BitmapTextFormat.h"

namespace vindel::platform::controls {

struct ListGroup {
    std::string header;
    std::vector<std::any> items;
};

class GroupedList : public Scroller {
public:
    using RowFactory = std::function<std::unique_ptr<Control>()>;

    GroupedList();
    void setGroups(std::vector<ListGroup> groups);
    const std::vector<ListGroup>& groups() const { return groups_; }
    void setItemRendererFactory(RowFactory f) { itemFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_DATA); }
    void setHeaderRendererFactory(std::function<std::unique_ptr<display::DisplayObject>(const std::string&)> f) {
        headerFactory_ = std::move(f); invalidate(INVALIDATION_FLAG_DATA);
    }
    display::BitmapTextFormat headerFormat;
    double gap = 0;
    void setLayout(std::unique_ptr<VerticalLayout> layout) { layout_ = std::move(layout); invalidate(INVALIDATION_FLAG_LAYOUT); }
    VerticalLayout* layout() const { return layout_.get(); }
    int selectedGroupIndex() const { return group_; }
    int selectedItemIndex() const { return item_; }
    void setSelectedLocation(int group, int item);

protected:
    void draw() override;

private:
    std::vector<ListGroup> groups_;
    std::unique_ptr<VerticalLayout> layout_;
    RowFactory itemFactory_;
    std::function<std::unique_ptr<display::DisplayObject>(const std::string&)> headerFactory_;
    std::vector<std::pair<Control*, std::pair<int, int>>> rows_;
    std::vector<events::Subscription> rowSubs_;
    int group_ = -1, item_ = -1;
};

}  // namespace vindel::platform::controls
