#pragma once
// The analytics service the app's tracker talks to on the desktop: hits go over HTTP to the
// collection address set by "analytics_url" in config.xml. The shipped file leaves it empty, and
// an empty address keeps the tracker silent, so nothing leaves the machine unless a deployment
// names a collector. Each install keeps one random client id in its storage directory.
//
// Call install() before the Tracker instance is first built (ObjectProvider builds it); it does
// nothing when a service was configured already (tests record hits instead). It gives the tracker
// the loop's clock, with or without a service.

#include <filesystem>
#include <memory>
#include <string>

namespace vindel::platform::analytics { class HttpAnalyticsBackend; }
namespace vindel::platform::http { class HttpClient; }
namespace vindel::platform::runtime { class Clock; class EventLoop; }

namespace vindel::tracker {

class AnalyticsService {
public:
    static constexpr const char* URL_ELEMENT = "analytics_url";           // in config.xml
    static constexpr const char* CLIENT_ID_FILE = "analytics-client-id";  // in the storage directory

    // The collection address of config.xml, blanks trimmed; empty when absent.
    static std::string collectionUrl(const std::filesystem::path& configXml);
    // The install's client id: read from the storage directory, or made (a random version-4 UUID)
    // and saved there when missing or unreadable. A save that fails still answers the new id.
    static std::string clientId(const std::filesystem::path& storageDir);

    // Hands the tracker an HTTP service when config.xml of appDir names a collector and no service
    // is set; the client id lives in the stores' storage directory. Answers the service (keep it
    // while the loop and the client live), or null.
    static std::shared_ptr<platform::analytics::HttpAnalyticsBackend> install(platform::runtime::EventLoop& loop,
                                                                              platform::http::HttpClient& client,
                                                                              const std::filesystem::path& appDir);
    // Takes a service that install() set away from the tracker again (its instance goes too).
    static void uninstall(const std::shared_ptr<platform::analytics::HttpAnalyticsBackend>& service);
};

}  // namespace vindel::tracker
