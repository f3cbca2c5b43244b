#pragma once
// Key=value text bundles by locale and bundle name, looked up along an ordered locale chain,
// with "{0}", "{1}", ... placeholders filled at lookup. A missing key gives the empty text.
//
// Bundle format: UTF-8 (optional byte-order mark), LF-separated lines; a line holding "=" is an
// entry (key before the first "=", value after it), the two characters \n in a value become a
// line break, then key and value are trimmed. Lines without "=" (the "#pt_BR" head, section lines,
// blanks) are skipped; a later duplicate key replaces the earlier value. Unlike the older reader,
// a value keeps any further "=" (a URL with a query string stays whole).
//
// Bundle files ("<app dir>/locale/<locale>/<bundle>.txt") can also be loaded through a queue:
// one file at a time, read without blocking on the loop, each entry told of its success, the
// next one started 1 ms after the previous has reported. A completion never runs inside the call
// that queued it. A file that is not UTF-8 fails from its first bad line on (the lines before it
// stay in the bundle, since parsing replaces the bundle first).

#include <cstdint>
#include <filesystem>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/WeakRef.h"

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::brevio::utils {

class LocaleManager : public platform::events::Weakable {
public:
    using BundleComplete = std::function<void(const std::string& locale, const std::string& bundleName, bool success)>;
    using RequiredComplete = std::function<void(bool allSucceeded)>;
    struct BundleRef {
        std::string locale;
        std::string bundleName;
    };

    explicit LocaleManager(std::vector<std::string> localeChain = {});
    ~LocaleManager();
    LocaleManager(const LocaleManager&) = delete;
    LocaleManager& operator=(const LocaleManager&) = delete;

    const std::vector<std::string>& localeChain() const { return localeChain_; }
    void setLocaleChain(std::vector<std::string> chain) { localeChain_ = std::move(chain); }

    // Replaces the bundle whole; the locale's other bundles stay. With strictUtf8 (the loading
    // queue), the first line that is not UTF-8 ends the bundle and the answer is false.
    bool parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                     bool strictUtf8 = false);
    // Reads "<dir>/locale/<locale>/<bundle>.txt" and parses it. False (bundle unchanged) when unreadable.
    bool loadBundleFile(const std::filesystem::path& appDir, const std::string& locale, const std::string& bundleName);

    std::string getString(std::string_view bundleName, std::string_view resourceName) const;
    std::string getString(std::string_view bundleName, std::string_view resourceName,
                          const std::vector<std::string>& parameters) const;

    bool hasBundle(const std::string& locale, const std::string& bundleName) const;

    // ---- Loading queue -------------------------------------------------------------------------
    // The loop and app dir the queue uses; the queue needs the loop. Unset, the app dir is the
    // runtime's.
    void setLoadingContext(platform::runtime::EventLoop* loop, std::filesystem::path appDir);
    // Queues the file of the bundle; onComplete(locale, bundleName, success) once it has loaded
    // (a bundle already held counts as loaded without reading).
    void addBundle(std::string locale, std::string bundleName, BundleComplete onComplete = {});
    // Queues the group ahead of every waiting entry (a load being read finishes first), in the
    // order given; onRequiredComplete(all succeeded) once the last of them has reported.
    void addRequiredBundles(std::vector<BundleRef> bundles, RequiredComplete onRequiredComplete = {});
    // False from addRequiredBundles until a group has loaded with no failure (and none is pending).
    bool requiredBundlesReady() const { return requiredBundlesReady_; }
    std::size_t queuedLoads() const { return queue_.size(); }

    // Traces of the loading steps and of lookups that find nothing; off.
    void setDiagnostics(bool on) { diagnostics_ = on; }
    bool diagnostics() const { return diagnostics_; }

    // "{i}" -> parameters[i], every occurrence, for i < parameters.size().
    static std::string substitute(std::string text, const std::vector<std::string>& parameters);

private:
    using Bundle = std::map<std::string, std::string, std::less<>>;
    struct Group;
    struct Entry {
        std::string locale;
        std::string bundleName;
        BundleComplete onComplete;
        std::shared_ptr<Group> group;  // set for the entries of addRequiredBundles
    };

    const std::string* find(std::string_view bundleName, std::string_view key) const;
    // Parses into the (already emptied) bundle; with strictUtf8, stops at the first line that is
    // not UTF-8 and answers false.
    static bool parseLines(Bundle& bundle, std::string_view bundleName, std::string_view content, bool strictUtf8);

    platform::runtime::EventLoop& loop() const;
    std::filesystem::path appDir() const;
    std::filesystem::path bundlePath(const std::string& locale, const std::string& bundleName) const;
    void loadNext();
    void report(bool success);
    void scheduleNext();
    void diagnose(const std::string& line) const;

    std::vector<std::string> localeChain_;
    std::map<std::string, std::map<std::string, Bundle, std::less<>>, std::less<>> bundles_;

    std::deque<Entry> queue_;          // the first entry is the load in progress (when inProgress_)
    bool inProgress_ = false;
    std::uint64_t nextStart_ = 0;      // the scheduled start of the next load (a loop timer), 0 when none
    bool requiredBundlesReady_ = true;
    int pendingGroups_ = 0;
    bool diagnostics_ = false;
    platform::runtime::EventLoop* loop_ = nullptr;
    std::optional<std::filesystem::path> appDir_;
};

}  // namespace vindel::brevio::utils
