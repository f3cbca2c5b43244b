// The app's entry: one loop, one window, run until the window closes.
//
//   vindel [--headless] [--frames N]
//
// Without a display (SDL_VIDEODRIVER=offscreen, --headless, or no window could be opened on the
// normal driver) the app runs a short start-up of a few frames and exits 0.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/NativeEvents.h"
#include "platform/runtime/Window.h"

using namespace vindel::platform::runtime;

namespace {

constexpr int kHeadlessFrames = 3;

struct Options {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
};

std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || n < 1) return std::nullopt;
            options.frames = n;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

void printUncaught(const UncaughtError& error) {
    std::fprintf(stderr, "vindel: uncaught %s", error.typeName.c_str());
    if (error.errorId != 0) std::fprintf(stderr, " #%d", error.errorId);
    std::fprintf(stderr, ": %s\n%s", error.message.c_str(), error.stackTrace.c_str());
}

// Errors thrown outside the loop's dispatch boundary end here.
[[noreturn]] void onTerminate() {
    if (std::current_exception()) {
        try {
            throw;
        } catch (...) {
            printUncaught(EventLoop::describeCurrentException());
        }
    } else {
        std::fputs("vindel: terminated\n", stderr);
    }
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    std::set_terminate(onTerminate);
    auto options = parseArguments(argc, argv);
    if (!options) {
        std::fputs("usage: vindel [--headless] [--frames N]\n", stderr);
        return 2;
    }
    if (options->headless) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);

    SystemClock clock;
    EventLoop loop(clock);
    loop.setUncaughtErrorHandler(printUncaught);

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

    const bool headless = Window::isHeadless();
    std::optional<long> frameLimit = options->frames;
    if (!frameLimit && headless) frameLimit = kHeadlessFrames;

    auto onClose = window.value()->stage().on(NativeStageEvent::CLOSE, [&](vindel::platform::events::Event&) { loop.quit(); });
    long frames = 0;
    loop.setFrameCallback([&](double) {
        if (frameLimit && ++frames >= *frameLimit) loop.quit();
    });
    loop.run();

    if (headless) std::puts("vindel: no display, ran headless and exited");
    return 0;
}
