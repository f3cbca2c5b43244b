#pragma once
// Reads and changes an ArrayCollection (held as std::shared_ptr<ArrayCollection>) for a list
// collection. Any other data raises IllegalOperationError naming the expected type and the one
// received; the data is not touched.

#include <stdexcept>

#include "app/brevio/data/ArrayCollection.h"
#include "platform/controls/ListCollection.h"

namespace vindel::brevio::data {

class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ArrayCollectionDataDescriptor : public platform::controls::ListCollectionDataDescriptor {
public:
    // The data and items are type-erased by the platform descriptor's signatures.
    std::size_t getLength(const std::any& data) const override;
    std::any getItemAt(const std::any& data, std::size_t index) const override;
    void setItemAt(std::any& data, std::any item, std::size_t index) override;
    void addItemAt(std::any& data, std::any item, std::size_t index) override;
    std::any removeItemAt(std::any& data, std::size_t index) override;
    void removeAll(std::any& data) override;
    int getItemIndex(const std::any& data, const std::any& item) const override;

    static ArrayCollection& checked(const std::any& data);
};

}  // namespace vindel::brevio::data
