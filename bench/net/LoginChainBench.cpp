// The requests that follow a pupil's login, on loopback against the school server, and the app's
// resident memory once the menu is up.
//
// Each run is a child process: the app in process as Entry.cpp starts it (a window, the Core), the
// pupil typed and tapped in, until the menu is shown. The chain is read from the school server's
// request log: from the login request to the last request before the menu was shown, with the gaps
// between requests, so the app's own share (from one answer to the next request) shows.
//
//   bench_login_chain [runs] [--detail]   (default 5; medians; --detail lists each run's requests)
//
// Modes, side by side in one run:
//   headless      offscreen driver, software renderer (as the tests and `vindel --headless`)
//   window cpu    a real window on $DISPLAY (Xvfb), render_mode cpu, as the app sets it up
//   window cpu, framebuffer acceleration forced on (SDL_FRAMEBUFFER_ACCELERATION=1: SDL's own
//                 default, what the windowed cpu mode did before it turned the hint off)
// The window modes need $DISPLAY; without it they are left out.

#include <fcntl.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SchoolServerProcess.h"
#include "StageTaps.h"
#include "TempDir.h"
#include "app/Core.h"
#include "app/Main.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "platform/controls/Button.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Window.h"
#include "../BenchSupport.h"

namespace fs = std::filesystem;

