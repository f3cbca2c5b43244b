#pragma once
// A list row whose items are all one type: a record pointer, or a row value. The list hands each row
// its item through the toolkit's untyped setData; the row reads it here, once, and works with item()
// from then on. The same item again changes nothing (unless the row redraws on every hand-over);
// another item, none after one, or data of another type calls itemChanged(), which by default invalidates "data". An item of another
// type reads as none.

#include <any>
#include <concepts>
#include <utility>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/controls/ListCollection.h"

namespace vindel::brevio::controls {

template <typename Item>
class RecordItemRenderer : public core::BrevioControl, public platform::controls::BasicListItemRenderer {
public:
    // The generic list's items are std::any for every kind of list: this is where a row reads its own.
    void setData(std::any data) final {
        const Item* next = std::any_cast<Item>(&data);
        if (!redrawsSameItem_) {
            if (next && hasItem_ && same(*next, item_)) return;
            // Data of another type is handed on every time: each hand-over reports it again.
            if (!next && !hasItem_ && !data.has_value() && !data_.has_value()) return;
        }
        item_ = next ? *next : Item{};
        hasItem_ = next != nullptr;
        data_ = std::move(data);
        itemChanged();
    }

    // The row's item; a default Item (an empty pointer) before the list gives one.
    const Item& item() const { return item_; }
    bool hasItem() const { return hasItem_; }

    // An item of the list's collection read as this row's type; a default Item when it is another.
    static Item itemOf(const platform::controls::ListCollection& list, std::size_t index) {
        const std::any entry = list.getItemAt(index);
        const Item* item = std::any_cast<Item>(&entry);
        return item ? *item : Item{};
    }

protected:
    RecordItemRenderer() = default;
    explicit RecordItemRenderer(std::size_t initialIndex) : BasicListItemRenderer(initialIndex) {}

    // Rows whose item may change in place redraw on every hand-over, the same item too.
    void redrawOnEveryItem() { redrawsSameItem_ = true; }

    virtual void itemChanged() { invalidate(INVALIDATION_FLAG_DATA); }

private:
    static bool same(const Item& a, const Item& b) {
        if constexpr (std::equality_comparable<Item>) return a == b;
        else return false;
    }

    Item item_{};
    bool hasItem_ = false;
    bool redrawsSameItem_ = false;
};

}  // namespace vindel::brevio::controls
