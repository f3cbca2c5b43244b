#pragma once
// A list collection whose data setter picks the descriptor by the kind of data:
//   std::shared_ptr<std::vector<std::any>> (array), vectors of double, int and unsigned, and
//   std::shared_ptr<ArrayCollection>. Other kinds keep the current descriptor.
// The same object again: nothing. An empty std::any: the current data is emptied in place, no
// event of its own. Otherwise "reset" then "change".

#include "platform/controls/ListCollection.h"

namespace vindel::brevio::data {

class AListCollection : public platform::controls::ListCollection {
public:
    // The data is type-erased as the platform list collection holds it; its kind picks the descriptor.
    explicit AListCollection(std::any data = {});
    void setData(std::any data) override;
};

}  // namespace vindel::brevio::data
