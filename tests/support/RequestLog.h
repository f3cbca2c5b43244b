#pragma once
// Reading the school server's request log (GET /__control/log): one entry's header by name.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vindel::testsupport {

// The value of the entry's first header named `name` (case as sent); none when it was not sent,
// and also when it was sent empty: the server's HTTP parser keeps no empty header value.
inline std::optional<std::string> loggedHeader(const nlohmann::json& entry, std::string_view name) {
    if (!entry.contains("headers")) return std::nullopt;
    for (const auto& h : entry["headers"])
        if (h.size() == 2 && h[0].get<std::string>() == name) return h[1].get<std::string>();
    return std::nullopt;
}

}  // namespace vindel::testsupport
