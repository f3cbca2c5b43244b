/*
 * Holds texts by locale and bundle, parsed from "key=value" lines, and looks them up along the
 * locale chain. Bundles come in directly through parseBundle() and loadBundleFile(), or one at a
 * time through a queue: addBundle() appends, addRequiredBundles() inserts ahead of waiting
 * entries, loadNext() handles the front entry, and report() removes it, schedules the next start
 * and tells the callers. queue_, inProgress_ and nextStart_ together keep a single load running.
 * The queue needs the loop from setLoadingContext(); lookups and direct loading do not.
 */
#include "app/brevio/utils/LocaleManager.h"

#include <cassert>
#include <fstream>
#include <sstream>

#include "app/base/Trace.h"
#include "platform/events/LifeGuard.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"

namespace vindel::brevio::utils {

namespace {

// Counting '\r' as space lets trim() remove what a CRLF line ending leaves behind.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// Turns a backslash followed by 'n' into one line feed. Other backslashes stay, including one at
// the very end, and a doubled backslash is no escape: two backslashes and an 'n' give a backslash
// and a line feed.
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

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned int min = 0, code = 0;
        if (c < 0x80) { ++i; continue; }
        // min is the smallest code point that needs this length. Bytes C3 A9 give (0x03 << 6) |
        // 0x29 = 0xE9, which is above 0x80 and accepted.
        if ((c & 0xE0) == 0xC0) { extra = 1; min = 0x80; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; min = 0x800; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; min = 0x10000; code = c & 0x07; }
        else return false;
        // The sequence would run past the end of the text.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3F);
        }
        // Bytes C0 80 decode to 0, below the minimum of 0x80, and are refused as overlong.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

LocaleManager::LocaleManager(std::vector<std::string> localeChain) : localeChain_(std::move(localeChain)) {}

LocaleManager::~LocaleManager() {
    // Zero means that no start is scheduled. If one is, the loop must still exist here.
    if (nextStart_ && loop_) loop_->clearTimeout(nextStart_);
}

bool LocaleManager::parseBundle(const std::string& locale, const std::string& bundleName, std::string_view content,
                                bool strictUtf8) {
    // Creates the bundle if needed and replaces its texts instead of merging. Lines read before a
    // parse failure stay in it.
    Bundle& bundle = bundles_[locale][bundleName];
    bundle.clear();
    return parseLines(bundle, bundleName, content, strictUtf8);
}

bool LocaleManager::parseLines(Bundle& bundle, std::string_view bundleName, std::string_view content, bool strictUtf8) {
    // A byte order mark left in place would become part of the first key.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

    std::size_t lineNo = 0;
    while (!content.empty()) {
        std::size_t nl = content.find('\n');
        std::string_view line = content.substr(0, nl);
        // The last line may lack a line feed; the remainder is then set to empty, which ends the
        // loop.
        content = nl == std::string_view::npos ? std::string_view() : content.substr(nl + 1);
        ++lineNo;
        if (strictUtf8 && !isUtf8(line)) {
            control::util::trace("[LocaleManager]", bundleName, "line", lineNo, "is not UTF-8; the rest is not read");
            return false;
        }

        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            std::string rest = trim(line);
            // Blank lines and '#' lines without '=' are passed over silently.
            if (!rest.empty() && rest.front() != '#')
                control::util::trace("[LocaleManager]", bundleName, "line", lineNo, "has no '=' and is skipped");
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and text "b=c". The text is
        // trimmed after unescaping, so an escaped line break at either end goes too. A repeated
        // key keeps its last text.
        bundle[trim(line.substr(0, eq))] = trim(unescapeLineBreaks(line.substr(eq + 1)));
    }
    return true;
}

// Reads immediately, without the queue and without its loop, from the appDir passed in rather than
// the one in the loading context. True means the file could be opened; the parse result is not
// passed on.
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

// The fallback works per key: with the chain "fr", "en", a key missing from the French bundle is
// taken from the English one. The pointer leads into the stored bundle, so parsing that bundle
// again invalidates it.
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
    // Tested here as well as in diagnose() so the message is not built when diagnostics are off.
    // The caller gets an empty string, the same as for a key whose text is empty.
    if (!text && diagnostics_)
        diagnose("no text for " + std::string(bundleName) + "/" + std::string(resourceName));
    return text ? *text : std::string();
}

std::string LocaleManager::getString(std::string_view bundleName, std::string_view resourceName,
                                     const std::vector<std::string>& parameters) const {
    return substitute(getString(bundleName, resourceName), parameters);
}

// Replaces each occurrence of a placeholder. One without a parameter stays as it is: "{0} of {2}"
// with "3" and "10" gives "3 of {2}".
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

// ---- Loading queue ------------------------------------------------------------------------------

struct LocaleManager::Group {
    // Entries of the group not yet reported.
    int remaining = 0;
    // Set by one failed entry and kept; the group's other entries are still loaded.
    bool failed = false;
    RequiredComplete onComplete;
};

void LocaleManager::setLoadingContext(platform::runtime::EventLoop* loop, std::filesystem::path appDir) {
    loop_ = loop;
    appDir_ = std::move(appDir);
}

platform::runtime::EventLoop& LocaleManager::loop() const {
    assert(loop_ && "the loading queue runs on the loop setLoadingContext gave");
    return *loop_;
}

