// The app's start as Entry.cpp does it (offscreen window, Core), run by bench_startup: a program of
// its own, so that it loads what the app loads and nothing of the bench's (the school server's
// client, the test support). Exits at the first login frame after the pupil's login has been shown.
//   bench_startup_child        (prints its figures on one line; BENCH_SPAWN_NS is the parent's clock)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "StageTaps.h"
#include "app/Core.h"
#include "app/Main.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/MainLoadingPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Window.h"
#include "../BenchSupport.h"

using WallClock = std::chrono::steady_clock;

namespace {

using vindel::bench::statusKb;

template <class T>
T* findChild(const vindel::platform::display::DisplayObjectContainer& parent) {
    for (std::size_t i = 0; i < parent.numChildren(); ++i)
        if (auto* t = dynamic_cast<T*>(parent.childAt(i))) return t;
    return nullptr;
}

// Types the school server's pupil into the login screen and taps the button; true once the menu
// has taken over and been shown for 2 s.
bool logInAndShowMenu(vindel::Core& core, vindel::platform::runtime::EventLoop& loop) {
    using namespace vindel;
    auto& stage = core.engine()->stage();
    auto runUntil = [&](const std::function<bool()>& done, int seconds) { return bench::runLoopUntil(loop, done, seconds); };
    // The login view may come a few frames after the first login frame: look for it on every turn.
    view::Login* login = nullptr;
    if (!runUntil(
            [&] {
                login = findChild<view::Login>(*core.root());
                return login && login->touchable() && login->btLogin && login->btLogin->isEnabled();
            },
            30)) {
        std::fprintf(stderr, "bench child: the login screen %s\n", login ? "never took input" : "never came");
        return false;
    }
    auto type = [&](platform::controls::TextInput& input, const std::string& text) {
        loop.atBoundary([&] { apptest::tapCentreOf(stage, input); });
        loop.atBoundary([&] { platform::controls::FocusManager::forStage(stage).handleTextInput(text); });
    };
    // A tap while the screen is still coming in may miss a field, as a person's would: type again.
    const bool typed = runUntil(
        [&] {
            for (auto [input, text] : {std::pair{login->inputUser, "ana"}, std::pair{login->inputPass, "ana123"}})
                if (input->text() != text) {
                    input->setText("");
                    type(*input, text);
                }
            return login->inputUser->text() == "ana" && login->inputPass->text() == "ana123";
        },
        10);
    if (!typed) {
        std::fprintf(stderr, "bench child: the login fields never took the text\n");
        return false;
    }
    loop.atBoundary([&] { apptest::tapCentreOf(stage, *login->btLogin); });
    auto menuShown = [&] {
        auto* menu = findChild<view::menus::Menu>(*core.root());
        return menu && menu->stage() && menu->visible() && menu->interaction &&
               !findChild<view::Login>(*core.root());
    };
    if (!runUntil(menuShown, 30)) {
        std::fprintf(stderr, "bench child: the menu did not come after the tap\n");
        return false;
    }
    runUntil([] { return false; }, 2);
    return true;
}

// The child: Entry.cpp's start (offscreen window, Core), until the first frame after "init_views".
int runChild() {
    using namespace vindel::platform::runtime;
    SystemClock clock;
    EventLoop loop(clock);
    auto window = Window::open(loop);
    if (!window) {
        std::fprintf(stderr, "bench child: %s\n", window.error().c_str());
        return 1;
    }
    vindel::CoreOptions options;
    options.loop = &loop;
    options.window = window.value().get();
    options.appDir = std::getenv("VINDEL_APP_DIR");
    vindel::Core core(false, options);
    const std::int64_t constructedMs = loop.nowMs();
    const long constructedHwmKb = statusKb("VmHWM", "/proc/self/status");
    std::int64_t framesAtLogin = -1;
    // The waits the start-up order fixes: 0.25 s after the endpoint checks, then the loading
    // animation's "load_out".
    double fixedWaitMs = 250;
    if (auto* panel = core.root()->loadingPanel(); panel && panel->skeleton())
        if (const auto* out = panel->skeleton()->data().findAnimation("load_out")) fixedWaitMs += out->duration * 1000;
    core.root()->onViewsStarted = [&] { framesAtLogin = core.engine()->frameCount(); };
    const auto deadline = WallClock::now() + std::chrono::seconds(60);
    while (WallClock::now() < deadline) {
        loop.runOnce(16);
        if (framesAtLogin >= 0 && core.engine()->frameCount() > framesAtLogin) {
            const std::int64_t loginFrameMs = loop.nowMs();
            // Process start to this frame, on the clock the parent read just before it spawned us.
            double wallMs = -1;
            if (const char* spawned = std::getenv("BENCH_SPAWN_NS"))
                wallMs = static_cast<double>(WallClock::now().time_since_epoch().count() - std::atoll(spawned)) / 1e6;
            const long loginHwmKb = statusKb("VmHWM", "/proc/self/status");
            if (!logInAndShowMenu(core, loop)) {
                std::fprintf(stderr, "bench child: the pupil's login did not reach the menu\n");
                return 1;
            }
            std::printf("%.1f %lld %ld %lld %ld %.1f %ld\n", wallMs, static_cast<long long>(loginFrameMs), loginHwmKb,
                        static_cast<long long>(constructedMs), constructedHwmKb, fixedWaitMs,
                        statusKb("VmHWM", "/proc/self/status"));
            std::fflush(stdout);
            // The first frame time is the child's own clock; its wall time stops at exit, so exit now.
            std::_Exit(0);
        }
    }
    std::fprintf(stderr, "bench child: no login frame within 60 s\n");
    return 1;
}

}  // namespace

int main() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return runChild();
}
