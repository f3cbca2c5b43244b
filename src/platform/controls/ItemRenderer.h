#pragma once
// What a list row is: data, index, owner and a selected flag. The default row is a toggle button
// whose label comes from the item (labelFunction, or the item itself when it is a string).

#include <any>
#include <functional>
#include <string>

#include "platform/controls/Button.h"

namespace vindel::platform::controls {

class List;

class ListItemRenderer {
public:
    virtual ~ListItemRenderer() = default;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;  // a recycled row gets another item
    virtual std::size_t index() const = 0;
    virtual void setIndex(std::size_t index) = 0;
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual bool isItemSelected() const = 0;
    virtual void setItemSelected(bool selected) = 0;
};

// The state a row keeps for its list, with the plain accessors: a row derives from this next to its
// control and overrides only the setters whose change it draws.
class BasicListItemRenderer : public ListItemRenderer {
public:
    const std::any& data() const override { return data_; }
    void setData(std::any data) override { data_ = std::move(data); }
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    List* owner() const override { return owner_; }
    void setOwner(List* owner) override { owner_ = owner; }
    bool isItemSelected() const override { return selected_; }
    void setItemSelected(bool selected) override { selected_ = selected; }

protected:
    static constexpr std::size_t UNPLACED = static_cast<std::size_t>(-1);  // an index before the list gives one

    BasicListItemRenderer() = default;
    explicit BasicListItemRenderer(std::size_t initialIndex) : index_(initialIndex) {}

    std::any data_;
    std::size_t index_ = 0;
    List* owner_ = nullptr;
    bool selected_ = false;
};

class DefaultListItemRenderer : public ToggleButton, public ListItemRenderer {
public:
    DefaultListItemRenderer();

    std::function<std::string(const std::any&)> labelFunction;  // overrides the default text

    const std::any& data() const override { return data_; }
    void setData(std::any data) override;
    std::size_t index() const override { return index_; }
    void setIndex(std::size_t index) override { index_ = index; }
    List* owner() const override { return owner_; }
    void setOwner(List* owner) override { owner_ = owner; }
    bool isItemSelected() const override { return isSelected(); }
    void setItemSelected(bool selected) override { setSelected(selected, Notify::No); }

    std::string itemToLabel(const std::any& item) const;

protected:
    void trigger() override;

private:
    std::any data_;
    std::size_t index_ = 0;
    List* owner_ = nullptr;
};

}  // namespace vindel::platform::controls
