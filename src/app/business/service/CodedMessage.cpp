/*
 * Recognises error texts of the form code, "#", message, and splits them at the "#". The two
 * splitting functions do not check the form themselves, so matches decides whether their parts
 * mean anything.
 */
#include "app/business/service/CodedMessage.h"

namespace vindel::business::service {

namespace {

bool isCodeChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

bool CodedMessage::matches(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isCodeChar(static_cast<unsigned char>(text[i]))) ++i;
    // Refuses a missing code ("#x"), a text without "#" ("abc") and a foreign character before the
    // "#" ("a b#c").
    if (i == 0 || i >= text.size() || text[i] != '#') return false;
    const std::string_view rest = text.substr(i + 1);
    if (rest.empty()) return false;
    if (rest.find_first_of("\r\n") != std::string_view::npos) return false;
    // U+2028 and U+2029 in UTF-8: E2 80 A8 / E2 80 A9.
    if (rest.find("\xE2\x80\xA8") != std::string_view::npos || rest.find("\xE2\x80\xA9") != std::string_view::npos)
        return false;
    return true;
}

std::string CodedMessage::code(std::string_view text) {
    const auto hash = text.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(text.substr(0, hash));
}

// "a#b#c" gives "b"; "a#b" gives "b" as well, since without a second "#" the rest is taken.
std::string CodedMessage::message(std::string_view text) {
    const auto first = text.find('#');
    if (first == std::string_view::npos) return {};
    const auto second = text.find('#', first + 1);
    return std::string(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                : second - first - 1));
}

}  // namespace vindel::business::service
