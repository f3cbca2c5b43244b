/*
 * Runs the app against a private X server and a local school server, feeds it input through
 * xdotool and judges it by screenshots, its output file and the server's request log. Start-up
 * goes in one order, display, school server, configuration, app, because each later part needs the
 * address or port of an earlier one. Input methods stamp a start time, and the waits that find
 * their sign turn it into a named step. The app's exit status can be collected from the system
 * once, so it is cached and all exit checks read the cached value. A run has to end in
 * closeAndCheckExit(), or the destructor reports a failure.
 */
#include "PersonRig.h"

#include <gtest/gtest.h>  // before Xlib, whose None macro breaks it

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/render/Bitmap.h"

// POSIX has the program declare this variable itself; spawnApp() copies the environment from it.
extern char** environ;

namespace vindel::persontest {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The display is a void* in the header, so PersonRig.h needs no Xlib include and the Xlib macros
// stay out of the tests that include it.
Display* dpy(void* d) { return static_cast<Display*>(d); }

int channel(std::uint32_t rgb, int shift) { return int((rgb >> shift) & 0xff); }

// Compares channel by channel, so one channel beyond the tolerance is enough to fail. With
// tolerance 10, 0xFFFFFF matches 0xF5F5F5 (each channel 10 lower) but not 0xFFFFF4 (blue 11
// lower).
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
    return true;
}

// The pause between two looks at the screen or the log while waiting for a sign.
void pollPause() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

fs::path vindelExecutable() {
    // A variable that is set but empty counts as unset, and the build directory's executable is
    // used.
    if (const char* e = std::getenv("VINDEL_EXECUTABLE"); e && *e) return e;
    return fs::path(VINDEL_PERSON_BUILD_DIR) / "src" / "app" / "vindel";
}

// From the first line of a sanitizer report in the app's output on; empty when there is none.
std::string sanitizerReport(const std::string& output) {
    std::size_t at = std::string::npos;
    // npos is the largest size_t, so min() keeps the earliest mark found and stays npos only when
    // neither occurs.
    for (const char* mark : {"Sanitizer:", "runtime error:"}) at = std::min(at, output.find(mark));
    if (at == std::string::npos) return {};
    // Steps back to the start of the line holding the mark, so the file and position before it are
    // kept. In "ok\nx.cpp:3: runtime error: y" the mark is at 12, the newline at 2, and the report
    // starts at 3. Without an earlier newline it starts at 0.
    at = output.rfind('\n', at);
    return output.substr(at == std::string::npos ? 0 : at + 1);
}

}  // namespace

// The rectangle is clipped to the screenshot and only pixels inside are counted, so the share
// refers to the visible part: x = -5 with w = 10 looks at columns 0 to 4. A rectangle wholly
// outside gives 0, not a division by zero.
double Shot::share(int x, int y, int w, int h, std::uint32_t rgb, int tolerance) const {
    int hits = 0, all = 0;
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i, ++all)
            if (near(at(i, j), rgb, tolerance)) ++hits;
    return all ? double(hits) / all : 0;
}

// Two shots of different sizes are compared only where both have pixels. A difference of up to 8
// in each channel counts as unchanged.
double Shot::changed(const Shot& other, int x, int y, int w, int h) const {
    int hits = 0, all = 0;
    for (int j = std::max(0, y); j < std::min({height, other.height, y + h}); ++j)
        for (int i = std::max(0, x); i < std::min({width, other.width, x + w}); ++i, ++all)
            if (!near(at(i, j), other.at(i, j), 8)) ++hits;
    return all ? double(hits) / all : 0;
}

bool Shot::save(const fs::path& png) const {
    platform::render::Bitmap bitmap(width, height);
    // The bitmap takes the alpha in the lowest byte, so the colour moves up by 8 bits and gets
    // full opacity: 0xF5A445 becomes 0xF5A445FF.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, (at(x, y) << 8) | 0xff);
    fs::create_directories(png.parent_path());
    return bitmap.savePng(png);
}

