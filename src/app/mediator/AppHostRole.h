#pragma once
// The base of the app host's roles (see AppHost.h): the host's operations under their own names,
// and every callback a role hands out (a service answer, the busy overlay's end, an alert's close)
// held by the role's life. The host owns its roles, so a role never outlives it.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/mediator/AppHost.h"

namespace vindel::mediator {

class AppHostRole : public platform::events::Weakable {
public:
    explicit AppHostRole(AppHost& host) : host_(host) {}
    AppHostRole(const AppHostRole&) = delete;
    AppHostRole& operator=(const AppHostRole&) = delete;

protected:
    const std::shared_ptr<model::Model>& model() const { return host_.appModel(); }
    platform::ioc::EventMap& listeners() { return host_.listeners(); }
    brevio::core::BrevioControl* mainApp() const { return host_.mainApp(); }
    brevio::core::BrevioControl* topApp() const { return host_.topApp(); }
    std::string text(const std::string& key) const { return host_.text(key); }
    void send(platform::events::Event& request) { host_.send(request); }

    void lock() { host_.lock(); }
    void unlock() { host_.unlock(); }
    void showBusy() { host_.showBusy(); }
    void removeBusy(std::function<void()> handler = {}) {
        host_.removeBusy(handler ? platform::events::whileAlive(*this, std::move(handler)) : std::function<void()>());
    }
    bool busy() const { return host_.busy(); }

    void raiseLater(std::function<void()> thrower) { host_.raiseLater(std::move(thrower)); }
    void raiseAfterBusy(std::function<void()> thrower) { host_.raiseAfterBusy(std::move(thrower)); }
    void onDefaultRequestFault(const business::service::ServiceFault& fault) { host_.onDefaultRequestFault(fault); }
    // The callback of an alert that closes the frame.
    std::function<void()> closeOnAlert() {
        return platform::events::whileAlive(*this, [this] { host_.closeApp(); });
    }

    template <class T>
    business::service::ServiceResponderPtr guarded(std::function<void(const std::shared_ptr<T>&)> result,
                                                   std::function<void(const business::service::ServiceFault&)> fault) {
        return responderWhileAlive<T>(*this, std::move(result), std::move(fault));
    }

    AppHost& host_;
};

}  // namespace vindel::mediator
