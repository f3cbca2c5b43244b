// CPU time of the running app on every still screen: the real `vindel` in a real window on a
// private X server (the person tier's rig: Xvfb, the school server, xdotool), walked by clicks from
// the login down to a module's contents and back to the skill screen, then into each app of the
// apps bar; on each screen, once it is still, left alone while its utime + stime are read from
// /proc/<pid>/stat. The figure is CPU seconds per wall second (1.0 = one core busy).
//
//   bench_app_idle [seconds] [--baseline EXE] [--only software|GL]    (default 5 s a screen)
//
// Walks, each in its own app start, in one run:
//   software  render_mode cpu (SDL's software renderer into the window), as a school computer
//             without a GPU runs it;
//   GL        the shipped config (the accelerated renderer: GL on llvmpipe under Xvfb);
// each as the app draws now beside whole frames (VINDEL_WHOLE_FRAMES=1: every frame whole, every quad
// as geometry), with the ratio. --baseline EXE walks another build of the app the same two ways too
// (the build before a change), so before and after come from the same run.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PersonRig.h"

using vindel::persontest::PersonRig;
using vindel::persontest::Shot;

namespace {

// The person tier's signs of each screen, by its colours at 1024x768.
bool loginShown(const Shot& s) {
    return s.share(340, 200, 240, 20, 0xFFFDF8) > 0.85 && s.share(370, 368, 50, 10, 0x80CA63, 30) > 0.5;
}
bool alertShown(const Shot& s) { return s.share(420, 240, 180, 120, 0x5CAAE2, 12) > 0.1; }
bool menuShown(const Shot& s) { return s.share(977, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginShown(s) && !alertShown(s); }
bool levelsShown(const Shot& s) { return menuShown(s) && s.share(30, 744, 40, 8, 0xF5A445, 30) > 0.5; }
bool skillShown(const Shot& s) { return menuShown(s) && s.share(100, 285, 60, 10, 0xF6A547, 30) > 0.6; }
bool contentsShown(const Shot& s) { return menuShown(s) && s.share(160, 340, 40, 10, 0xDFB785, 24) > 0.6; }
bool appShown(const Shot& s) { return s.share(988, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }

// utime + stime of a process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {  // field 3 is the state
        if (i == 14) utime = std::stoull(field);
        if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}


// The apps of the bar, left to right, with the centre of each one's button at 1024x768.
struct BarApp {
    const char* name;
    int x, y;
};
const BarApp kBarApps[] = {{"app Desempenho", 90, 748},        {"app Conquistas", 250, 748}, {"app Tarefas", 405, 748},
                           {"app Indice da escola", 560, 748}, {"app Indice Vindel", 717, 748}, {"app Praticas", 873, 748}};

struct Walk {
    Walk(std::string n, std::string e, bool sw, bool whole)
        : name(std::move(n)), exe(std::move(e)), software(sw), wholeFrames(whole) {}
    std::string name;
    std::string exe;   // empty: the build's own
    bool software = false;
    bool wholeFrames = false;
    std::map<std::string, double> cores;  // screen -> CPU per wall second
    std::vector<std::string> order;
    bool ok = false;
};

double cpuPerSecond(PersonRig& rig, double seconds) {
    const double before = cpuSeconds(rig.appPid());
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return (cpuSeconds(rig.appPid()) - before) / wall;
}

bool step(bool ok, const std::string& what, PersonRig& rig) {
    if (!ok) std::fprintf(stderr, "bench_app_idle: %s did not come\n%s\n", what.c_str(), rig.appOutput().c_str());
    return ok;
}

void walk(Walk& w, double seconds) {
    if (w.exe.empty()) unsetenv("VINDEL_EXECUTABLE");
    else setenv("VINDEL_EXECUTABLE", w.exe.c_str(), 1);
    if (w.wholeFrames) setenv("VINDEL_WHOLE_FRAMES", "1", 1);
    else unsetenv("VINDEL_WHOLE_FRAMES");
    PersonRig rig;
    if (w.software) {
        // The rig starts the app at once with the shipped config: start it again with render_mode cpu.
        if (!step(rig.waitForScreen("idle-first-start", loginShown, 60000), w.name + ": the first login screen", rig) ||
            !rig.closeAndCheckExit())
            return;
        const auto config = rig.appDir() / "config.xml";
        std::ifstream in(config);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::ofstream(config) << std::regex_replace(text.str(), std::regex(R"(<render_mode>[^<]*<)"), "<render_mode>cpu<");
        rig.startApp();
    }
    auto measure = [&](const std::string& screen, const std::function<bool(const Shot&)>& sign, int x = 0, int y = 0,
                       int width = 0, int height = 0) {
        if (!step(rig.waitForScreen("idle-" + screen, sign, 60000) && rig.waitForStill("idle-" + screen, x, y, width, height),
                  w.name + ": " + screen, rig))
            return false;
        w.cores[screen] = cpuPerSecond(rig, seconds);
        rig.save("idle-" + w.name + "-" + screen);
        w.order.push_back(screen);
        std::printf("    %-34s %-24s %6.3f\n", w.name.c_str(), screen.c_str(), w.cores[screen]);
        std::fflush(stdout);
        return true;
    };
    if (!measure("login", loginShown)) return;
    rig.typeLogin(510, 252, "ana", "ana123");
    if (!measure("areas", menuShown)) return;
    rig.click(504, 265);  // the first area
    if (!measure("levels", levelsShown)) return;
    rig.click(420, 205);  // its first skill
    if (!measure("skill", skillShown)) return;
    rig.click(210, 240);  // its first module
    // The module's bird and sparkles move at the right: stillness is read left of them.
    if (!measure("contents", contentsShown, 0, 0, 780, 768)) return;
    rig.click(120, 468);  // the back arrow: the skill screen again, with the apps bar
    if (!step(rig.waitForScreen("idle-skill-again", skillShown) && rig.waitForStill("idle-skill-again"),
              w.name + ": the skill screen again", rig))
        return;
    for (const auto& app : kBarApps) {
        rig.click(app.x, app.y);
        // Some apps have birds moving in their page: stillness is read on the frame's title bar.
        if (!measure(app.name, appShown, 0, 0, 1024, 56)) return;
        rig.key("Escape");
        if (!step(rig.waitForScreen(std::string("idle-closed-") + app.name,
                                    [](const Shot& s) { return skillShown(s) && !appShown(s); }) &&
                      rig.waitForStill("idle-closed"),
                  w.name + ": the skill screen after " + app.name, rig))
            return;
    }
    w.ok = rig.closeAndCheckExit();
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    std::string baseline, only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--baseline" && i + 1 < argc) baseline = argv[++i];
        else if (arg == "--only" && i + 1 < argc) only = argv[++i];
        else seconds = std::atof(argv[i]);
    }
    if (auto why = PersonRig::unavailable(); !why.empty()) {
        std::fprintf(stderr, "bench_app_idle: %s\n", why.c_str());
        return 1;
    }
    std::vector<Walk> walks;
    for (bool software : {true, false}) {
        const std::string renderer = software ? "software" : "GL";
        if (!only.empty() && only != renderer) continue;
        walks.emplace_back(renderer + ", now", "", software, false);
        walks.emplace_back(renderer + ", whole frames", "", software, true);
        if (!baseline.empty()) walks.emplace_back(renderer + ", baseline build", baseline, software, false);
    }
    std::printf("Cores busy on each still screen, %.0f s each (1.0 = one core):\n", seconds);
    for (auto& w : walks) {
        walk(w, seconds);
        if (!w.ok) return 1;
    }
    // Walks come in groups of one renderer: now, whole frames[, baseline build].
    const std::size_t per = baseline.empty() ? 2 : 3;
    std::printf("\n%-24s", "screen");
    for (const auto& w : walks) std::printf(" %24s", w.name.c_str());
    for (std::size_t g = 0; g < walks.size(); g += per) {
        const std::string renderer = walks[g].software ? "sw" : "GL";
        std::printf("  whole/now %s", renderer.c_str());
        if (per == 3) std::printf("  baseline/now %s", renderer.c_str());
    }
    std::printf("\n");
    double worst = 0;
    for (const auto& screen : walks.front().order) {
        std::printf("%-24s", screen.c_str());
        for (const auto& w : walks) std::printf(" %24.3f", w.cores.at(screen));
        auto ratio = [&](std::size_t a, std::size_t b) {
            const double d = walks[b].cores.at(screen);
            return d > 0 ? walks[a].cores.at(screen) / d : 0.0;
        };
        for (std::size_t g = 0; g < walks.size(); g += per) {
            std::printf("  %11.1fx", ratio(g + 1, g));
            if (per == 3) std::printf("  %14.1fx", ratio(g + 2, g));
            worst = std::max(worst, walks[g].cores.at(screen));
        }
        std::printf("\n");
    }
    std::printf("most busy still screen now: %.3f cores (target: every still screen <= 0.05, software and GL)\n", worst);
    return 0;
}
