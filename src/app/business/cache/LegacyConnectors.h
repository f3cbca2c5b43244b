#pragma once
// Hands the connector factory its two legacy kinds: demo mode 1 records what the gateway answers
// (ServiceDB on destination "fluorine" at the endpoint followed by "/Gateway.aspx"), demo mode 2
// replays it from the cache database (LocalDB). Each build registers the storage aliases of the
// answers first, and opens its own connection to "cache.sqlite" in the storage directory (copied
// from the install directory when missing there).

namespace vindel::business::service { class Services; }
namespace vindel::platform::http { class HttpClient; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::business::cache {

// `client` and `loop` must outlive `services`.
void installLegacyConnectors(service::Services& services, platform::http::HttpClient& client,
                             platform::runtime::EventLoop& loop);

}  // namespace vindel::business::cache
