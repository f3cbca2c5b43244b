#pragma once
// Whether another app is installed, found out by trying: open its URL and watch whether the system
// leaves the foreground before the time-out. Exactly one of result or fault is called, once. The
// probe keeps itself alive until its outcome; callers keep no reference.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::control::util::ios {

class CheckAppInstall {
public:
    using Callback = std::function<void()>;

    // Starts the probe. An immediate failure to open the URL calls fault before this returns (and an
    // error it raises reaches the caller).
    static void start(const std::string& url, std::int64_t timeoutMs, Callback result, Callback fault);

    // The runtime services the probe uses; Core sets them once (tests point them at their own).
    static inline platform::events::EventDispatcher* nativeStage = nullptr;  // its "deactivate"
    static inline platform::runtime::EventLoop* loop = nullptr;               // the one-shot timer
    static std::function<bool(std::string_view url)> openUrl;                 // false: could not open
};

}  // namespace vindel::control::util::ios
