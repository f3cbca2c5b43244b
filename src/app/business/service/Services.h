#pragma once
// The connector factory: one current connector, chosen by the configured demo mode and rebuilt
// when the endpoint changes or (HTTP) when another service is asked for.
//
// A replaced connector is only dropped by Services; the calls it started keep their own state and
// are still answered.

#include <functional>
#include <memory>
#include <string>

#include "app/business/service/Connector.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/ServerVO.h"

namespace vindel::business::service {

class Services {
public:
    static constexpr int ONLINE = 0;   // HTTP/JSON
    static constexpr int CACHE = 1;    // remoting gateway with the cache database
    static constexpr int OFFLINE = 2;  // cache database only
    static inline const std::string HTTP_DESTINATION = "http";
    static inline const std::string GATEWAY_DESTINATION = "fluorine";

    // Builds a legacy connector for the current ENDPOINT (modes CACHE and OFFLINE).
    using LegacyFactory = std::function<ConnectorPtr(const std::string& endpoint)>;

    explicit Services(HttpTransport transport);

    // The connector for a call to `server`; null when the demo mode builds none, or when the call
    // would have no address (no endpoint chosen and no host of the service's own).
    ConnectorPtr service(const ServerPtr& server);
    // The connector for one request to `server` whose id is `requestId`: the HTTP kind sends it as
    // the request's "GUID" header; the other kinds carry no id and are the current connector.
    ConnectorPtr service(const ServerPtr& server, std::string requestId);

    // A call to `server` has somewhere to go: its own host or the chosen endpoint, as an http(s)
    // address with a host (the cache database of mode OFFLINE needs neither).
    static bool hasAddress(const ServerPtr& server);

    // The legacy kinds live elsewhere; without a factory their mode builds nothing.
    void setLegacyFactory(int mode, LegacyFactory factory);

    const ConnectorPtr& current() const { return current_; }
    const HttpTransport& transport() const { return transport_; }
    int buildCount() const { return builds_; }  // connectors built so far

private:
    HttpTransport transport_;
    ConnectorPtr current_;
    std::shared_ptr<HTTPService> currentHttp_;  // current_ when it is the HTTP kind
    std::string endpoint_;
    LegacyFactory cache_;
    LegacyFactory offline_;
    int builds_ = 0;
};

}  // namespace vindel::business::service
