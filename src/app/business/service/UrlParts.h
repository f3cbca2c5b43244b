#pragma once
// Just enough URL handling for the connector: split an absolute URL, resolve a "Location" value
// against the URL it came from, and compare origins. No percent-decoding, no IPv6 zone handling.

#include <optional>
#include <string>
#include <string_view>

namespace vindel::business::service {

struct UrlParts {
    std::string scheme;  // lower case: "http", "https"
    std::string host;    // lower case, without port; brackets kept for IPv6 literals
    int port = 0;        // the explicit port, or the scheme's default (80, 443), 0 when unknown
    std::string path;    // from the first "/" up to "?" or "#" ("/" when empty)
    std::string query;   // with its "?", or ""

    // Absolute URLs only ("scheme://authority..."); nullopt otherwise.
    static std::optional<UrlParts> parse(std::string_view url);
    // The URL a reference points to when found in a document at `base` (absolute, "//host/...",
    // "/path", "?query", or relative to base's directory); nullopt when base is not absolute.
    static std::optional<std::string> resolve(std::string_view base, std::string_view reference);
    // The host of an absolute URL ("" when it has none).
    static std::string hostOf(std::string_view url);
    // Both absolute, with the same scheme, host and port (a default port equals its explicit form).
    static bool sameOrigin(std::string_view a, std::string_view b);
};

}  // namespace vindel::business::service
