#include "app/business/service/UrlParts.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace vindel::business::service {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "scheme:" at the start (RFC 3986 letters, digits, + - .).
std::optional<std::size_t> schemeEnd(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return std::nullopt;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = url[i];
        if (c == ':') return i;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return std::nullopt;
}

std::string origin(std::string_view url) {
    const auto afterScheme = url.find("://");
    const auto start = afterScheme + 3;
    const auto end = url.find_first_of("/?#", start);
    return std::string(url.substr(0, end == std::string_view::npos ? url.size() : end));
}

}  // namespace

std::optional<UrlParts> UrlParts::parse(std::string_view url) {
    const auto colon = schemeEnd(url);
    if (!colon || url.substr(*colon, 3) != "://") return std::nullopt;
    UrlParts parts;
    parts.scheme = lower(url.substr(0, *colon));
    std::string_view rest = url.substr(*colon + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view hostPart = authority;
    std::string_view portPart;
    if (!authority.empty() && authority[0] == '[') {
        const auto close = authority.find(']');
        hostPart = authority.substr(0, close == std::string_view::npos ? authority.size() : close + 1);
        if (close != std::string_view::npos && close + 1 < authority.size() && authority[close + 1] == ':')
            portPart = authority.substr(close + 2);
    } else if (const auto c = authority.rfind(':'); c != std::string_view::npos) {
        hostPart = authority.substr(0, c);
        portPart = authority.substr(c + 1);
    }
    parts.host = lower(hostPart);
    if (!portPart.empty() && std::all_of(portPart.begin(), portPart.end(), [](unsigned char c) { return std::isdigit(c); }))
        parts.port = std::stoi(std::string(portPart.substr(0, 6)));
    else if (parts.scheme == "http")
        parts.port = 80;
    else if (parts.scheme == "https")
        parts.port = 443;
    const auto fragment = rest.find('#');
    if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    const auto q = rest.find('?');
    parts.path = std::string(rest.substr(0, q));
    if (parts.path.empty()) parts.path = "/";
    if (q != std::string_view::npos) parts.query = std::string(rest.substr(q));
    return parts;
}

std::optional<std::string> UrlParts::resolve(std::string_view base, std::string_view reference) {
    const auto baseParts = parse(base);
    if (!baseParts) return std::nullopt;
    if (parse(reference)) return std::string(reference);
    if (reference.substr(0, 2) == "//") return baseParts->scheme + ":" + std::string(reference);
    const std::string root = origin(base);
    if (!reference.empty() && reference[0] == '/') return root + std::string(reference);
    if (!reference.empty() && reference[0] == '?') return root + baseParts->path + std::string(reference);
    if (reference.empty()) return std::string(base);
    // Relative to the base's directory, with "." and ".." segments folded.
    std::string path = baseParts->path.substr(0, baseParts->path.rfind('/') + 1) + std::string(reference);
    std::string suffix;
    if (const auto q = path.find_first_of("?#"); q != std::string::npos) {
        suffix = path.substr(q);
        path.resize(q);
    }
    std::string out;
    std::size_t i = 0;
    std::vector<std::string> segments;
    while (i <= path.size()) {
        const auto slash = path.find('/', i);
        std::string segment = path.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
        const bool last = slash == std::string::npos;
        if (segment == "..") {
            if (segments.size() > 1) segments.pop_back();
            if (last) segments.emplace_back();
        } else if (segment == ".") {
            if (last) segments.emplace_back();
        } else {
            segments.push_back(std::move(segment));
        }
        if (last) break;
        i = slash + 1;
    }
    for (std::size_t k = 0; k < segments.size(); ++k) out += (k ? "/" : "") + segments[k];
    if (out.empty() || out[0] != '/') out.insert(out.begin(), '/');
    return root + out + suffix;
}

std::string UrlParts::hostOf(std::string_view url) {
    const auto parts = parse(url);
    return parts ? parts->host : std::string();
}

bool UrlParts::sameOrigin(std::string_view a, std::string_view b) {
    const auto x = parse(a);
    const auto y = parse(b);
    return x && y && x->scheme == y->scheme && x->host == y->host && x->port == y->port;
}

}  // namespace vindel::business::service
