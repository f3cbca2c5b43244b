#include "app/brevio/utils/LocaleManager.h"

#include <fstream>
#include <sstream>

#include "app/control/util/Trace.h"

namespace vindel::brevio::utils {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string unescapeLineBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

LocaleManager::LocaleManager(std::vector<std::string> localeChain) : localeChain_(std::move(localeChain)) {}

void LocaleManager::parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content) {
    Bundle& bundle = bundles_[locale][bundleName];
    bundle.clear();
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

    std::size_t lineNo = 0;
    while (!content.empty()) {
        std::size_t nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        content = nl == std::string_view::npos ? std::string_view() : content.substr(nl + 1);
        ++lineNo;

        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            std::string rest = trim(line);
            if (!rest.empty() && rest.front() != '#')
                control::util::trace("[LocaleManager]", bundleName, "line", lineNo, "has no '=' and is skipped");
            continue;
        }
        bundle[trim(line.substr(0, eq))] = trim(unescapeLineBreaks(line.substr(eq + 1)));
    }
}

bool LocaleManager::loadBundleFile(const std::filesystem::path& appDir, const std::string& locale,
                                   const std::string& bundleName) {
    std::filesystem::path path = appDir / "locale" / locale / (bundleName + ".txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        control::util::trace("[LocaleManager] cannot read", path.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    parseBundle(locale, bundleName, text.str());
    return true;
}

bool LocaleManager::hasBundle(const std::string& locale, const std::string& bundleName) const {
    auto l = bundles_.find(locale);
    return l != bundles_.end() && l->second.count(bundleName) != 0;
}

const std::string* LocaleManager::find(std::string_view bundleName, std::string_view key) const {
    for (const std::string& locale : localeChain_) {
        auto l = bundles_.find(locale);
        if (l == bundles_.end()) continue;
        auto b = l->second.find(bundleName);
        if (b == l->second.end()) continue;
        auto k = b->second.find(key);
        if (k != b->second.end()) return &k->second;
    }
    return nullptr;
}

std::string LocaleManager::getString(std::string_view bundleName, std::string_view resourceName) const {
    const std::string* text = find(bundleName, resourceName);
    return text ? *text : std::string();
}

std::string LocaleManager::getString(std::string_view bundleName, std::string_view resourceName,
                                     const std::vector<std::string>& parameters) const {
    return substitute(getString(bundleName, resourceName), parameters);
}

std::string LocaleManager::substitute(std::string text, const std::vector<std::string>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Scan forward past each replacement so a parameter holding "{i}" is not expanded again.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + parameters[i].size())) {
            text.replace(at, placeholder.size(), parameters[i]);
        }
    }
    return text;
}

}  // namespace vindel::brevio::utils
