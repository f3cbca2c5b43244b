/*
 * Each method wraps one curriculum operation of service::Connector in a lambda and hands it to the
 * inherited send, which supplies the connector. The methods return void, so the call handle that
 * the lambda yields goes to send and not to the caller. The class adds no state to its base.
 */
#pragma once
// The curriculum tree and contents of "Navigation", and its ping.

#include "app/business/delegate/AbstractDelegate.h"

namespace vindel::business::delegate {

class NavigationDelegate : public AbstractDelegate {
public:
    NavigationDelegate(service::Services& services, ServerPtr server, ServiceResponderPtr command = nullptr)
        : AbstractDelegate(services, std::move(server), std::move(command)) {}

    // The time is passed on unchanged; by the Connector contract 0 stands for the configured time,
    // so online() with no argument does not mean "no waiting".
    void online(int timeOutMs = 0) override {
        send([&](service::Connector& c) { return c.online(timeOutMs); });
    }
    // The lambda captures record by reference, here and in the methods below, so it may run only
    // while this call is still on the stack.
    void disciplines(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.disciplines(record); });
    }
    void levels(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.levels(record); });
    }
    void skills(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.skills(record); });
    }
    void modules(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.modules(record); });
    }
    void contents(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.contents(record); });
    }
    void ancestryByCode(In<service::vo::navigation::ParentNodeByNodeCodeRequestVO> record) {
        send([&](service::Connector& c) { return c.ancestryByCode(record); });
    }
    void ancestryById(In<service::vo::navigation::ParentNodeByNodeIdRequestVO> record) {
        send([&](service::Connector& c) { return c.ancestryById(record); });
    }
    void index(In<service::vo::navigation::NavigationRequestVO> record) {
        send([&](service::Connector& c) { return c.index(record); });
    }
    void contentURL(In<service::vo::navigation::ProtectedUrlRequestVO> record) {
        send([&](service::Connector& c) { return c.getContentURL(record); });
    }
    // Needs no record, so the lambda captures nothing; the connector's name for the operation is
    // offlineCache.
    void cacheOffline() {
        send([](service::Connector& c) { return c.offlineCache(); });
    }
    void indication(In<service::vo::navigation::IndicationRequestVO> record) {
        send([&](service::Connector& c) { return c.indication(record); });
    }
    void practices(In<service::vo::apps::academy::PracticeRequestVO> record) {
        send([&](service::Connector& c) { return c.practices(record); });
    }
};

}  // namespace vindel::business::delegate