namespace {

using vindel::bench::median;
using vindel::bench::readText;
using vindel::bench::statusKb;

long long epochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

template <class T>
T* findChild(const vindel::platform::display::DisplayObjectContainer& parent) {
    for (std::size_t i = 0; i < parent.numChildren(); ++i)
        if (auto* t = dynamic_cast<T*>(parent.childAt(i))) return t;
    return nullptr;
}

// The child: start, log in, wait for the menu; prints "<tap epoch ms> <menu epoch ms> <rss kb> <hwm kb>".
int runChild() {
    using namespace vindel;
    using namespace vindel::platform::runtime;
    SystemClock clock;
    EventLoop loop(clock);
    auto window = Window::open(loop);
    if (!window) {
        std::fprintf(stderr, "bench child: %s\n", window.error().c_str());
        return 1;
    }
    CoreOptions options;
    options.loop = &loop;
    options.window = window.value().get();
    options.appDir = std::getenv("VINDEL_APP_DIR");
    Core core(false, options);
    auto& stage = core.engine()->stage();
    auto runUntil = [&](const std::function<bool()>& done, int seconds) { return bench::runLoopUntil(loop, done, seconds); };
    auto* login = static_cast<view::Login*>(nullptr);
    if (!runUntil(
            [&] {
                login = findChild<view::Login>(*core.root());
                return login && login->touchable() && login->btLogin && login->btLogin->isEnabled();
            },
            60)) {
        std::fprintf(stderr, "bench child: no login screen\n");
        return 1;
    }
    // Let the login screen settle, so the chain starts from a quiet screen as a pupil's does.
    runUntil([] { return false; }, 1);
    auto type = [&](platform::controls::TextInput& input, const std::string& text) {
        loop.atBoundary([&] { apptest::tapCentreOf(stage, input); });
        loop.atBoundary([&] { platform::controls::FocusManager::forStage(stage).handleTextInput(text); });
    };
    type(*login->inputUser, "ana");
    type(*login->inputPass, "ana123");
    const long long tapMs = epochMs();
    loop.atBoundary([&] { apptest::tapCentreOf(stage, *login->btLogin); });
    auto menuShown = [&] {
        auto* menu = findChild<view::menus::Menu>(*core.root());
        return menu && menu->stage() && menu->visible() && menu->interaction && !findChild<view::Login>(*core.root());
    };
    if (!runUntil(menuShown, 30)) {
        std::fprintf(stderr, "bench child: the login did not reach the menu\n");
        return 1;
    }
    const long long menuMs = epochMs();
    runUntil([] { return false; }, 2);
    std::printf("%lld %lld %ld %ld\n", tapMs, menuMs, statusKb("VmRSS"), statusKb("VmHWM"));
    std::fflush(stdout);
    std::_Exit(0);
}

std::string spawnAndRead(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the app's traces
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envStore = vindel::bench::childEnvironment(env);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFd[1]);
    std::string out;
    if (rc == 0) {
        char buf[4096];
        for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(pipeFd[0]);
    return out;
}

struct Mode {
    Mode(std::string n, std::vector<std::string> e) : name(std::move(n)), env(std::move(e)) {}
    std::string name;
    std::vector<std::string> env;
    std::vector<double> chainMs, requests, largestGapMs, tapToMenuMs, rssMib, hwmMib;
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::string(argv[1]) == "--child") return runChild();
    int runs = 5;
    bool detail = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--detail") detail = true;
        else runs = std::max(1, std::atoi(argv[i]));
    }

    vindel::testsupport::TempDir tmp;
    const int portIn = 30000 + static_cast<int>(::getpid() % 15000) * 2;
    std::unique_ptr<vindel::testsupport::SchoolServerProcess> server;
    try {
        server = std::make_unique<vindel::testsupport::SchoolServerProcess>(std::vector<std::string>{
            "--announce", "127.0.0.1:" + std::to_string(portIn), "--announce-interval-ms", "100"});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_login_chain: school server: %s\n", e.what());
        return 1;
    }
    // Two app dirs on the same server: the shipped config, and the same with render_mode cpu.
    auto makeAppDir = [&](const std::string& name, bool cpu) {
        const fs::path dir = tmp / name;
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(BENCH_APP_DIR))
            if (entry.path().filename() != "config.xml")
                fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        std::string config = readText(fs::path(BENCH_APP_DIR) / "config.xml");
        config = std::regex_replace(config, std::regex(R"(>https?://[^<{]*<)"), ">" + server->baseUrl() + "<");
        config = std::regex_replace(config, std::regex(R"(<offline_endpoint>[^<]*<)"),
                                    "<offline_endpoint>http://{0}:" + std::to_string(server->port()) + "<");
        config = std::regex_replace(config, std::regex(R"(<udp_port_in>\d+<)"),
                                    "<udp_port_in>" + std::to_string(portIn) + "<");
        config = std::regex_replace(config, std::regex(R"(<udp_port_out>\d+<)"),
                                    "<udp_port_out>" + std::to_string(portIn + 1) + "<");
        if (cpu) config = std::regex_replace(config, std::regex(R"(<render_mode>[^<]*<)"), "<render_mode>cpu<");
        std::ofstream(dir / "config.xml") << config;
        return dir;
    };
    const fs::path shipped = makeAppDir("app", false), cpu = makeAppDir("app-cpu", true);

    std::vector<Mode> modes;
    modes.emplace_back("headless (offscreen, software)", std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "VINDEL_APP_DIR=" + shipped.string()});
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        modes.emplace_back("window, render_mode cpu", std::vector<std::string>{"SDL_VIDEODRIVER=x11", "VINDEL_APP_DIR=" + cpu.string()});
        modes.emplace_back("window, cpu, framebuffer accel. forced on",
                           std::vector<std::string>{"SDL_VIDEODRIVER=x11", "SDL_FRAMEBUFFER_ACCELERATION=1", "VINDEL_APP_DIR=" + cpu.string()});
    } else {
        std::printf("(no $DISPLAY: the window modes are left out)\n");
    }

    int storage = 0;
    for (int run = 0; run < runs; ++run) {
        for (auto& mode : modes) {  // interleaved, so a busy moment hits every mode alike
            server->clearLog();
            auto env = mode.env;
            env.push_back("VINDEL_STORAGE_DIR=" + (tmp / ("storage-" + std::to_string(storage++))).string());
            const std::string out = spawnAndRead({"/proc/self/exe", "--child"}, env);
            long long tapMs = 0, menuMs = 0;
            long rssKb = 0, hwmKb = 0;
            if (std::sscanf(out.c_str(), "%lld %lld %ld %ld", &tapMs, &menuMs, &rssKb, &hwmKb) != 4) {
                std::fprintf(stderr, "bench_login_chain: the %s child failed\n", mode.name.c_str());
                return 1;
            }
            const auto log = nlohmann::json::parse(server->requestLog(), nullptr, false);
            std::vector<long long> times;
            for (const auto& entry : log)
                if (entry.is_object()) {
                    const long long t = entry.value("timeMs", 0LL);
                    if (t < tapMs || t > menuMs) continue;
                    if (detail)
                        std::printf("    %-28s +%5lld ms  %s %s\n", mode.name.substr(0, 28).c_str(), t - tapMs,
                                    entry.value("method", "").c_str(), entry.value("path", "").c_str());
                    times.push_back(t);
                }
            if (times.empty()) {
                std::fprintf(stderr, "bench_login_chain: no request after the login tap\n");
                return 1;
            }
            std::sort(times.begin(), times.end());
            long long gap = 0;
            for (std::size_t i = 1; i < times.size(); ++i) gap = std::max(gap, times[i] - times[i - 1]);
            mode.chainMs.push_back(static_cast<double>(times.back() - times.front()));
            mode.requests.push_back(static_cast<double>(times.size()));
            mode.largestGapMs.push_back(static_cast<double>(gap));
            mode.tapToMenuMs.push_back(static_cast<double>(menuMs - tapMs));
            mode.rssMib.push_back(vindel::bench::mib(rssKb));
            mode.hwmMib.push_back(vindel::bench::mib(hwmKb));
        }
    }
    std::printf("login on loopback, median of %d runs per mode (interleaved):\n", runs);
    std::printf("  %-42s %8s %9s %9s %12s %9s %9s\n", "mode", "requests", "chain ms", "max gap", "tap->menu ms",
                "RSS MiB", "peak MiB");
    for (const auto& m : modes)
        std::printf("  %-42s %8.0f %9.0f %9.0f %12.0f %9.1f %9.1f\n", m.name.c_str(), median(m.requests),
                    median(m.chainMs), median(m.largestGapMs), median(m.tapToMenuMs), median(m.rssMib), median(m.hwmMib));
    std::printf("  chain: first to last request the server logged between the login tap and the menu (target <= 50 ms)\n");
    std::printf("  RSS: VmRSS 2 s after the menu was shown (target <= 80 MB = 76.3 MiB in the window cpu mode)\n");
    if (modes.size() == 3 && median(modes[2].rssMib) > 0)
        std::printf("  window cpu RSS / the same with framebuffer acceleration on: %.2f\n",
                    median(modes[1].rssMib) / median(modes[2].rssMib));
    return 0;
}
