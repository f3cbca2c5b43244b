#pragma once
// The whole app in this process: Core and Main started headless (offscreen renderer, drawn on
// snapshot()) on the real loop with a manual clock, from a copy of the built app dir whose config.xml sends the local-server
// search to this test's UDP ports and the local endpoint to this test's school server. Every fixed
// endpoint points at a closed loopback port, so nothing leaves the machine. Stores go to a temp dir;
// analytics are recorded, not sent.
//
// Touches and typing go through the stage and the focus manager, as a pupil's would.

#include "AppResources.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SchoolServerProcess.h"
#include "TempDir.h"
#include "app/Core.h"
#include "app/control/util/DeviceServices.h"
#include "doubles/analytics/RecordingAnalyticsBackend.h"
#include "platform/runtime/Clock.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::view { class Login; }
namespace vindel::view::menus { class Menu; }
namespace vindel::view::popups { class AlertPopup; class ConfirmPopup; class PopupBox; }
namespace vindel::platform::controls { class TextInput; }
namespace vindel::platform::display { class DisplayObject; class Stage; }

namespace vindel::e2etest {

enum class SchoolServer { Present, Absent };

// Every T under `root`, front to back in drawing order, and the first of them.
template <class T>
void collect(platform::display::DisplayObject& root, std::vector<T*>& out) {
    if (auto* t = dynamic_cast<T*>(&root)) out.push_back(t);
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&root))
        for (std::size_t i = 0; i < c->numChildren(); ++i) collect(*c->childAt(i), out);
}
template <class T>
T* first(platform::display::DisplayObject& root) {
    std::vector<T*> out;
    collect(root, out);
    return out.empty() ? nullptr : out.front();
}

class AppUnderTest {
public:
    // editConfig, when given, changes the test's config.xml further (after the endpoints and ports);
    // serverArgs go to the school server after its own.
    explicit AppUnderTest(SchoolServer server, std::function<std::string(const std::string&)> editConfig = {},
                          std::vector<std::string> serverArgs = {});
    ~AppUnderTest();

    // Turns the loop until the login screen is shown and takes touches, with its button enabled or
    // (enabled false) disabled; false when it did not within 60 s of loop time.
    bool reachLogin(bool enabled = true);
    // Turns the loop (16 ms of loop time a turn) until pred() holds, for at most timeoutMs of loop time.
    bool runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs = 15000);
    void advanceMs(std::int64_t ms) { runUntil([] { return false; }, ms); }

    platform::display::Stage& stage();
    view::Login* login() const;      // the login view under the root, if any
    view::menus::Menu* menu() const;  // the menu view under the root, if any
    bool loginReady(bool enabled = true) const;  // on stage, shown, taking touches, button so
    bool menuShown() const;  // the menu has taken over: shown, with its bar, and the login view gone

    void tap(const platform::display::DisplayObject& object);  // down and up on its centre
    void type(platform::controls::TextInput& input, const std::string& text);
    void logIn(const std::string& user, const std::string& password);

    // The menu shows this screen at rest: no transition, taking touches, no busy overlay.
    bool idleOn(const std::string& screen);
    bool overlayUp();
    int asked(const std::string& pathTail);  // logged requests whose path ends so
    void logInToAreas();                      // ana's login, to the areas at rest
    // Gives the pupil a system indication of a module and taps the bell, which deep-links to it.
    void tapBellTo(int moduleNodeId);

    std::vector<view::popups::AlertPopup*> alerts();
    std::vector<view::popups::PopupBox*> popupBoxes();
    void closeAlert(view::popups::AlertPopup& alert);  // taps its first button
    // Taps the menu's quit button and waits for its confirmation to open; nullptr when it did not.
    view::popups::ConfirmPopup* askToQuit();
    void confirm(view::popups::ConfirmPopup& popup);  // taps its OK button ("Sim")
    void closeAllPopups();
    bool snapshot(const std::string& name);  // <build>/test-output/e2e/<name>.png

    // The school server's request log (empty when it is absent).
    struct Request {
        std::string path;
        std::string body;
        std::string token;  // the "Token" header, "" without one
    };
    std::vector<Request> requests();

    testsupport::TempDir tmp;
    std::unique_ptr<testsupport::SchoolServerProcess> server;
    std::shared_ptr<platform::analytics::RecordingAnalyticsBackend> analytics =
        std::make_shared<platform::analytics::RecordingAnalyticsBackend>();
    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    // The device's services the app runs with (the system's; a test may change them before use).
    std::shared_ptr<control::util::DeviceServices> devices = control::util::DeviceServices::system(&loop);
    std::unique_ptr<Core> core;

private:
    std::optional<apptest::TestAppDir> testAppDir_;  // the app dir and environment the core runs in
};

}  // namespace vindel::e2etest
