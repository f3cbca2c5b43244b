/*
 * Decides whether a URL may go to the opener program and starts that program if so. open() first
 * checks the form of the text, then allows() compares its lowercased scheme with the refused list,
 * the web rules and the app schemes kept by the constructor.
 */
#include "platform/runtime/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace vindel::platform::runtime {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Schemes that open local files or run script in the handler: refused whoever names them.
bool neverOpened(const std::string& scheme) {
    return scheme == "file" || scheme == "javascript" || scheme == "data" || scheme == "vbscript";
}

// "http://host..." or "https://host...": the authority must name a host.
bool isWebAddress(std::string_view url, const std::string& scheme) {
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") return false;
    // Without a later "/", "?" or "#" the length is huge and substr() stops at the end of the
    // text.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    const auto at = authority.rfind('@');
    // "user@host:80" leaves "host:80", which passes; "user@" and ":80" name no host and are
    // refused.
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

}  // namespace

UrlOpener::UrlOpener(std::string program, std::vector<std::string> appSchemes) : program_(std::move(program)) {
    for (const auto& s : appSchemes) {
        std::string scheme = lower(s);
        // Refused schemes are dropped here and checked again in allows(). An entry written with
        // its colon, such as "myapp:", is kept but never matches.
        if (!scheme.empty() && !neverOpened(scheme)) appSchemes_.push_back(std::move(scheme));
    }
}

bool UrlOpener::isOpenable(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // Requiring a leading letter also keeps the argument from starting with "-", which the opener
    // could read as an option.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (char c : url.substr(0, colon)) {
        auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Spaces and bytes from 0x80 up pass; only ASCII control characters are refused.
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string UrlOpener::schemeOf(std::string_view url) {
    if (!isOpenable(url)) return {};
    return lower(url.substr(0, url.find(':')));
}

bool UrlOpener::allows(std::string_view url) const {
    const std::string scheme = schemeOf(url);
    if (scheme.empty() || neverOpened(scheme)) return false;
    if (isWebAddress(url, scheme)) return true;
    return std::find(appSchemes_.begin(), appSchemes_.end(), scheme) != appSchemes_.end();
}

Result<NativeProcess> UrlOpener::open(std::string_view url) const {
    // Checked apart from allows() because such a text has no scheme to name in the message.
    if (!isOpenable(url)) return Result<NativeProcess>::failure("refused to open a text that is not a URL");
    if (!allows(url)) return Result<NativeProcess>::failure("refused to open a URL of the scheme \"" + schemeOf(url) + "\"");
    return NativeProcess::start(program_, {std::string(url)});
}

}  // namespace vindel::platform::runtime
