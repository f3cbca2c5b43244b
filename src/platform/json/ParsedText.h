#pragma once
// The parser behind Mapper.h's text entries (Node.cpp): text to a document whose root is handed to
// a reader while the document lives.

#include <string_view>
#include <type_traits>

#include "platform/json/Node.h"

namespace vindel::platform::json::detail {

enum class ParseOutcome {
    Read,     // parsed, and `read` was called with the root
    TooDeep,  // arrays and objects nested deeper than kMaxNesting
    Refused,  // anything else the parser will not take; the caller decides what it was
};

using RootReader = void (*)(void*, const Node&);
ParseOutcome parseText(std::string_view text, void* context, RootReader read);

template <typename F>
ParseOutcome parseText(std::string_view text, F&& read) {
    return parseText(text, &read, [](void* f, const Node& root) { (*static_cast<std::remove_reference_t<F>*>(f))(root); });
}

}  // namespace vindel::platform::json::detail
