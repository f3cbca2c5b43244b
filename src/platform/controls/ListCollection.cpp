/*
 * Pairs a type-erased data object with a descriptor that can read and change it, and tells
 * listeners about changes. Reads go straight to the descriptor. Writes go to the descriptor first
 * and then send a specific event followed by "change", so a listener already finds the new
 * contents. Item search goes through itemEquals(), which falls back on a shared table of address
 * functions for types it does not compare by value.
 */
#include "platform/controls/ListCollection.h"

#include <map>
#include <string>

#include "platform/controls/ControlEvents.h"

namespace vindel::platform::controls {

namespace {
// A function-local static is built on first use, so a registration made during another file's
// static initialization still finds a constructed table.
std::map<std::type_index, std::function<const void*(const std::any&)>>& identities() {
    static std::map<std::type_index, std::function<const void*(const std::any&)>> table;
    return table;
}
template <typename T>
bool sameAs(const std::any& a, const std::any& b) {
    return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
}
}  // namespace

void registerItemIdentityFor(std::type_index type, std::function<const void*(const std::any&)> address) {
    // Registering a type again replaces its earlier function.
    identities()[type] = std::move(address);
}

bool itemEquals(const std::any& a, const std::any& b) {
    if (!a.has_value() || !b.has_value()) return !a.has_value() && !b.has_value();
    // No numeric conversion takes place: int 1 and double 1.0 are different items.
    if (a.type() != b.type()) return false;
    const auto& t = a.type();
    if (t == typeid(int)) return sameAs<int>(a, b);
    if (t == typeid(unsigned)) return sameAs<unsigned>(a, b);
    if (t == typeid(double)) return sameAs<double>(a, b);
    if (t == typeid(bool)) return sameAs<bool>(a, b);
    if (t == typeid(std::string)) return sameAs<std::string>(a, b);
    auto it = identities().find(std::type_index(t));
    // An unregistered type equals nothing, not even a copy of itself, so getItemIndex() gives -1
    // for it. With registerItemIdentity(), two null shared_ptrs of the same type are equal, since
    // both addresses are null.
    return it != identities().end() && it->second(a) == it->second(b);
}

int ListCollectionDataDescriptor::getItemIndex(const std::any& data, const std::any& item) const {
    std::size_t n = getLength(data);
    // A linear search in which the first of several equal items wins.
    for (std::size_t i = 0; i < n; ++i)
        if (itemEquals(getItemAt(data, i), item)) return static_cast<int>(i);
    return -1;
}

ListCollection::ListCollection() : ListCollection(std::make_shared<Array>()) {}
ListCollection::ListCollection(std::shared_ptr<Array> data)
    : data_(std::move(data)), descriptor_(std::make_unique<ArrayDataDescriptor>()) {}
ListCollection::ListCollection(std::any data, std::unique_ptr<ListCollectionDataDescriptor> descriptor)
    : data_(std::move(data)), descriptor_(std::move(descriptor)) {}
ListCollection::~ListCollection() = default;

void ListCollection::setData(std::any data) {
    // The descriptor stays, so the new data must be of the kind it reads; VectorDataDescriptor
    // throws std::bad_any_cast on another type.
    data_ = std::move(data);
    dispatchEventWith(ControlEvents::RESET);
    dispatchEventWith(ControlEvents::CHANGE);
}

void ListCollection::setDataDescriptor(std::unique_ptr<ListCollectionDataDescriptor> descriptor) {
    descriptor_ = std::move(descriptor);
    dispatchEventWith(ControlEvents::RESET);
    dispatchEventWith(ControlEvents::CHANGE);
}

// An empty std::any counts as length 0 without reaching the descriptor, whose cast could throw.
std::size_t ListCollection::length() const { return data_.has_value() ? descriptor_->getLength(data_) : 0; }
std::any ListCollection::getItemAt(std::size_t index) const { return descriptor_->getItemAt(data_, index); }
int ListCollection::getItemIndex(const std::any& item) const { return descriptor_->getItemIndex(data_, item); }
void ListCollection::addItem(std::any item) { addItemAt(std::move(item), length()); }

void ListCollection::addItemAt(std::any item, std::size_t index) {
    descriptor_->addItemAt(data_, std::move(item), index);
    dispatchEventWith(ControlEvents::ADD_ITEM, false, index);
    dispatchEventWith(ControlEvents::CHANGE);
}

void ListCollection::setItemAt(std::any item, std::size_t index) {
    descriptor_->setItemAt(data_, std::move(item), index);
    dispatchEventWith(ControlEvents::REPLACE_ITEM, false, index);
    dispatchEventWith(ControlEvents::CHANGE);
}

std::any ListCollection::removeItemAt(std::size_t index) {
    // An index past the end makes VectorDataDescriptor throw here, before any event is sent.
    std::any out = descriptor_->removeItemAt(data_, index);
    dispatchEventWith(ControlEvents::REMOVE_ITEM, false, index);
    dispatchEventWith(ControlEvents::CHANGE);
    return out;
}

void ListCollection::removeAll() {
    if (length() == 0) return;
    descriptor_->removeAll(data_);
    dispatchEventWith(ControlEvents::RESET);
    dispatchEventWith(ControlEvents::CHANGE);
}

void ListCollection::updateItemAt(std::size_t index) {
    dispatchEventWith(ControlEvents::REPLACE_ITEM, false, index);
    dispatchEventWith(ControlEvents::CHANGE);
}

}  // namespace vindel::platform::controls
