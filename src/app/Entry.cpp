// The app's entry: one loop, one window (or none), the core, run until the window closes.
//
//   vindel [--headless] [--seconds N] [--screenshots DIR]
//
// Without a display (SDL_VIDEODRIVER=offscreen, --headless, or no window could be opened) the app
// runs for N seconds of real time (default 20), writing a screenshot of the stage to DIR every
// second (default ./screenshots), and exits 0.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/Core.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/Window.h"

using namespace vindel::platform::runtime;

int main(int argc, char** argv) {
    bool headless = false;
    long seconds = 20;
    std::filesystem::path shots = "screenshots";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") headless = true;
        else if (arg == "--seconds" && i + 1 < argc) seconds = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--screenshots" && i + 1 < argc) shots = argv[++i];
        else {
            std::fputs("usage: vindel [--headless] [--seconds N] [--screenshots DIR]\n", stderr);
            return 2;
        }
    }
    if (headless) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path appDir = vindel::platform::runtime::Files::applicationDirectory();

    SystemClock clock;
    EventLoop loop(clock);
    auto window = Window::open(loop);
    if (!window && !Window::isHeadless()) {
        std::fprintf(stderr, "vindel: %s; trying without a display\n", window.error().c_str());
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::open(loop);
    }
    if (!window) {
        std::fprintf(stderr, "vindel: %s\n", window.error().c_str());
        return 1;
    }
    headless = Window::isHeadless();

    vindel::CoreOptions options;
    options.loop = &loop;
    options.window = window.value().get();
    options.appDir = appDir;
    vindel::Core core(false, options);

    auto onClose = window.value()->stage().on(NativeStageEvent::CLOSE, [&](vindel::platform::events::Event&) { loop.quit(); });
    int shot = 0;
    std::function<void()> take;  // lives until the loop has ended
    if (headless) {
        std::filesystem::create_directories(shots);
        take = [&] {
            char name[32];
            std::snprintf(name, sizeof name, "shot-%03d.png", ++shot);
            if (core.engine()) core.engine()->snapshot(shots / name);
            if (shot >= seconds) loop.quit();
            else loop.setTimeout(1000, take);
        };
        loop.setTimeout(1000, take);
    }
    loop.run();
    if (headless) std::printf("vindel: ran headless; screenshots in %s\n", shots.string().c_str());
    return 0;
}
