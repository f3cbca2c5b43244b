#pragma once
// From an error id to its texts in the "errors" bundle: the key is the id before its first "."
// ("004.1" uses "004"); on a local server the key "100" becomes "100OFF"; the title and message
// are the texts under key + "_title" and key + "_msg". An empty title or message falls back, each
// on its own, to "UnexpectedError_title" / "UnexpectedError_msg" with "{0}" = the whole id.

#include <string>
#include <string_view>

namespace vindel::brevio::utils {
class LocaleManager;
}

namespace vindel::control::error {

inline constexpr std::string_view ERRORS_BUNDLE = "errors";
inline constexpr std::string_view UNEXPECTED_ERROR_KEY = "UnexpectedError";

struct ErrorTexts {
    std::string key;
    std::string title;
    std::string message;
};

// The part of the id before the first "." (the whole id without one).
std::string errorPrefix(std::string_view id);
std::string errorTextKey(std::string_view id, bool offline);
ErrorTexts errorTexts(const brevio::utils::LocaleManager& locale, std::string_view id, bool offline);

}  // namespace vindel::control::error
