/*
 * Lets a list collection work on several kinds of type-erased data. AListCollection::setData()
 * compares the new object with the held one, picks the descriptor for its type, stores it and then
 * dispatches the events. ArrayCollectionDataDescriptor serves the ArrayCollection kind, and its
 * operations reach the list through checked().
 */
#include <memory>
#include <string>
#include <typeinfo>

#include "app/brevio/data/AListCollection.h"
#include "app/brevio/data/ArrayCollectionDataDescriptor.h"
#include "platform/controls/ControlEvents.h"

namespace vindel::brevio::data {

namespace pc = platform::controls;

ArrayCollection& ArrayCollectionDataDescriptor::checked(const std::any& data) {
    // A null shared_ptr is refused like a wrong type. The any is const but the list it points to
    // is not, so the changing methods can use the same reference.
    if (auto* p = std::any_cast<std::shared_ptr<ArrayCollection>>(&data); p && *p) return **p;
    throw IllegalOperationError(std::string("Expected ArrayCollection, got ") +
                                (data.has_value() ? data.type().name() : "null"));
}

std::size_t ArrayCollectionDataDescriptor::getLength(const std::any& d) const { return checked(d).length(); }
// As with setItemAt() and removeItemAt(), an index at or past the length throws std::out_of_range
// and leaves the list as it was.
std::any ArrayCollectionDataDescriptor::getItemAt(const std::any& d, std::size_t i) const { return checked(d).getItemAt(i); }
void ArrayCollectionDataDescriptor::setItemAt(std::any& d, std::any item, std::size_t i) { checked(d).setItemAt(std::move(item), i); }
// An index past the end appends: index 9 on a list of 3 inserts at 3.
void ArrayCollectionDataDescriptor::addItemAt(std::any& d, std::any item, std::size_t i) { checked(d).addItemAt(std::move(item), i); }
std::any ArrayCollectionDataDescriptor::removeItemAt(std::any& d, std::size_t i) { return checked(d).removeItemAt(i); }
void ArrayCollectionDataDescriptor::removeAll(std::any& d) { checked(d).removeAll(); }
int ArrayCollectionDataDescriptor::getItemIndex(const std::any& d, const std::any& item) const {
    auto& c = checked(d);
    // With duplicates the lowest index wins.
    for (std::size_t i = 0; i < c.length(); ++i)
        if (pc::itemEquals(c.getItemAt(i), item)) return static_cast<int>(i);
    return -1;
}

namespace {
// Identity of the data object behind the list collection's type-erased data, for the kinds we know.
const void* identity(const std::any& a) {
    if (auto* p = std::any_cast<std::shared_ptr<std::vector<std::any>>>(&a)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<std::vector<double>>>(&a)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<std::vector<int>>>(&a)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<std::vector<unsigned>>>(&a)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<ArrayCollection>>(&a)) return p->get();
    return nullptr;
}

template <typename D>
void chooseDescriptor(std::unique_ptr<pc::ListCollectionDataDescriptor>& current) {
    // A descriptor that already fits is kept, not rebuilt.
    if (!dynamic_cast<D*>(current.get())) current = std::make_unique<D>();
}
}  // namespace

AListCollection::AListCollection(std::any data) : ListCollection() {
    // Cleared first, so setData() has no former object to compare with or to empty.
    data_ = std::any{};
    if (data.has_value()) setData(std::move(data));
    else data_ = std::make_shared<pc::Array>();
}

void AListCollection::setData(std::any data) {
    // A null pointer has no identity, so it never counts as the same object and is stored like new
    // data.
    if (data.has_value() && identity(data) && identity(data) == identity(data_)) return;
    if (!data.has_value()) {
        // The object itself stays in data_, so other holders of the same pointer see it emptied
        // too.
        if (data_.has_value()) descriptor_->removeAll(data_);
        return;
    }
    const auto& t = data.type();
    if (t == typeid(std::shared_ptr<std::vector<std::any>>)) chooseDescriptor<pc::ArrayDataDescriptor>(descriptor_);
    else if (t == typeid(std::shared_ptr<std::vector<double>>)) chooseDescriptor<pc::VectorDataDescriptor<double>>(descriptor_);
    else if (t == typeid(std::shared_ptr<std::vector<int>>)) chooseDescriptor<pc::VectorDataDescriptor<int>>(descriptor_);
    else if (t == typeid(std::shared_ptr<std::vector<unsigned>>)) chooseDescriptor<pc::VectorDataDescriptor<unsigned>>(descriptor_);
    else if (t == typeid(std::shared_ptr<ArrayCollection>)) chooseDescriptor<ArrayCollectionDataDescriptor>(descriptor_);
    // Descriptor and data are both in place before the events, so a listener that reads the
    // collection meets a matching pair. Data of another kind is stored as well: a string set after
    // an ArrayCollection leaves a descriptor whose getLength() throws.
    data_ = std::move(data);
    dispatchEventWith(pc::ControlEvents::RESET);
    dispatchEventWith(pc::ControlEvents::CHANGE);
}

}  // namespace vindel::brevio::data
