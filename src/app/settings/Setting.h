#pragma once
// One row of the settings store.

#include <string>

namespace vindel::settings {

struct Setting {
    Setting() = default;
    Setting(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    std::string value;

    bool operator==(const Setting&) const = default;
};

}  // namespace vindel::settings
