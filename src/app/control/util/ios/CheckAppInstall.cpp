#include "app/control/util/ios/CheckAppInstall.h"

#include <memory>

#include "app/control/util/DeviceServices.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"

namespace vindel::control::util::ios {

namespace {

struct Probe : std::enable_shared_from_this<Probe> {
    CheckAppInstall::Callback result, fault;
    platform::events::Subscription deactivate;
    platform::runtime::EventLoop* loop = nullptr;
    platform::runtime::TimerId timer{};
    bool armed = false;
    bool done = false;
    std::shared_ptr<Probe> self;  // alive until the outcome

    // Ends the probe and hands back the outcome to run, so that the probe is inert before it runs.
    CheckAppInstall::Callback finish(bool installed) {
        if (done) return {};
        done = true;
        deactivate = {};
        if (armed && loop) loop->clearTimeout(timer);
        auto outcome = installed ? std::move(result) : std::move(fault);
        auto keep = std::move(self);  // released when the caller's frame ends
        (void)keep;
        return outcome;
    }
};

}  // namespace

void CheckAppInstall::start(const std::string& url, std::int64_t timeoutMs, Callback result, Callback fault,
                            std::vector<std::string> appSchemes) const {
    auto probe = std::make_shared<Probe>();
    probe->result = std::move(result);
    probe->fault = std::move(fault);
    probe->self = probe;
    std::weak_ptr<Probe> weak = probe;
    if (auto* loop = loop_) {
        probe->loop = loop;
        probe->timer = loop->setTimeout(timeoutMs, [weak] {
            if (auto p = weak.lock())
                if (auto outcome = p->finish(false)) outcome();
        });
        probe->armed = true;
    }
    if (auto* nativeStage = nativeStage_) {
        probe->deactivate = nativeStage->on(platform::runtime::NativeStageEvent::DEACTIVATE,
                                            [weak](platform::events::Event&) {
                                                if (auto p = weak.lock())
                                                    if (auto outcome = p->finish(true)) outcome();
                                            });
    }
    const bool opened = devices_ && devices_->openUrl && devices_->openUrl(url, appSchemes);
    if (!opened)
        if (auto outcome = probe->finish(false)) outcome();
}

}  // namespace vindel::control::util::ios
