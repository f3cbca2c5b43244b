#pragma once
// A scrolling list of rows over a ListCollection, placed by a Layout. With a virtual layout only
// the rows of visible items exist (plus one above and one below), and rows that scroll out are
// recycled with new items. Rows come from the row factory; rowProperties runs on every new row
// and a row style name is added to each (for the theme). Selection sends "change".
// Bubbling events from rows (their "triggered", say) reach listeners on the list.

#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Layout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/Scroller.h"
#include "platform/events/Subscription.h"

namespace vindel::platform::controls {

class List : public Scroller {
public:
    using RowFactory = std::function<std::unique_ptr<Control>()>;  // the Control must be a ListItemRenderer

    List();
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    Layout& layout() const { return *layout_; }
    void setLayout(std::unique_ptr<Layout> layout);
    void setItemRendererFactory(RowFactory factory);
    void setItemRendererProperties(std::function<void(Control&)> fn);
    void setItemRendererStyleName(std::string name);

    bool isSelectable = true;
    int selectedIndex() const { return selected_; }  // -1 = none
    void setSelectedIndex(int index);
    std::any selectedItem() const;

    void scrollToDisplayIndex(std::size_t index, double durationSeconds = 0);

    // Rows alive now (visible ones and, for virtual layouts, the spares kept for reuse).
    std::size_t rowCount() const { return active_.size() + spare_.size(); }
    std::size_t rowsCreated() const { return created_; }
    Control* rowForIndex(std::size_t index) const;

protected:
    void initialize() override;
    void draw() override;
    void scrollPositionChanged() override;

private:
    struct Row {
        Control* control;
        ListItemRenderer* renderer;
        std::size_t index;
    };
    void refreshRows();
    Row takeRow(std::size_t index);
    void measureTypicalRow();

    std::shared_ptr<ListCollection> data_;
    std::vector<events::Subscription> dataSubs_;
    std::unique_ptr<Layout> layout_;
    RowFactory factory_;
    std::function<void(Control&)> rowProperties_;
    std::string rowStyleName_;
    std::vector<Row> active_;
    std::vector<Row> spare_;
    std::size_t created_ = 0;
    int selected_ = -1;
    bool typicalMeasured_ = false;
    bool refreshing_ = false;
};

}  // namespace vindel::platform::controls