std::string PersonRig::unavailable() {
    if (!fs::exists(vindelExecutable())) return "the app was not built: " + vindelExecutable().string();
    // "command -v" is a shell builtin that fails when the name is not on the PATH; system()
    // supplies the shell.
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) return "xdotool is not installed";
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return "Xvfb is not installed";
    return {};
}

PersonRig::PersonRig(std::vector<std::string> serverArgs) { start(std::move(serverArgs), 1024, 768); }

// Only records the size for fillScreen(). The window keeps the size it opened with until the test
// calls that.
PersonRig::PersonRig(int screenWidth, int screenHeight) {
    fillWidth_ = screenWidth;
    fillHeight_ = screenHeight;
    start({}, screenWidth, screenHeight);
}

// Throws when the display cannot be had.
void PersonRig::start(std::vector<std::string> serverArgs, int screenWidth, int screenHeight) {
    x_ = testsupport::Xvfb::start(std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24");
    if (!x_) throw std::runtime_error("Xvfb did not start");
    display_ = XOpenDisplay(x_->display().c_str());
    if (!display_) throw std::runtime_error("cannot open display " + x_->display());
    // A window of the app may go between finding it and asking about it: that is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    // The two UDP ports go into the app's configuration together and have to differ, hence the
    // loop. The server announces itself on the first of them.
    const int udpIn = apptest::freeUdpPort();
    int udpOut = apptest::freeUdpPort();
    while (udpOut == udpIn) udpOut = apptest::freeUdpPort();
    std::vector<std::string> args{"--announce", "127.0.0.1:" + std::to_string(udpIn)};
    // A quick announcement by default, so that tests do not wait for the search; the server's own
    // pace when the caller names one (or asks for the server's default with an empty value).
    auto interval = std::find(serverArgs.begin(), serverArgs.end(), "--announce-interval-ms");
    // Three cases. Flag absent: 300 ms is added. Flag with an empty value: both entries are
    // erased, so the server sees no interval at all. Flag with a value: it passes through
    // unchanged.
    if (interval == serverArgs.end()) {
        args.insert(args.end(), {"--announce-interval-ms", "300"});
    } else if (interval + 1 != serverArgs.end() && (interval + 1)->empty()) {
        serverArgs.erase(interval, interval + 2);
    }
    args.insert(args.end(), serverArgs.begin(), serverArgs.end());
    // The server has to exist before the configuration is written, because its HTTP port is only
    // known from the running object.
    server_ = std::make_unique<testsupport::SchoolServerProcess>(args);
    const int httpPort = server_->port();
    appDir_.emplace(tmp_.path(), [&](const std::string& xml) {
        return apptest::schoolServerConfig(xml, httpPort, udpIn, udpOut);
    });
    startApp();
}

void PersonRig::startApp() {
    // The state is reset before spawning, so if spawnApp() throws, app_ stays -1 and the
    // destructor has nothing to complain about. Clearing exitChecked_ makes every start need its
    // own closeAndCheckExit().
    app_ = -1;
    exitCode_ = -1;
    exitChecked_ = false;
    app_ = spawnApp(tmp_.path() / "vindel.out");
}

// Starts the executable with stdout and stderr both going to the file out, which is emptied first.
// A restart therefore loses the output of the run before, and a second copy needs a file of its
// own.
pid_t PersonRig::spawnApp(const fs::path& out) {
    // The app sees this display and nothing of the test's own headless defaults.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=")) continue;
        env.emplace_back(v);
    }
    env.push_back("DISPLAY=" + x_->display());
    // These pointers refer into the strings of env, so they are taken only once env is complete; a
    // later push_back could move the strings and leave them dangling.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string exe = vindelExecutable().string();
    std::vector<char*> argv{exe.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open: descriptor 2 becomes a copy of the descriptor 1 that already points
    // at the file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so the message is made from rc and not from
    // errno.
    if (rc != 0) throw std::runtime_error("cannot start " + exe + ": " + std::strerror(rc));
    return pid;
}

pid_t PersonRig::startSecondCopy() {
    second_ = spawnApp(tmp_.path() / "vindel-2.out");
    // Back to -1, so that waitForExitOf() asks about this process and does not answer with an
    // earlier copy's exit code.
    secondExit_ = -1;
    return second_;
}

std::string PersonRig::secondOutput() const {
    std::ifstream in(tmp_.path() / "vindel-2.out");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Serves both processes: the app goes to waitForExit(), the second copy is polled here, and any
// other pid gets -1. The process is asked before the clock, so a timeout of 0 still takes one
// look.
int PersonRig::waitForExitOf(pid_t pid, int timeoutMs) {
    if (pid == app_) return waitForExit(timeoutMs);
    if (pid != second_) return -1;
    const double end = nowMs() + timeoutMs;
    while (secondExit_ < 0) {
        int status = 0;
        if (::waitpid(second_, &status, WNOHANG) == second_) {
            // A death by signal becomes 128 plus the signal number, as in a shell: SIGKILL (9)
            // gives 137. An exit code is thus never negative, which leaves -1 free for "still
            // runs".
            secondExit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (nowMs() >= end) break;
        pollPause();
    }
    return secondExit_;
}

PersonRig::~PersonRig() {
    // Stays silent when the test has failed or been skipped, since an early return from a failed
    // ASSERT skips the closing call as well.
    if (app_ >= 0 && !exitChecked_ && !::testing::Test::HasFailure() && !::testing::Test::IsSkipped())
        ADD_FAILURE() << "the test ended without PersonRig::closeAndCheckExit(): how the app ended went unchecked";
    // The wait of 0 ms picks up a copy that has already ended, so signals go only to one still
    // running. SIGTERM gets five seconds before SIGKILL.
    if (second_ > 0 && secondExit_ < 0 && waitForExitOf(second_, 0) < 0) {
        ::kill(second_, SIGTERM);
        if (waitForExitOf(second_, 5000) < 0) {
            ::kill(second_, SIGKILL);
            waitForExitOf(second_, 5000);
        }
    }
    stopApp();
    // The connection closes in the destructor's body, while the X server in x_ still lives;
    // members are destroyed after the body.
    if (display_) XCloseDisplay(dpy(display_));
}

// Ends the app by signal without judging how it ended. The pid is signalled only after
// appRunning() says it is uncollected, because a collected pid may belong to another process.
void PersonRig::stopApp() {
    if (!appRunning()) return;
    ::kill(app_, SIGTERM);
    if (waitForExit(5000) < 0 && appRunning()) {
        ::kill(app_, SIGKILL);
        waitForExit(5000);
    }
}

bool PersonRig::closeAndCheckExit(int timeoutMs) {
    // Set first, so that an early return with a failure does not bring a second one from the
    // destructor.
    exitChecked_ = true;
    if (app_ < 0) {
        ADD_FAILURE() << "the app was not started";
        return false;
    }
    // An app that has exited already skips the closing, but its exit code and output are still
    // checked below.
    if (appRunning()) {
        if (!appWindow()) {
            ADD_FAILURE() << "the app runs without its window on the screen; its output:\n" << appOutput();
            stopApp();
            return false;
        }
        closeWindow();
    }
    const int code = waitForExit(timeoutMs);
    if (code < 0) {
        ADD_FAILURE() << "the app still runs " << timeoutMs << " ms after its window was closed; its output:\n"
                      << appOutput();
        stopApp();
        return false;
    }
    // Read after the exit, because leak reports are written while the process ends.
    const std::string output = appOutput();
    bool clean = true;
    if (code != 0) {
        ADD_FAILURE() << "the app exited with " << code << (code > 128 ? " (killed by a signal)" : "")
                      << "; its output:\n" << output;
        clean = false;
    }
    // Checked apart from the exit code: the undefined-behaviour sanitizer by default prints its
    // report and lets the program go on, which can still end with 0. Both checks run, so one call
    // can report both faults.
    if (const std::string report = sanitizerReport(output); !report.empty()) {
        ADD_FAILURE() << "the app's output holds a sanitizer report:\n" << report;
        clean = false;
    }
    return clean;
}

// More than a query: the call that finds the app ended also collects its status into exitCode_.
// waitpid() yields that status once, so later calls answer from the cached code.
bool PersonRig::appRunning() {
    if (app_ < 0 || exitCode_ >= 0) return false;
    int status = 0;
    if (::waitpid(app_, &status, WNOHANG) == app_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int PersonRig::waitForExit(int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (appRunning() && nowMs() < end) pollPause();
    // Still -1 after a timeout, and also when no app was started.
    return exitCode_;
}

// Reads the whole file anew at each call, so a running app's output so far is included. A missing
// file gives an empty string.
std::string PersonRig::appOutput() const {
    std::ifstream in(tmp_.path() / "vindel.out");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double PersonRig::nowMs() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set; only differences between two
    // values mean anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs one xdotool command line and returns when it has finished, so inputs reach the X server in
// the order of the calls. args needs at least the command name, which the error message shows as
// args[1] once the program name is in front.
void PersonRig::xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"DISPLAY=" + x_->display(), "PATH=" + std::string(std::getenv("PATH") ?: "/usr/bin")};
    std::vector<char*> envp{env[0].data(), env[1].data(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot run xdotool");
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool " + args[1] + " failed");
}

void PersonRig::moveTo(int x, int y) {
    // xdotool's --sync waits for a motion that never comes when the pointer is there already.
    Display* d = dpy(display_);
    Window root = 0, child = 0;
    int rx = -1, ry = -1, wx = 0, wy = 0;
    unsigned int mask = 0;
    // Asks for the pointer in root coordinates, the same ones the mousemove below uses.
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
    if (rx == x && ry == y) return;
    xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
}

void PersonRig::click(int x, int y) {
    // The clock starts before the pointer moves, so a step's time includes the travel and the
    // start of xdotool.
    markInput();
    moveTo(x, y);
    xdotool({"click", "1"});
}

void PersonRig::drag(int fromX, int fromY, int toX, int toY) {
    markInput();
    moveTo(fromX, fromY);
    xdotool({"mousedown", "1"});
    const int steps = 12;
    // Multiplying before dividing puts the last step exactly on the target: from 100 to 150, step
    // 1 gives 100 + 50 * 1 / 12 = 104 and step 12 gives 150. The pauses of 0.02 s spread the
    // motion over at least 240 ms.
    for (int i = 1; i <= steps; ++i)
        xdotool({"mousemove", std::to_string(fromX + (toX - fromX) * i / steps),
                 std::to_string(fromY + (toY - fromY) * i / steps), "sleep", "0.02"});
    xdotool({"mouseup", "1"});
}

void PersonRig::wheel(int x, int y, int notches) {
    markInput();
    moveTo(x, y);
    // X reports the wheel as buttons, 4 for up and 5 for down. With notches = -3, button 4 is
    // clicked three times, 30 ms apart.
    xdotool({"click", "--repeat", std::to_string(std::abs(notches)), "--delay", "30", notches > 0 ? "5" : "4"});
}

void PersonRig::type(const std::string& text) {
    markInput();
    xdotool({"type", "--delay", "40", text});
}

void PersonRig::key(const std::string& keysym) {
    markInput();
    xdotool({"key", keysym});
}

// Ctrl+A before each text makes the typing replace whatever the field holds. Each call here marks
// the input again, so the time of the next step runs from the final Return.
void PersonRig::typeLogin(int x, int y, const std::string& user, const std::string& password) {
    click(x, y);
    key("ctrl+a");
    type(user);
    key("Tab");
    key("ctrl+a");
    type(password);
    key("Return");
}

// Answers 0 when no window fits. Looking only at the root's direct children is enough because no
// window manager puts frames around windows here.
unsigned long PersonRig::windowOf(pid_t pid) {
    // The app's top-level window: the one child of the root that names its process.
    Display* d = dpy(display_);
    Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned int count = 0;
    unsigned long found = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &data) == Success && data) {
                // Xlib hands out 32-bit properties as an array of unsigned long, even where long
                // has 64 bits, so the pid is read through that type.
                if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
                    XTextProperty name;
                    // The pid alone does not decide; the window also needs the app's title.
                    if (XGetWMName(d, children[i], &name) && name.value &&
                        std::string(reinterpret_cast<char*>(name.value)) == "Vindel")
                        found = children[i];
                    if (name.value) XFree(name.value);
                }
                XFree(data);
            }
        }
        if (children) XFree(children);
    }
    return found;
}

bool PersonRig::fillScreen(int timeoutMs) {
    // Without a size from the constructor there is nothing to do, and that counts as success.
    if (fillWidth_ <= 0) return true;
    // The app may replace its first window while it sets up drawing: size whichever window it
    // shows until one stays at the screen's size.
    Display* d = dpy(display_);
    const double end = nowMs() + timeoutMs;
    while (appRunning() && nowMs() < end) {
        if (const unsigned long window = appWindow()) {
            try {
                xdotool({"windowmove", std::to_string(window), "0", "0"});
                xdotool({"windowsize", std::to_string(window), std::to_string(fillWidth_), std::to_string(fillHeight_)});
            } catch (const std::runtime_error&) {
                // gone meanwhile: look again
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            XWindowAttributes a{};
            const unsigned long now = appWindow();
            // Success needs the same window before and after the pause, at the full size. A window
            // replaced within those 300 ms sends the loop round again with the new one.
            if (now == window && XGetWindowAttributes(d, window, &a) && a.width == fillWidth_ && a.height == fillHeight_)
                return true;
        }
        pollPause();
    }
    return false;
}

void PersonRig::resizeWindow(int width, int height) {
    markInput();
    const unsigned long window = appWindow();
    if (!window) throw std::runtime_error("the app's window is not on the screen");
    xdotool({"windowsize", "--sync", std::to_string(window), std::to_string(width), std::to_string(height)});
}

void PersonRig::closeWindow() { closeWindowOf(app_); }

// Throws when the process has no window on the screen. closeAndCheckExit() looks for the window
// first, so that it can report this as a test failure.
void PersonRig::closeWindowOf(pid_t pid) {
    markInput();
    Display* d = dpy(display_);
    const unsigned long window = windowOf(pid);
    if (!window) throw std::runtime_error("the app's window is not on the screen");
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, which is the app.
    XSendEvent(d, window, False, NoEventMask, &e);
    // Xlib buffers requests, and nothing here waits for a reply, so without the flush the message
    // could stay in this process.
    XFlush(d);
}

void PersonRig::cover(std::uint32_t rgb) {
    markInput();
    // Only one cover exists at a time; an earlier one is destroyed before cover_ takes the new
    // window.
    uncover();
    Display* d = dpy(display_);
    const int screenNo = DefaultScreen(d);
    XSetWindowAttributes a{};
    a.background_pixel = rgb;  // a 24-bit TrueColor screen: the pixel is the colour
    cover_ = XCreateWindow(d, RootWindow(d, screenNo), 0, 0, unsigned(DisplayWidth(d, screenNo)),
                           unsigned(DisplayHeight(d, screenNo)), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWBackPixel, &a);
    XMapRaised(d, cover_);
    XSync(d, False);
    // Comes after the mapping, because X refuses the focus to a window that is not viewable, and
    // the error handler set in start() would swallow that refusal.
    XSetInputFocus(d, cover_, RevertToNone, CurrentTime);
    XSync(d, False);
}

void PersonRig::uncover() {
    // Returns before markInput(), so a call without a cover leaves a running step's time alone.
    if (!cover_) return;
    markInput();
    Display* d = dpy(display_);
    XDestroyWindow(d, cover_);
    XSync(d, False);
    cover_ = 0;
}

bool PersonRig::appHasFocus() {
    Display* d = dpy(display_);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    const unsigned long window = appWindow();
    // The focus can be None, which is 0, the same value appWindow() gives for no window; testing
    // window first keeps the two from matching.
    return window && focus == window;
}

Shot PersonRig::screen() const {
    Display* d = dpy(display_);
    const int screenNo = DefaultScreen(d);
    Shot shot;
    shot.width = DisplayWidth(d, screenNo);
    shot.height = DisplayHeight(d, screenNo);
    // An image of the root window includes the visible parts of the windows on it, so the app and
    // any cover are in the shot.
    XImage* image = XGetImage(d, RootWindow(d, screenNo), 0, 0, unsigned(shot.width), unsigned(shot.height), AllPlanes,
                              ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    shot.pixels.resize(std::size_t(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) shot.pixels[std::size_t(y) * shot.width + x] = XGetPixel(image, x, y) & 0xffffff;
    XDestroyImage(image);
    return shot;
}

void PersonRig::save(const std::string& name) const { screen().save(testsupport::testOutputDir("person") / (name + ".png")); }

json PersonRig::requests() {
    const std::string log = server_->requestLog();
    // Parsing without exceptions yields a discarded value for an empty or broken log. That is no
    // array, so callers get an empty list and simply look again.
    json parsed = json::parse(log, nullptr, false);
    return parsed.is_array() ? parsed : json::array();
}

void PersonRig::clearRequests() { server_->clearLog(); }

// Gives up early when the app has exited, without testing the predicate again; the "-timeout"
// screenshot is saved in that case too.
bool PersonRig::waitForScreen(const std::string& name, const std::function<bool(const Shot&)>& pred, int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (nowMs() < end) {
        if (!appRunning()) break;
        Shot s = screen();
        if (pred(s)) {
            // The step is closed before the PNG is written, so saving does not count in its time.
            // The saved picture is the very shot that passed.
            stepDone(name);
            s.save(testsupport::testOutputDir("person") / (name + ".png"));
            return true;
        }
        pollPause();
    }
    save(name + "-timeout");
    return false;
}

bool PersonRig::waitForFile(const std::string& name, const fs::path& file, int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (nowMs() < end) {
        std::error_code ec;
        // An error while looking counts as "not there yet". The file is checked before the app, so
        // one written just before the app exits is still found.
        if (fs::exists(file, ec)) {
            stepDone(name);
            return true;
        }
        if (!appRunning()) break;
        pollPause();
    }
    save(name + "-timeout");
    return false;
}

// Searches from the first line of the output each time, so a matching line written before the call
// is found at once.
std::optional<std::string> PersonRig::waitForOutput(const std::string& name, const std::string& start, int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (nowMs() < end) {
        std::istringstream lines(appOutput());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(start)) {
                stepDone(name);
                return line;
            }
        if (!appRunning()) break;
        pollPause();
    }
    save(name + "-timeout");
    return std::nullopt;
}

// Searches the whole log and returns the first match, so a request from before the last input also
// counts. clearRequests() beforehand limits the wait to new ones.
std::optional<json> PersonRig::waitForRequest(const std::string& name, const std::function<bool(const json&)>& pred,
                                              int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    while (nowMs() < end) {
        for (const json& r : requests())
            if (pred(r)) {
                stepDone(name);
                return r;
            }
        if (!appRunning()) break;
        pollPause();
    }
    save(name + "-timeout");
    return std::nullopt;
}

// Compares each shot with the one just before it, not with the first, so the screen may settle on
// a new picture. No step is recorded here.
bool PersonRig::waitForStill(const std::string& name, int x, int y, int w, int h, int timeoutMs) {
    const double end = nowMs() + timeoutMs;
    Shot last = screen();
    while (nowMs() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Shot now = screen();
        // Fewer than 0.05 % of the pixels may change: on the whole 1024x768 screen, 786432 pixels,
        // that allows 393. With w = 0, h is ignored too and the whole screen is compared.
        if (now.changed(last, x, y, w > 0 ? w : now.width, w > 0 ? h : now.height) < 0.0005) return true;
        last = std::move(now);
    }
    save(name + "-not-still");
    return false;
}

void PersonRig::stepDone(const std::string& name) {
    // An inputAt_ of 0 means no input is waiting for its sign, and the step gets 0 ms, as the
    // login step in LookTest.cpp does. Clearing it below gives a second sign after the same input
    // 0 as well.
    steps_.push_back({name, inputAt_ > 0 ? nowMs() - inputAt_ : 0});
    inputAt_ = 0;
}

}  // namespace vindel::persontest
