// Start-up figures, headless, against a running school server:
//   1. wall time from process start to the first frame of the login screen, for a child process
//      that starts the app exactly as Entry.cpp does and exits at that frame;
//   2. the same for a minimal SDL program that opens a window and presents one frame, with the same
//      video driver and renderer as the app's run (offscreen, software, no GL framebuffer);
//   3. the peak resident memory (VmHWM) of the app: at that frame, and after a pupil has logged in
//      (typed and tapped as a pupil would) and the menu has been shown for 2 s; for the real
//      executable (`vindel --headless`, login screen only), sampled from /proc/<pid>/status.
//
//   bench_startup [runs] [--baseline-child <exe>]   (default 5; prints medians)
//     --baseline-child: another build's bench_startup_child, run in the same rounds, beside this one
// The app's start runs in bench_startup_child (StartupChild.cpp), which links only what the app does.

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SchoolServerProcess.h"
#include "TempDir.h"
#include "../BenchSupport.h"

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

namespace {

using vindel::bench::median;
using vindel::bench::readText;
using vindel::bench::statusKb;

struct Run {
    double wallMs = -1;  // spawn to exit
    std::string out;     // the child's stdout
    long sampledHwmKb = -1;
};

// Spawns argv with the extra environment, waits for it (for at most `limitMs` when > 0, then
// SIGTERM), sampling VmHWM from /proc while it runs.
Run spawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& env, int limitMs = 0) {
    Run run;
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto t0 = WallClock::now();
    std::vector<std::string> own = env;
    own.push_back("BENCH_SPAWN_NS=" + std::to_string(t0.time_since_epoch().count()));
    std::vector<std::string> envStore = vindel::bench::childEnvironment(own);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFd[1]);
    if (rc != 0) {
        ::close(pipeFd[0]);
        return run;
    }
    std::thread reader([&] {
        char buf[4096];
        for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) run.out.append(buf, static_cast<size_t>(n));
    });
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    int wstatus = 0;
    bool terminated = false;
    while (true) {
        const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (long kb = statusKb("VmHWM", status); kb > 0) run.sampledHwmKb = kb;
        if (limitMs > 0 && !terminated &&
            WallClock::now() - t0 > std::chrono::milliseconds(limitMs)) {
            ::kill(pid, SIGTERM);
            terminated = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.wallMs = std::chrono::duration<double, std::milli>(WallClock::now() - t0).count();
    reader.join();
    ::close(pipeFd[0]);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    int runs = 5;
    std::string baselineChild;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--baseline-child" && i + 1 < argc) baselineChild = argv[++i];
        else runs = std::max(1, std::atoi(arg.c_str()));
    }

    // The app dir with its endpoints on the school server, which announces itself on the app's port.
    vindel::testsupport::TempDir tmp;
    const int portIn = 30000 + static_cast<int>(::getpid() % 15000) * 2;
    std::unique_ptr<vindel::testsupport::SchoolServerProcess> server;
    try {
        server = std::make_unique<vindel::testsupport::SchoolServerProcess>(std::vector<std::string>{
            "--announce", "127.0.0.1:" + std::to_string(portIn), "--announce-interval-ms", "100"});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: school server: %s\n", e.what());
        return 1;
    }
    const fs::path appDir = tmp / "app";
    fs::create_directories(appDir);
    for (const auto& entry : fs::directory_iterator(BENCH_APP_DIR))
        if (entry.path().filename() != "config.xml")
            fs::create_directory_symlink(entry.path(), appDir / entry.path().filename());
    std::string config = readText(fs::path(BENCH_APP_DIR) / "config.xml");
    config = std::regex_replace(config, std::regex(R"(>https?://[^<{]*<)"), ">" + server->baseUrl() + "<");
    // The school server found by its announcement serves on its own port, not the shipped one.
    config = std::regex_replace(config, std::regex(R"(<offline_endpoint>[^<]*<)"),
                                "<offline_endpoint>http://{0}:" + std::to_string(server->port()) + "<");
    config = std::regex_replace(config, std::regex(R"(<udp_port_in>\d+<)"), "<udp_port_in>" + std::to_string(portIn) + "<");
    config = std::regex_replace(config, std::regex(R"(<udp_port_out>\d+<)"),
                                "<udp_port_out>" + std::to_string(portIn + 1) + "<");
    std::ofstream(appDir / "config.xml") << config;
    const std::vector<std::string> env = {"VINDEL_APP_DIR=" + appDir.string(),
                                          "VINDEL_STORAGE_DIR=" + (tmp / "storage").string()};

    std::vector<double> appWall, appFirstFrame, sdlWall, hwm, coreBuilt, coreHwm, fixedWait, menuHwm, baseOwn;
    // The baseline's own work in one round (-1: its child failed).
    auto baselineRound = [&]() -> double {
        const Run base = spawnAndWait({baselineChild}, env);
        double wallMs = -1, frameMs, coreMs, waitMs = 0;
        long kb, coreKb, menuKb;
        if (std::sscanf(base.out.c_str(), "%lf %lf %ld %lf %ld %lf %ld", &wallMs, &frameMs, &kb, &coreMs, &coreKb, &waitMs,
                        &menuKb) != 7)
            return -1;
        return wallMs - waitMs;
    };
    // The first start knows no server yet and searches the network for its whole quiet time (5 s),
    // and after a build it decodes the atlases once: it is run first and left out of the figures.
    for (int i = -1; i < runs; ++i) {
        Run app = spawnAndWait({BENCH_STARTUP_CHILD}, env);
        double wallMs = -1, frameMs = -1, coreMs = -1, waitMs = 0;
        long kb = -1, coreKb = -1, menuKb = -1;
        if (std::sscanf(app.out.c_str(), "%lf %lf %ld %lf %ld %lf %ld", &wallMs, &frameMs, &kb, &coreMs, &coreKb, &waitMs,
                        &menuKb) != 7 ||
            wallMs < 0) {
            std::fprintf(stderr, "bench_startup: the app child failed (output: %s)\n", app.out.c_str());
            return 1;
        }
        const double baseMs = baselineChild.empty() ? 0 : baselineRound();
        if (baseMs < 0) {
            std::fprintf(stderr, "bench_startup: the baseline child failed\n");
            return 1;
        }
        if (i < 0) {
            std::printf("first start (network search, atlases decoded after a build), not counted: %.1f ms\n", wallMs);
            continue;
        }
        if (!baselineChild.empty()) baseOwn.push_back(baseMs);
        appWall.push_back(wallMs);
        appFirstFrame.push_back(frameMs);
        hwm.push_back(static_cast<double>(kb));
        coreBuilt.push_back(coreMs);
        coreHwm.push_back(static_cast<double>(coreKb));
        fixedWait.push_back(waitMs);
        menuHwm.push_back(static_cast<double>(menuKb));
        const Run sdl = spawnAndWait({BENCH_MINIMAL_SDL}, {});
        sdlWall.push_back(sdl.out.empty() ? sdl.wallMs : std::atof(sdl.out.c_str()));
    }
    // The real executable, headless for 3 s (it has no exit-at-login flag): its peak memory.
    Run real = spawnAndWait({BENCH_VINDEL, "--headless", "--seconds", "3", "--screenshots", (tmp / "shots").string()}, env,
                            20000);

    const double app = median(appWall), sdl = median(sdlWall);
    std::printf("start-up to the first login frame (process start to that frame), median of %d:\n", runs);
    std::printf("  app              %8.1f ms   (loop time inside the process %0.1f ms)\n", app, median(appFirstFrame));
    std::printf("    of which Core and Main built (config, container, bundles) at %0.1f ms\n", median(coreBuilt));
    std::printf("  minimal SDL      %8.1f ms   (same driver and renderer: %s, software)\n", sdl,
                std::getenv("SDL_VIDEODRIVER"));
    const double wait = median(fixedWait);
    std::printf("    the app's fixed waits of the start-up order %0.1f ms (0.25 s pause + \"load_out\")\n", wait);
    std::printf("                      app       minimal SDL   ratio\n");
    std::printf("  whole start-up   %8.1f ms  %8.1f ms   %6.2f x\n", app, sdl, sdl > 0 ? app / sdl : -1.0);
    std::printf("  own work         %8.1f ms  %8.1f ms   %6.2f x   (without the fixed waits; target at most 2x)\n",
                app - wait, sdl, sdl > 0 ? (app - wait) / sdl : -1.0);
    if (!baseOwn.empty()) {
        const double base = median(baseOwn);
        std::printf("  baseline child   %8.1f ms  (own work, same rounds: %s)\n", base, baselineChild.c_str());
        std::printf("  own work against the baseline child: %.2f x (%.1f / %.1f ms)\n", (app - wait) / base, app - wait,
                    base);
    }
    std::printf("peak resident memory (VmHWM), MiB (1 MiB = 1024 kB as /proc counts them):\n");
    const double menuMib = vindel::bench::mib(median(menuHwm));
    std::printf("  after login      %8.1f MiB  (%.1f MB; pupil logged in, menu shown 2 s; target under 80 MB)\n", menuMib,
                menuMib * 1.048576);
    std::printf("  at the login screen %5.1f MiB\n", vindel::bench::mib(median(hwm)));
    std::printf("    of which before the asset queue ran %0.1f MiB\n", vindel::bench::mib(median(coreHwm)));
    std::printf("  vindel --headless %7.1f MiB  (sampled over a 3 s run)\n", vindel::bench::mib(real.sampledHwmKb));
    return 0;
}
