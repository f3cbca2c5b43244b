// CPU time of the running app on still screens: the real `vindel` in a real window on a private X
// server (the person tier's rig: Xvfb, the school server, xdotool), walked to a screen, left alone
// for 10 s while its utime + stime are read from /proc/<pid>/stat.
//
//   bench_app_idle [seconds]     (default 10)
//
// Screens: the login screen, the areas menu after login, and a module's contents screen. The
// figure is CPU seconds per wall second (1.0 = one core busy).
//
// First the idle login screen side by side, the app's frames as they are against the frames as
// they were (VINDEL_WHOLE_FRAMES=1: every frame whole, every quad as geometry), each figure with its
// ratio: headless (`vindel --headless`, software renderer, against the same school server) and
// windowed (the rig's Xvfb window, the accelerated renderer: GL on llvmpipe).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PersonRig.h"

using vindel::persontest::PersonRig;
using vindel::persontest::Shot;
using nlohmann::json;

extern char** environ;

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

double measure(PersonRig& rig, const char* screen, double seconds) {
    const double before = cpuSeconds(rig.appPid());
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double used = cpuSeconds(rig.appPid()) - before;
    std::printf("  %-28s %7.3f s CPU in %5.1f s = %5.1f %% of a core\n", screen, used, wall, 100 * used / wall);
    std::fflush(stdout);
    return used;
}

// The app headless (offscreen driver, software renderer) on its login screen, as `vindel --headless`
// runs it, against a school server of its own; CPU per wall second after it settled.
double headlessLogin(bool wholeFrames, double seconds) {
    namespace fs = std::filesystem;
    vindel::testsupport::TempDir tmp;
    const int udpIn = vindel::apptest::freeUdpPort();
    int udpOut = vindel::apptest::freeUdpPort();
    while (udpOut == udpIn) udpOut = vindel::apptest::freeUdpPort();
    vindel::testsupport::SchoolServerProcess server(
        {"--announce", "127.0.0.1:" + std::to_string(udpIn), "--announce-interval-ms", "300"});
    vindel::apptest::TestAppDir dir(tmp.path(), [&](const std::string& xml) {
        return vindel::apptest::schoolServerConfig(xml, server.port(), udpIn, udpOut);
    });
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v(*e);
        if (v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("VINDEL_WHOLE_FRAMES=")) continue;
        env.push_back(v);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    if (wholeFrames) env.push_back("VINDEL_WHOLE_FRAMES=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = (fs::path(VINDEL_PERSON_BUILD_DIR) / "src" / "app" / "vindel").string();
    std::string shots = (tmp.path() / "shots").string();
    std::vector<std::string> args{exe, "--headless", "--seconds", "600", "--screenshots", shots};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (tmp.path() / "app.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    std::this_thread::sleep_for(std::chrono::seconds(6));  // start-up, server found, login shown
    const double before = cpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double used = cpuSeconds(pid) - before;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return used / wall;
}

bool step(bool ok, const char* what, PersonRig& rig) {
    if (!ok) std::fprintf(stderr, "bench_app_idle: %s did not come\n%s\n", what, rig.appOutput().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    if (auto why = PersonRig::unavailable(); !why.empty()) {
        std::fprintf(stderr, "bench_app_idle: %s\n", why.c_str());
        return 1;
    }
    {
        std::printf("Idle login screen, cores busy (old = VINDEL_WHOLE_FRAMES=1), %.0f s each:\n", seconds);
        const double headlessOld = headlessLogin(true, seconds), headlessNow = headlessLogin(false, seconds);
        std::printf("  %-30s old %6.3f  now %6.3f  ratio %5.1fx\n", "headless, software", headlessOld, headlessNow,
                    headlessNow > 0 ? headlessOld / headlessNow : 0.0);
        std::fflush(stdout);
        double windowed[2] = {0, 0};
        for (int whole = 1; whole >= 0; --whole) {
            if (whole) setenv("VINDEL_WHOLE_FRAMES", "1", 1);
            else unsetenv("VINDEL_WHOLE_FRAMES");
            PersonRig rig;
            if (!step(rig.waitForScreen("idle-login", loginShown, 60000) && rig.waitForStill("idle-login"),
                      "the login screen", rig))
                return 1;
            windowed[whole] = measure(rig, whole ? "login, windowed, old" : "login, windowed, now", seconds) / seconds;
            rig.closeAndCheckExit();
        }
        std::printf("  %-30s old %6.3f  now %6.3f  ratio %5.1fx\n", "windowed (Xvfb), accelerated", windowed[1],
                    windowed[0], windowed[0] > 0 ? windowed[1] / windowed[0] : 0.0);
        std::fflush(stdout);
    }
    PersonRig rig;
    std::printf("CPU of the running app (pid %d) over %.0f s of a still screen:\n", int(rig.appPid()), seconds);
    if (!step(rig.waitForScreen("idle-login", loginShown, 60000) && rig.waitForStill("idle-login"), "the login screen", rig))
        return 1;
    measure(rig, "login screen", seconds);

    rig.typeLogin(510, 252, "ana", "ana123");
    if (!step(rig.waitForScreen("idle-areas", menuShown) && rig.waitForStill("idle-areas"), "the menu", rig)) return 1;
    measure(rig, "areas menu", seconds);

    rig.click(504, 265);  // the first area
    if (!step(rig.waitForScreen("idle-levels", levelsShown) && rig.waitForStill("idle-levels"), "the levels", rig)) return 1;
    rig.click(420, 205);  // its first skill
    if (!step(rig.waitForScreen("idle-skill", skillShown) && rig.waitForStill("idle-skill"), "the skill", rig)) return 1;
    rig.click(210, 240);  // its first module
    if (!step(rig.waitForScreen("idle-contents", contentsShown) && rig.waitForStill("idle-contents", 0, 0, 780, 768),
              "the contents", rig))
        return 1;
    measure(rig, "module contents screen", seconds);
    return rig.closeAndCheckExit() ? 0 : 1;
}
