/*
 * Decides at start whether the tracker gets an HTTP service, and builds it from an address in the
 * config file and a stored client id. install first gives the tracker the clock alone and adds the
 * service only once the address and the storage directory are known. Each early exit therefore
 * leaves a tracker that has a clock but no service. uninstall undoes a successful install.
 */
#include "app/tracker/AnalyticsService.h"

#include <cctype>
#include <stdexcept>

#include "app/base/Trace.h"
#include "app/model/ConfigFile.h"
#include "app/settings/StoreFiles.h"
#include "app/tracker/Tracker.h"
#include "platform/analytics/HttpAnalyticsBackend.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Random.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Files.h"

namespace vindel::tracker {

using control::util::trace;
using platform::runtime::Files;

namespace {

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Checks only the shape: 36 characters, dashes at four fixed places, hex digits of either case
// elsewhere. The version digit is not checked, so a stored id of another UUID version is kept.
bool isUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string newUuid() {
    auto bytes = platform::crypto::randomBytes(16);
    // Only the top bits change: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in the next step.
    // The other 122 bits stay random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string hex = platform::crypto::toHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

std::string AnalyticsService::collectionUrl(const std::filesystem::path& configXml) {
    return trimmed(model::ConfigFile::readElement(URL_ELEMENT, configXml).value_or(""));
}

std::string AnalyticsService::clientId(const std::filesystem::path& storageDir) {
    const auto file = storageDir / CLIENT_ID_FILE;
    if (auto stored = Files::readText(file)) {
        // Trimming removes the newline written after the id below. With it the text would have 37
        // characters, fail isUuid and be replaced at every start.
        std::string id = trimmed(stored.value());
        if (isUuid(id)) return id;
    }
    std::string id = newUuid();
    if (auto saved = Files::write(file, id + "\n"); !saved) trace("AnalyticsService: cannot keep the client id:", saved.error());
    return id;
}

std::shared_ptr<platform::analytics::HttpAnalyticsBackend> AnalyticsService::install(
    platform::runtime::EventLoop& loop, platform::http::HttpClient& client, const std::filesystem::path& appDir) {
    if (Tracker::isConfigured()) return nullptr;
    Tracker::configure(nullptr, &loop.clock());  // the loop times the events, sent or not
    std::string url = collectionUrl(appDir / std::string(model::ConfigFile::FILE_NAME));
    if (url.empty()) return nullptr;
    std::filesystem::path storageDir;
    try {
        // Finding the directory may throw. Catching it here costs only the analytics and lets the
        // app's start go on.
        storageDir = settings::StoreDirectories::runtime().storage;
    } catch (const std::runtime_error& e) {
        trace("AnalyticsService: no storage directory, analytics stay off:", e.what());
        return nullptr;
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    platform::analytics::HttpAnalyticsSettings settings;
    settings.collectionUrl = url;
    settings.clientId = clientId(storageDir);
    auto service = std::make_shared<platform::analytics::HttpAnalyticsBackend>(loop, client, std::move(settings));
    // Replaces the clock-only setup made above, now with the service and the same clock.
    Tracker::configure(service, &loop.clock());
    return service;
}

void AnalyticsService::uninstall(const std::shared_ptr<platform::analytics::HttpAnalyticsBackend>& service) {
    // Acts only while the tracker still uses this very service, so one configured by someone else
    // in the meantime stays in place. A null from install is accepted and ignored.
    if (!service || !Tracker::isConfiguredWith(service.get())) return;
    Tracker::resetInstance();
    Tracker::configure(nullptr, nullptr);
}

}  // namespace vindel::tracker
