#include "app/business/service/Services.h"

#include "app/business/service/UrlParts.h"

#include "app/model/Constants.h"

namespace vindel::business::service {

Services::Services(HttpTransport transport) : transport_(transport) {}

void Services::setLegacyFactory(int mode, LegacyFactory factory) {
    if (mode == CACHE) cache_ = std::move(factory);
    else if (mode == OFFLINE) offline_ = std::move(factory);
}

bool Services::hasAddress(const ServerPtr& server) {
    if (model::Constants::DEMO == OFFLINE) return true;  // the cache database on this machine
    // A web address with a host: none chosen yet, or one of another kind, is nowhere to send to.
    const auto base = UrlParts::parse(server ? server->url() : model::Constants::ENDPOINT);
    return base && !base->host.empty() && (base->scheme == "http" || base->scheme == "https");
}

ConnectorPtr Services::service(const ServerPtr& server) {
    if (!hasAddress(server)) return nullptr;  // no request is made without an endpoint
    const std::string& endpoint = model::Constants::ENDPOINT;
    const bool stale = !current_ || endpoint != endpoint_ || (currentHttp_ && currentHttp_->server() != server);
    if (!stale) return current_;

    endpoint_ = endpoint;
    switch (model::Constants::DEMO) {
        case ONLINE: {
            auto http = std::make_shared<HTTPService>(HTTP_DESTINATION, endpoint, server, transport_);
            currentHttp_ = http;
            current_ = http;
            ++builds_;
            break;
        }
        case CACHE:
        case OFFLINE: {
            const auto& factory = model::Constants::DEMO == CACHE ? cache_ : offline_;
            if (!factory) break;
            if (auto made = factory(model::Constants::DEMO == CACHE ? endpoint + "/Gateway.aspx" : endpoint)) {
                current_ = std::move(made);
                currentHttp_.reset();
                ++builds_;
            }
            break;
        }
        default:
            break;  // an unknown mode builds nothing; the previous connector (or none) stays
    }
    return current_;
}

ConnectorPtr Services::service(const ServerPtr& server, std::string requestId) {
    ConnectorPtr connector = service(server);
    if (connector && connector == currentHttp_) return currentHttp_->forRequest(std::move(requestId));
    return connector;
}

}  // namespace vindel::business::service
