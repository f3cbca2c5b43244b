#include "app/control/util/Util.h"

#include <cctype>
#include <cstdlib>
#include <tuple>

namespace vindel::control::util {

std::shared_ptr<const Rectangle> Util::RECT(double x, double y, double width, double height) {
    // A memo of immutable values, not wiring: filled on demand, never emptied, one rectangle per
    // distinct set of four values for the whole run (the skins compare them by address).
    static std::map<std::tuple<double, double, double, double>, std::shared_ptr<const Rectangle>> rects;
    auto& slot = rects[{x, y, width, height}];
    if (!slot) slot = std::make_shared<const Rectangle>(Rectangle{x, y, width, height});
    return slot;
}

std::string Util::encodeURIComponent(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '~' || c == '*' || c == '\'' ||
            c == '(' || c == ')') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string Util::serializeURLParams(const std::vector<std::pair<std::string, std::string>>& params, bool encode) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += '&';
        out += key;
        out += '=';
        out += encode ? encodeURIComponent(value) : value;
    }
    return out;
}

bool Util::checkVersion(std::string_view version, int major, int minor, int rev) {
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        std::size_t dot = version.find('.', start);
        std::string part(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        bool numeric = !part.empty();
        for (char c : part) numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
        parts[i] = numeric ? std::atoi(part.c_str()) : 0;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    const auto [a, b, c] = parts;
    return a > major || (a == major && (b > minor || (b == minor && c >= rev)));
}

}  // namespace vindel::control::util
