#pragma once
// An error text made of a code, "#" and a message: "004.1#Sessão expirada".
//
// The whole text must match: one or more of A-Z a-z 0-9 "_" ".", then "#", then one or more
// characters none of which is a line break (LF, CR, U+2028, U+2029). Further "#" may follow.

#include <string>
#include <string_view>

namespace vindel::business::service {

struct CodedMessage {
    static bool matches(std::string_view text);
    static std::string code(std::string_view text);     // before the first "#" ("" without one)
    static std::string message(std::string_view text);  // between the first and any second "#"
};

}  // namespace vindel::business::service
