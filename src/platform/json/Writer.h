#pragma once
// Records to JSON: every readable member (data fields, properties, getters) except the transient
// ones, nested records and lists by the same rule. NaN and the infinities become null, an absent
// value null, an opaque object {}. Member order carries no meaning (objects come out with sorted keys).

#include <string>

#include "platform/json/Record.h"

namespace vindel::platform::json {

nlohmann::json toJson(const Record& record);

// Compact text; invalid UTF-8 in a text member is replaced rather than failing.
std::string toText(const Record& record);
std::string toText(const nlohmann::json& value);

}  // namespace vindel::platform::json