std::filesystem::path LocaleManager::appDir() const {
    return appDir_ ? *appDir_ : platform::runtime::Files::applicationDirectory();
}

std::filesystem::path LocaleManager::bundlePath(const std::string& locale, const std::string& bundleName) const {
    return appDir() / "locale" / locale / (bundleName + ".txt");
}

void LocaleManager::diagnose(const std::string& line) const {
    if (diagnostics_) control::util::trace("[LocaleManager]", line);
}

void LocaleManager::addBundle(std::string locale, std::string bundleName, BundleComplete onComplete) {
    // A queue that holds entries has one in progress or a start scheduled, so only an entry added
    // to an empty queue starts loading here.
    const bool wasEmpty = queue_.empty();
    diagnose("queued " + locale + "/" + bundleName);
    queue_.push_back(Entry{std::move(locale), std::move(bundleName), std::move(onComplete), nullptr});
    if (wasEmpty) loadNext();
}

void LocaleManager::addRequiredBundles(std::vector<BundleRef> bundles, RequiredComplete onRequiredComplete) {
    // Stays false while a group is pending, even if an earlier group had made it true.
    requiredBundlesReady_ = false;
    if (bundles.empty()) {
        // Nothing to wait for: the group is done, on a later turn like any other.
        if (pendingGroups_ == 0) requiredBundlesReady_ = true;
        if (onRequiredComplete)
            loop().defer(whileAlive(*this, [done = std::move(onRequiredComplete)] { done(true); }));
        return;
    }
    // Shared by the group's entries, so it lives until the last of them has been reported.
    auto group = std::make_shared<Group>();
    group->remaining = static_cast<int>(bundles.size());
    group->onComplete = std::move(onRequiredComplete);
    ++pendingGroups_;

    const bool wasEmpty = queue_.empty();
    // The front entry must keep its place while it loads, because report() takes the front as the
    // entry that finished.
    auto at = queue_.begin() + (inProgress_ ? 1 : 0);
    for (auto& b : bundles) {
        diagnose("queued (required) " + b.locale + "/" + b.bundleName);
        // Stepping past each inserted entry keeps the caller's order: with A loading and B
        // waiting, adding X and Y gives A, X, Y, B. A later group is placed ahead of X in the same
        // way.
        at = queue_.insert(at, Entry{std::move(b.locale), std::move(b.bundleName), {}, group}) + 1;
    }
    if (wasEmpty) loadNext();
}

void LocaleManager::loadNext() {
    // A direct call replaces the scheduled start, so the two cannot both fire.
    if (nextStart_) {
        loop().clearTimeout(nextStart_);
        nextStart_ = 0;
    }
    if (queue_.empty() || inProgress_) return;
    // Stays set until report(), also on the paths that need no reading.
    inProgress_ = true;
    const Entry& entry = queue_.front();
    if (hasBundle(entry.locale, entry.bundleName)) {
        diagnose("already held " + entry.locale + "/" + entry.bundleName);
        // The answer is known already but is given on a later turn, so addBundle() returns before
        // its completion runs. Queuing the same bundle twice thus reads it once if the first parse
        // went through.
        loop().defer(whileAlive(*this, [this] { report(true); }));
        return;
    }
    const std::filesystem::path path = bundlePath(entry.locale, entry.bundleName);
    if (!platform::runtime::Files::exists(path)) {
        diagnose("no file " + path.string());
        loop().defer(whileAlive(*this, [this] { report(false); }));
        return;
    }
    diagnose("reading " + path.string());
    platform::runtime::Files::readTextAsync(
        loop(), path, whileAlive(*this, [this, path](platform::runtime::Result<std::string> text) {
            if (!text) {
                diagnose("cannot read " + path.string() + ": " + text.error());
                report(false);
                return;
            }
            // Looked up again because entries may have been inserted during the read; the front is
            // still the one being loaded.
            const Entry& current = queue_.front();
            const bool parsed = parseBundle(current.locale, current.bundleName, text.value(), true);
            diagnose((parsed ? "parsed " : "parse failed ") + path.string());
            report(parsed);
        }));
}

void LocaleManager::report(bool success) {
    // Moved out and removed before the callbacks run, so a completion can add bundles to a queue
    // that no longer holds the finished entry.
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    inProgress_ = false;
    // The next start is set first, so a completion that throws does not stall the queue.
    scheduleNext();
    if (entry.onComplete) entry.onComplete(entry.locale, entry.bundleName, success);
    if (auto group = entry.group) {
        if (!success) group->failed = true;
        // A group of three counts 2, 1, 0, and its completion runs once, at 0, whether or not
        // entries failed.
        if (--group->remaining > 0) return;
        --pendingGroups_;
        // Set before the group's completion, which therefore already sees the new value.
        if (pendingGroups_ == 0 && !group->failed) requiredBundlesReady_ = true;
        if (group->onComplete) group->onComplete(!group->failed);
    }
}

void LocaleManager::scheduleNext() {
    if (queue_.empty()) return;
    nextStart_ = loop().setTimeout(1, whileAlive(*this, [this] {
        // Cleared first, so loadNext() does not try to cancel the timer that is firing.
        nextStart_ = 0;
        loadNext();
    }));
}

}  // namespace vindel::brevio::utils
