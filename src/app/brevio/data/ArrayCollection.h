#pragma once
// The ordered list object with indexed access in which records keep their lists.
// Its items are list items as the platform descriptor takes and gives them, for whatever renderer
// the list has, so they stay type-erased here.

#include <any>
#include <vector>

namespace vindel::brevio::data {

class ArrayCollection {
public:
    ArrayCollection() = default;
    explicit ArrayCollection(std::vector<std::any> items) : items_(std::move(items)) {}
    std::size_t length() const { return items_.size(); }
    const std::any& getItemAt(std::size_t i) const { return items_.at(i); }
    void setItemAt(std::any item, std::size_t i) { items_.at(i) = std::move(item); }
    void addItemAt(std::any item, std::size_t i) { items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(i, items_.size())), std::move(item)); }
    void addItem(std::any item) { items_.push_back(std::move(item)); }
    std::any removeItemAt(std::size_t i) {
        std::any out = items_.at(i);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    void removeAll() { items_.clear(); }

private:
    std::vector<std::any> items_;
};

}  // namespace vindel::brevio::data
