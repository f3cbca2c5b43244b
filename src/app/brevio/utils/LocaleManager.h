#pragma once
// Key=value text bundles by locale and bundle name, looked up along an ordered locale chain,
// with "{0}", "{1}", ... placeholders filled at lookup. A missing key gives the empty text.
//
// Bundle format: UTF-8 (optional byte-order mark), LF-separated lines; a line holding "=" is an
// entry (key before the first "=", value after it), the two characters \n in a value become a
// line break, then key and value are trimmed. Lines without "=" (the "#pt_BR" head, section lines,
// blanks) are skipped; a later duplicate key replaces the earlier value. Unlike the older reader,
// a value keeps any further "=" (a URL with a query string stays whole).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::brevio::utils {

class LocaleManager {
public:
    explicit LocaleManager(std::vector<std::string> localeChain = {});

    const std::vector<std::string>& localeChain() const { return localeChain_; }
    void setLocaleChain(std::vector<std::string> chain) { localeChain_ = std::move(chain); }

    // Replaces the bundle whole; the locale's other bundles stay.
    void parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content);
    // Reads "<dir>/locale/<locale>/<bundle>.txt" and parses it. False (bundle unchanged) when unreadable.
    bool loadBundleFile(const std::filesystem::path& appDir, const std::string& locale, const std::string& bundleName);

    std::string getString(std::string_view bundleName, std::string_view resourceName) const;
    std::string getString(std::string_view bundleName, std::string_view resourceName,
                          const std::vector<std::string>& parameters) const;

    bool hasBundle(const std::string& locale, const std::string& bundleName) const;

    // "{i}" -> parameters[i], every occurrence, for i < parameters.size().
    static std::string substitute(std::string text, const std::vector<std::string>& parameters);

private:
    using Bundle = std::map<std::string, std::string, std::less<>>;
    const std::string* find(std::string_view bundleName, std::string_view key) const;

    std::vector<std::string> localeChain_;
    std::map<std::string, std::map<std::string, Bundle, std::less<>>, std::less<>> bundles_;
};

}  // namespace vindel::brevio::utils
