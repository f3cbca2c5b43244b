// One frame of the login screen on the software renderer (the whole app in this process, headless,
// 1024x768, its bird and clouds moving), three ways side by side in one run, interleaved:
//   old      every frame whole, every quad as geometry (as the engine drew before)
//   whole    a forced whole frame with the software fast paths (copies and fills)
//   partial  the engine's frame: only what changed since the last frame, with the fast paths
// Each frame the clock advances 16 ms untimed; only drawing the frame is timed.
//
//   bench_login_frame [frames per mode]   (default 300)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppUnderTest.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using vindel::e2etest::AppUnderTest;
using vindel::e2etest::SchoolServer;
namespace pd = vindel::platform::display;

namespace {

struct Mode {
    const char* name;
    bool fastPaths;
    bool partial;
    std::vector<double> ms;
    double pixels = 0;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("VINDEL_BUILD_DIR", VINDEL_BENCH_BUILD_DIR, 0);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    AppUnderTest app(SchoolServer::Present);
    if (!app.reachLogin()) {
        std::fprintf(stderr, "bench_login_frame: the login screen did not come\n");
        return 1;
    }
    app.advanceMs(1500);
    pd::Stage& stage = app.stage();
    auto* renderer = app.core->engine()->renderer();
    std::printf("login frame, %s renderer, %dx%d output, %d frames a mode\n", renderer->backendName().c_str(),
                renderer->outputWidth(), renderer->outputHeight(), frames);

    std::vector<Mode> modes = {{"old (whole, geometry)", false, false, {}},
                               {"forced whole frame", true, false, {}},
                               {"partial frame", true, true, {}}};
    constexpr int kRun = 20;  // frames of one mode before the next
    for (int done = 0; done < frames; done += kRun) {
        for (Mode& m : modes) {
            renderer->setFastPaths(m.fastPaths);
            stage.setPartialFrames(m.partial);
            stage.invalidate();
            stage.renderFrame(*renderer);  // the mode's first frame is whole either way
            for (int i = 0; i < kRun; ++i) {
                app.advanceMs(16);
                if (!stage.needsRender()) continue;
                const auto t0 = std::chrono::steady_clock::now();
                stage.renderFrame(*renderer);
                m.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                for (const auto& r : stage.lastDrawnAreas()) m.pixels += double(r.width) * r.height;
            }
        }
    }
    const double old = median(modes[0].ms);
    std::printf("%-24s %10s %10s %14s %10s\n", "mode", "median ms", "frames", "px drawn/frame", "vs old");
    for (const Mode& m : modes) {
        const double med = median(m.ms);
        std::printf("%-24s %10.2f %10zu %14.0f %9.1fx\n", m.name, med, m.ms.size(),
                    m.ms.empty() ? 0.0 : m.pixels / double(m.ms.size()), med > 0 ? old / med : 0.0);
    }
    return 0;
}
