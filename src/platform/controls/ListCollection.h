#pragma once
// A list of items over a caller's data object, read and changed through a data descriptor that
// knows that kind of data. The collection keeps the caller's object (a shared_ptr) and changes it
// in place. Events: "reset" (new data), "change" (any change), "addItem"/"removeItem"/"replaceItem"
// (data: std::size_t index).
//
// Items are std::any; itemEquals() compares the common value types, and shared_ptrs by identity
// for types registered with registerItemIdentity<T>().

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace vindel::platform::controls {

class ListCollectionDataDescriptor {
public:
    virtual ~ListCollectionDataDescriptor() = default;
    virtual std::size_t getLength(const std::any& data) const = 0;
    virtual std::any getItemAt(const std::any& data, std::size_t index) const = 0;
    virtual void setItemAt(std::any& data, std::any item, std::size_t index) = 0;
    virtual void addItemAt(std::any& data, std::any item, std::size_t index) = 0;
    virtual std::any removeItemAt(std::any& data, std::size_t index) = 0;
    virtual void removeAll(std::any& data) = 0;
    virtual int getItemIndex(const std::any& data, const std::any& item) const;  // -1 = absent
};

bool itemEquals(const std::any& a, const std::any& b);
void registerItemIdentityFor(std::type_index type, std::function<const void*(const std::any&)> address);
template <typename T>
void registerItemIdentity() {
    registerItemIdentityFor(typeid(std::shared_ptr<T>),
                            [](const std::any& a) -> const void* { return std::any_cast<const std::shared_ptr<T>&>(a).get(); });
}

// Data as std::shared_ptr<std::vector<E>>, items as E.
template <typename E>
class VectorDataDescriptor : public ListCollectionDataDescriptor {
public:
    using Data = std::shared_ptr<std::vector<E>>;
    std::size_t getLength(const std::any& d) const override { auto& v = vec(d); return v ? v->size() : 0; }
    std::any getItemAt(const std::any& d, std::size_t i) const override { return std::any(vec(d)->at(i)); }
    void setItemAt(std::any& d, std::any item, std::size_t i) override { vec(d)->at(i) = unwrap(std::move(item)); }
    void addItemAt(std::any& d, std::any item, std::size_t i) override {
        auto& v = *vec(d);
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(std::min(i, v.size())), unwrap(std::move(item)));
    }
    std::any removeItemAt(std::any& d, std::size_t i) override {
        auto& v = *vec(d);
        E out = v.at(i);
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        return std::any(out);
    }
    void removeAll(std::any& d) override { if (auto& v = vec(d)) v->clear(); }

private:
    static E unwrap(std::any item) {
        if constexpr (std::is_same_v<E, std::any>) return item;
        else return std::any_cast<E>(item);
    }
    static const Data& vec(const std::any& d) { return std::any_cast<const Data&>(d); }
};

// The plain array: std::shared_ptr<std::vector<std::any>>.
using ArrayDataDescriptor = VectorDataDescriptor<std::any>;
using Array = std::vector<std::any>;

class ListCollection : public events::EventDispatcher {
public:
    ListCollection();  // an empty array
    explicit ListCollection(std::shared_ptr<Array> data);
    ListCollection(std::any data, std::unique_ptr<ListCollectionDataDescriptor> descriptor);
    ~ListCollection() override;

    const std::any& data() const { return data_; }
    virtual void setData(std::any data);  // base: keeps the descriptor; "reset" then "change"
    ListCollectionDataDescriptor& dataDescriptor() const { return *descriptor_; }
    void setDataDescriptor(std::unique_ptr<ListCollectionDataDescriptor> descriptor);

    std::size_t length() const;
    std::any getItemAt(std::size_t index) const;
    int getItemIndex(const std::any& item) const;
    void addItem(std::any item);
    void addItemAt(std::any item, std::size_t index);
    void setItemAt(std::any item, std::size_t index);
    std::any removeItemAt(std::size_t index);
    void removeAll();
    // The item changed in place: listeners redraw it ("replaceItem" and "change").
    void updateItemAt(std::size_t index);

protected:
    std::any data_;
    std::unique_ptr<ListCollectionDataDescriptor> descriptor_;
};

}  // namespace vindel::platform::controls
