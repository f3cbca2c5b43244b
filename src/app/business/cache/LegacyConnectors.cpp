#include "app/business/cache/LegacyConnectors.h"

#include "app/business/cache/DBC.h"
#include "app/business/cache/LocalDB.h"
#include "app/business/cache/ServiceDB.h"
#include "app/business/service/Services.h"

namespace vindel::business::cache {

namespace {
void registerAliases() {
    registerRemotingValueAlias();
    registerCacheAliases();
}
}  // namespace

void installLegacyConnectors(service::Services& services, platform::http::HttpClient& client,
                             platform::runtime::EventLoop& loop) {
    using service::Services;
    services.setLegacyFactory(Services::CACHE, [&client](const std::string& gateway) -> service::ConnectorPtr {
        registerAliases();
        return std::make_shared<ServiceDB>(client, Services::GATEWAY_DESTINATION, gateway);
    });
    services.setLegacyFactory(Services::OFFLINE, [&loop](const std::string&) -> service::ConnectorPtr {
        registerAliases();
        return std::make_shared<LocalDB>(loop);
    });
}

}  // namespace vindel::business::cache
