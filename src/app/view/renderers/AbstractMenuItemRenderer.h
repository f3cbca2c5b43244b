#pragma once
// The base of the menu cards: the list-row contract (item, position, owner list, selection) and one
// redraw order for every card. A card says only how it fills itself from its item (commitData), how
// it sizes its parts (resizeContent) and where it places them (layoutContent).
//
// draw(): "data" -> commitData; "data" or "size" -> resizeContent; "data", "size" or "layout" ->
// layoutContent. "selected", "styles" and "state" start nothing here; a card that reacts to them
// replaces draw().
//
// Cards that check their item report a failing fill through reportCommitFailure(): one alert per card
// class while that alert is open.

#include <any>
#include <exception>
#include <string>

#include "app/brevio/core/BrevioControl.h"
#include "platform/controls/ItemRenderer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Injectable.h"

namespace vindel::view::renderers {

class AbstractMenuItemRenderer : public brevio::core::BrevioControl,
                                 public platform::controls::ListItemRenderer,
                                 public platform::ioc::Injectable {
public:
    ~AbstractMenuItemRenderer() override;

    // The bus the card raises its taps on; the container injects it when the card joins the root.
    platform::events::EventDispatcher* dispatcher = nullptr;
    void inject(platform::ioc::Container& c) override;
    void dispose() override;

    // ---- List-row contract (the toolkit row's: a list's items are type-erased) ---------------
    const std::any& data() const override { return _data; }
    void setData(std::any data) override;  // the same item again marks nothing
    std::size_t index() const override { return static_cast<std::size_t>(_index < 0 ? 0 : _index); }
    void setIndex(std::size_t index) override { _index = static_cast<int>(index); }  // no redraw
    int itemIndex() const { return _index; }                                          // -1 before the list set it
    platform::controls::List* owner() const override { return _owner; }
    void setOwner(platform::controls::List* owner) override;
    bool isItemSelected() const override { return _isSelected; }
    void setItemSelected(bool selected) override;  // "change" on itself when it changes

    // Any of the cards' own class names ("MenuLevelItemRenderer"), for messages.
    virtual std::string className() const = 0;

protected:
    AbstractMenuItemRenderer() = default;  // only card classes are made

    void draw() override;
    virtual void commitData() {}
    virtual void resizeContent() {}
    virtual void layoutContent() {}

    // The card error rule for a fill that failed with `cause` (not a type error): raises an
    // ItemRendererError 50 "[<class>.commitData] <cause>" unless an alert of this card class is open;
    // the alert's callback clears the class-wide flag.
    void reportCommitFailure(const std::exception& cause);
    static bool isAlertOpen(const std::string& cardClass);
    static void resetAlertFlags();  // tests

    std::any _data;
    int _index = -1;
    platform::controls::List* _owner = nullptr;
    bool _isSelected = false;
};

// A card whose items are all one type (a record pointer): it reads the list's item once, and works
// with item() from then on. An item of another type reads as none.
template <typename Item>
class MenuRecordItemRenderer : public AbstractMenuItemRenderer {
public:
    // The generic list's items are std::any for every kind of list: this is where a card reads its own.
    void setData(std::any data) final {
        const Item* next = std::any_cast<Item>(&data);
        item_ = next ? *next : Item{};
        AbstractMenuItemRenderer::setData(std::move(data));
    }
    const Item& item() const { return item_; }

protected:
    // A card whose fill failed forgets its item.
    void dropItem() {
        item_ = Item{};
        _data.reset();
    }

private:
    Item item_{};
};

}  // namespace vindel::view::renderers
