#include "platform/runtime/UrlOpener.h"

#include <cctype>

namespace vindel::platform::runtime {

bool UrlOpener::isOpenable(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (char c : url.substr(0, colon)) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

Result<NativeProcess> UrlOpener::open(std::string_view url) const {
    if (!isOpenable(url)) return Result<NativeProcess>::failure("refused to open \"" + std::string(url) + "\": not a URL");
    return NativeProcess::start(program_, {std::string(url)});
}

}  // namespace vindel::platform::runtime
