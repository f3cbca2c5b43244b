#pragma once
// One breadcrumb item of the menu bar. The menu mediator makes the items with their label and
// back-navigation callback; the selection setters of Model write the texts.

#include <functional>
#include <memory>
#include <string>

namespace vindel::model {

struct NavigationBarData {
    NavigationBarData() = default;
    NavigationBarData(std::string label, std::function<void()> callback, std::string description = {})
        : label(std::move(label)), description(std::move(description)), callback(std::move(callback)) {}

    std::string label;
    std::string description;
    std::string axis;
    std::string skill;
    std::string discipline;  // rebuilt breadcrumb after a deep link: the discipline's name
    std::string level;       // and the axis's level number
    std::function<void()> callback;  // leads back to the item's screen
};

using NavigationBarDataPtr = std::shared_ptr<NavigationBarData>;

}  // namespace vindel::model
