#pragma once
// The real app as a person meets it: the built `vindel` executable in a real window on a private
// X server (Xvfb, no window manager), the real school server on free loopback ports, and only real
// X input: xdotool moves the pointer, clicks, drags and types. What the rig sees is what a person
// and the server see: screenshots of the screen and the server's request log.
//
// Every wait is for a sign (a screenshot predicate or a request in the log), bounded in time.
//
// Every test ends the app with closeAndCheckExit(): it closes the window as a person does and
// fails the test unless the app exits with 0 and writes no sanitizer report. So a crash on the way
// out, a leak or an undefined-behaviour report of the app's own process fails the test that caused
// it. A test that ends without it (and has not failed already) fails as well:
//
//     TEST(MyRoad, ...) {
//         PersonRig rig;
//         ...                        // the road
//         rig.closeAndCheckExit();   // always last (ASSERT_TRUE it before a startApp())
//     }

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "AppResources.h"
#include "SchoolServerProcess.h"
#include "TempDir.h"
#include "Xvfb.h"

namespace vindel::persontest {

// An RGB screenshot of the whole X screen.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top to bottom

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Share of the pixels in the rectangle whose colour is within `tolerance` (per channel) of rgb.
    double share(int x, int y, int w, int h, std::uint32_t rgb, int tolerance = 24) const;
    // Share of the pixels in the rectangle that differ from `other` by more than a faint shade.
    double changed(const Shot& other, int x, int y, int w, int h) const;
    bool save(const std::filesystem::path& png) const;
};

struct Step {
    std::string name;
    double ms;  // from the input that started it to its sign
};

class PersonRig {
public:
    // Why the tier cannot run here (no app built, no xdotool or Xvfb); empty when it can. A test
    // hands it to VINDEL_SKIP_OR_FAIL_UNDER_CI (MissingTool.h): a skip here, a failure under CI.
    static std::string unavailable();

    // serverArgs go to the school server after the rig's own ("--announce" is always given, and
    // a quick "--announce-interval-ms" unless serverArgs name one; an empty value there leaves the
    // server's default). The app starts at once.
    explicit PersonRig(std::vector<std::string> serverArgs = {});
    // On a screen of another size, with the window made as large as the screen once it shows (as a
    // window manager maximises it).
    PersonRig(int screenWidth, int screenHeight);
    // Starts the app again (after closeAndCheckExit()) on the same storage, server and display.
    void startApp();
    ~PersonRig();

    // ---- The end of every test ------------------------------------------------------------------
    // Closes the window (unless the app has exited already), waits for the app to exit and checks
    // how it did: exit code 0 and no sanitizer report in its output. Each fault is a test failure
    // that shows the app's output; true when the app ended clean.
    bool closeAndCheckExit(int timeoutMs = 20000);

    // ---- Input, as a person gives it ------------------------------------------------------------
    void click(int x, int y);
    void drag(int fromX, int fromY, int toX, int toY);
    void wheel(int x, int y, int notches);  // positive: towards the user (down the page)
    void type(const std::string& text);
    void key(const std::string& keysym);  // "Tab", "Return", "Escape", ...
    // The user field at (x, y), typing, Tab to the password, typing, Enter: as a pupil does at a keyboard.
    void typeLogin(int x, int y, const std::string& user, const std::string& password);
    // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW). Only
    // the input: a test ends with closeAndCheckExit().
    void closeWindow();
    // Gives the app's window another size, as a person dragging its border does.
    void resizeWindow(int width, int height);

    // ---- Another program's window over the app -------------------------------------------------
    // Maps a window of one colour over the whole screen and gives it the keyboard focus, as a
    // person switching to another program does. uncover() takes it away; the focus then goes to no
    // window, so the app stays without it.
    void cover(std::uint32_t rgb);
    void uncover();
    bool appHasFocus();  // the app's window holds the keyboard focus

    // ---- A second copy of the app: same storage, server and display ------------------------------
    pid_t startSecondCopy();  // its output goes to secondOutput()
    void closeWindowOf(pid_t pid);
    int waitForExitOf(pid_t pid, int timeoutMs);  // its exit code; -1 when it still runs
    std::string secondOutput() const;

    // ---- What a person and the server see -------------------------------------------------------
    Shot screen() const;
    void save(const std::string& name) const;  // <build>/test-output/person/<name>.png
    nlohmann::json requests();                   // the server's log: [{method, path, query, headers, body}]
    void clearRequests();

    // Waits until pred(screen) holds; false (and a screenshot "<name>-timeout") after timeoutMs.
    bool waitForScreen(const std::string& name, const std::function<bool(const Shot&)>& pred,
                       int timeoutMs = 30000);
    // Waits until a logged request matches; answers it.
    std::optional<nlohmann::json> waitForRequest(const std::string& name,
                                                 const std::function<bool(const nlohmann::json&)>& pred,
                                                 int timeoutMs = 30000);
    // Waits until two screenshots 150 ms apart are alike in the rectangle (animations ended there);
    // w = 0: the whole screen.
    bool waitForStill(const std::string& name, int x = 0, int y = 0, int w = 0, int h = 0, int timeoutMs = 20000);
    // Waits until a file exists (written by a program the app started).
    bool waitForFile(const std::string& name, const std::filesystem::path& file, int timeoutMs = 30000);
    // Waits until a line of the app's output (its own, or a program's it started) begins so; that line.
    std::optional<std::string> waitForOutput(const std::string& name, const std::string& start, int timeoutMs = 30000);

    bool appRunning();
    // The window fills the screen (screens of another size only); false when it did not show.
    bool fillScreen(int timeoutMs = 30000);
    pid_t appPid() const { return app_; }
    int waitForExit(int timeoutMs);  // the app's exit code; -1 when it still runs
    std::string appOutput() const;

    // Times between an input and its sign, for the report.
    void markInput() { inputAt_ = nowMs(); }
    void stepDone(const std::string& name);
    const std::vector<Step>& steps() const { return steps_; }

    testsupport::SchoolServerProcess& server() { return *server_; }
    const std::filesystem::path& appDir() const { return appDir_->path(); }
    static double nowMs();

private:
    void start(std::vector<std::string> serverArgs, int screenWidth, int screenHeight);
    void xdotool(std::vector<std::string> args);
    void moveTo(int x, int y);
    unsigned long appWindow() { return windowOf(app_); }
    unsigned long windowOf(pid_t pid);
    pid_t spawnApp(const std::filesystem::path& out);
    void stopApp();

    testsupport::TempDir tmp_;
    std::unique_ptr<testsupport::Xvfb> x_;
    std::unique_ptr<testsupport::SchoolServerProcess> server_;
    std::optional<apptest::TestAppDir> appDir_;
    pid_t app_ = -1;
    int exitCode_ = -1;
    bool exitChecked_ = false;  // closeAndCheckExit() saw this start of the app end
    void* display_ = nullptr;  // Display*
    double inputAt_ = 0;
    std::vector<Step> steps_;
    int fillWidth_ = 0, fillHeight_ = 0;  // the window is made this large when it shows; 0: left as opened
    unsigned long cover_ = 0;             // the covering window, 0 when there is none
    pid_t second_ = -1;
    int secondExit_ = -1;
};

}  // namespace vindel::persontest
