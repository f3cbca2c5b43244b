#pragma once
// Whether another app is installed, found out by trying: open its URL and watch whether the system
// leaves the foreground before the time-out. Exactly one of result or fault is called, once. A
// probe keeps itself alive until its outcome; callers keep no reference. One instance, a bean made
// by Main with the window's native stage, the loop and the device's services, starts the probes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::control::util { struct DeviceServices; }

namespace vindel::control::util::ios {

class CheckAppInstall {
public:
    using Callback = std::function<void()>;

    // `nativeStage`: its "deactivate" means the other app came up (null: never heard);
    // `loop`: the one-shot timer (null: no time-out); `devices`: the opener of the probed URL.
    CheckAppInstall(platform::events::EventDispatcher* nativeStage, platform::runtime::EventLoop* loop,
                    std::shared_ptr<const DeviceServices> devices)
        : nativeStage_(nativeStage), loop_(loop), devices_(std::move(devices)) {}

    // Starts a probe. An immediate failure to open the URL calls fault before this returns (and an
    // error it raises reaches the caller). `appSchemes`: the app schemes the opener may open.
    void start(const std::string& url, std::int64_t timeoutMs, Callback result, Callback fault,
               std::vector<std::string> appSchemes = {}) const;

private:
    platform::events::EventDispatcher* nativeStage_;
    platform::runtime::EventLoop* loop_;
    std::shared_ptr<const DeviceServices> devices_;
};

}  // namespace vindel::control::util::ios
