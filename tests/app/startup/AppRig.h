#pragma once
// The whole app, headless, on a manual clock: Core and Main started from a copy of the built app
// dir whose config points every endpoint at a loopback server, with the stores in a temp dir and
// analytics recorded. start() turns the loop until the login screen is up.

#include "AppResources.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "TempDir.h"
#include "app/Core.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Window.h"

namespace vindel::view::popups { class MessagePopup; }
namespace vindel::platform::display { class Stage; }

namespace vindel::startuptest {

class AppRig {
public:
    struct Options {
        bool recordAnalytics = true;  // false: the app configures its own analytics service
        std::function<std::string(const std::string&)> editConfig;  // after the loopback rewrite
        std::optional<platform::runtime::WindowOptions> window;      // a real window on the rig's loop
        std::optional<platform::runtime::Capabilities> capabilities;
        bool renderFrames = true;  // false: frames run the clock and draw nothing (long waits)
    };
    AppRig() : AppRig(Options{}) {}
    explicit AppRig(Options options);
    ~AppRig();

    // Turns the loop until "init_views" has run; false when it did not within two minutes of loop time.
    bool start();
    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    // Turns the loop (16 ms a turn) until pred() holds, for at most timeoutMs of loop time.
    bool runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs = 10000) {
        return loop.runUntil(pred, timeoutMs, 16);
    }

    platform::display::Stage& stage();
    // The message popups (alerts, confirmations, link popups) hosted on the popup layer, bottom first.
    std::vector<view::popups::MessagePopup*> messagePopups();
    void closeAllPopups();  // takes every box off the popup layer at once
    template <class T>
    std::vector<T*> popupsOf() {
        std::vector<T*> out;
        for (auto* p : messagePopups())
            if (auto* t = dynamic_cast<T*>(p)) out.push_back(t);
        return out;
    }
    std::vector<platform::analytics::RecordedAnalyticsCall> analyticsOf(platform::analytics::RecordedAnalyticsCall::Kind kind) const {
        return analytics->callsOf(kind);
    }

    testsupport::TempDir tmp;
    testsupport::LoopbackHttpServer server;  // every endpoint of the config
    std::shared_ptr<platform::analytics::RecordingAnalyticsBackend> analytics =
        std::make_shared<platform::analytics::RecordingAnalyticsBackend>();
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::unique_ptr<platform::runtime::Window> window;  // only when the options asked for one
    std::unique_ptr<Core> core;

private:
    std::optional<apptest::TestAppDir> testAppDir_;
};

}  // namespace vindel::startuptest
