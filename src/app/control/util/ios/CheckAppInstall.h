#pragma once
// Whether another app is installed, found out by trying: open its URL and watch whether the system
// leaves the foreground before the time-out. Exactly one of result or fault is called, once. The
// probe keeps itself alive until its outcome; callers keep no reference.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::control::util::ios {

class CheckAppInstall {
public:
    using Callback = std::function<void()>;

    // Starts the probe. An immediate failure to open the URL calls fault before this returns (and an
    // error it raises reaches the caller). `appSchemes`: the app schemes the opener may open.
    static void start(const std::string& url, std::int64_t timeoutMs, Callback result, Callback fault,
                      std::vector<std::string> appSchemes = {});

    // The runtime services the probe uses; Core sets them once (tests point them at their own).
    static inline platform::events::EventDispatcher* nativeStage = nullptr;  // its "deactivate"
    static inline platform::runtime::EventLoop* loop = nullptr;               // the one-shot timer
    // Opens the probed URL (by default through LaunchServices::openUrl); false when it could not.
    static std::function<bool(std::string_view url, const std::vector<std::string>& appSchemes)> openUrl;
};

}  // namespace vindel::control::util::ios
