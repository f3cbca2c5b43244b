/*
 * Builds a complete app around a temporary app dir and a manual clock, then drives it by touches
 * and reads its display tree. The constructor sets up ports, the optional school server, the
 * config and the tracker before it creates the core, because each step feeds the next. Nearly
 * every wait goes through runUntil(), which moves loop time on while real sockets answer. The
 * input helpers act on what is on stage at that moment, so a test waits for a screen first and
 * taps afterwards.
 */
#include "AppUnderTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "app/Core.h"
#include "platform/http/HttpClient.h"
#include "app/Main.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"
#include "app/mediator/AbstractMediator.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/BusyPanel.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/tracker/Tracker.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/popups/PopupBox.h"
#include "platform/controls/Button.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::e2etest {

namespace fs = std::filesystem;

namespace {


// Looks at direct children only and returns the one with the lowest index, or null; collect() in
// the header is the one that descends.
template <class T>
T* findChild(const platform::display::DisplayObjectContainer& parent) {
    for (std::size_t i = 0; i < parent.numChildren(); ++i)
        if (auto* t = dynamic_cast<T*>(parent.childAt(i))) return t;
    return nullptr;
}

}  // namespace

AppUnderTest::AppUnderTest(SchoolServer presence, std::function<std::string(const std::string&)> editConfig,
                           std::vector<std::string> serverArgs) {
    // Every app starts as a new process would: nothing an earlier app of this process set carries over.
    model::Constants::reset();
    const int udpIn = apptest::freeUdpPort();
    // Two calls may give the same free port, so it draws again until the two directions differ.
    int udpOut = apptest::freeUdpPort();
    while (udpOut == udpIn) udpOut = apptest::freeUdpPort();
    int httpPort = 9;  // closed: nobody answers
    // The server starts before the config is written because its port is known only once it runs.
    if (presence == SchoolServer::Present) {
        std::vector<std::string> args{"--announce", "127.0.0.1:" + std::to_string(udpIn), "--announce-interval-ms", "200"};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        server = std::make_unique<testsupport::SchoolServerProcess>(std::move(args));
        httpPort = server->port();
    }

    // The caller's edit comes last and can therefore override the ports and endpoints filled in
    // here; an empty function leaves the config as it is.
    testAppDir_.emplace(tmp.path(), [&](const std::string& xml) {
        std::string config = apptest::schoolServerConfig(xml, httpPort, udpIn, udpOut);
        return editConfig ? editConfig(config) : config;
    });
    const fs::path appDir = testAppDir_->path();

    tracker::Tracker::resetInstance();
    tracker::Tracker::configure(analytics, &clock);

    CoreOptions options;
    options.loop = &loop;
    options.devices = devices;
    options.appDir = appDir;
    // Software drawing of every frame would take most of the run; the tests read the display tree
    // and snapshot() draws the whole stage at the points a person should look at.
    options.renderFrames = false;
    core = std::make_unique<Core>(false, options);
}

AppUnderTest::~AppUnderTest() {
    // The core goes first, while the loop, the clock and the tracker it runs with still exist. The
    // tracker then lets go of its pointer to the clock, a member that is destroyed after this
    // body.
    core.reset();
    tracker::Tracker::resetInstance();
    tracker::Tracker::configure(nullptr, nullptr);
}

bool AppUnderTest::runUntil(const std::function<bool()>& pred, std::int64_t timeoutMs) {
    // The server and the sockets answer in real time while the manual clock steps 16 ms a turn:
    // a short real pause per turn keeps loop time within about 4x of real time. While a request is
    // out, a turn takes at least its 16 ms of real time: a server slowed down by a busy machine
    // then meets the app's idle time-outs and these waits in real time, not four times sooner.
    const auto end = loop.nowMs() + timeoutMs;
    // The condition is tested before each turn, so one that already holds costs no loop time. The
    // default 15000 ms is at most 938 turns: about 3.8 s of real time at 4 ms a turn, or 15 s
    // while requests stay open.
    while (loop.nowMs() < end) {
        if (pred()) return true;
        // Taken before the turn, so the work done in it counts towards the pause; a turn that
        // overruns is followed by no sleep.
        const auto turnEnd = std::chrono::steady_clock::now() +
                             std::chrono::milliseconds(core->http().activeCount() > 0 ? 16 : 4);
        // The inner condition never holds, so the loop always runs its full 16 ms step.
        loop.runUntil([] { return false; }, 16, 16);
        std::this_thread::sleep_until(turnEnd);
    }
    // The last turn may have fulfilled the condition after it was last tested.
    return pred();
}

platform::display::Stage& AppUnderTest::stage() { return core->engine()->stage(); }

view::Login* AppUnderTest::login() const { return core->root() ? findChild<view::Login>(*core->root()) : nullptr; }

view::menus::Menu* AppUnderTest::menu() const {
    return core->root() ? findChild<view::menus::Menu>(*core->root()) : nullptr;
}

// The menu must be on the root already, as menu() is dereferenced without a test.
view::popups::ConfirmPopup* AppUnderTest::askToQuit() {
    tap(*menu()->interaction->btnQuit);
    view::popups::ConfirmPopup* confirmation = nullptr;
    if (!runUntil([&] {
            // There is no early exit, so with several confirmations open the last one in the popup
            // layer is taken.
            for (auto* box : popupBoxes())
                if (auto* c = dynamic_cast<view::popups::ConfirmPopup*>(box->panel())) confirmation = c;
            return confirmation != nullptr;
        }))
        return nullptr;
    advanceMs(400);  // its opening
    return confirmation;
}

void AppUnderTest::confirm(view::popups::ConfirmPopup& popup) {
    auto ok = std::find_if(popup.buttons().begin(), popup.buttons().end(),
                           [](auto* b) { return b->hasStyleName(view::popups::ConfirmPopup::BTNOK_NAME); });
    // A failed assertion returns from this helper only; the calling test runs on unless it checks
    // for the failure.
    ASSERT_NE(ok, popup.buttons().end());
    tap(**ok);
}

bool AppUnderTest::menuShown() const {
    auto* m = menu();
    // A menu that shares the root with a login view does not count as shown yet.
    return m && m->stage() && m->visible() && m->interaction && !login();
}

bool AppUnderTest::loginReady(bool enabled) const {
    auto* v = login();
    // The button state must equal the argument: loginReady(false) needs a disabled button and is
    // false for an enabled one.
    return v && v->stage() && v->visible() && v->touchable() && v->btLogin && v->btLogin->isEnabled() == enabled &&
           v->inputUser && v->inputPass;
}

bool AppUnderTest::reachLogin(bool enabled) {
    const bool shown =
        runUntil([&] { return core->root() && core->root()->hasStarted() && loginReady(enabled); }, 60'000);
    if (shown) advanceMs(500);  // the entry's last tweens
    return shown;
}

void AppUnderTest::tap(const platform::display::DisplayObject& object) {
    // Bounds at (100, 40) sized 50 by 20 give the point (125, 50). The stage receives that point
    // and not the object, so the object has to be reachable at its centre.
    const auto b = object.bounds(nullptr);
    const platform::display::Point p{b.x + b.width / 2, b.y + b.height / 2};
    loop.atBoundary([&] {
        stage().processTouch(0, platform::display::TouchPhase::Began, p);
        stage().processTouch(0, platform::display::TouchPhase::Ended, p);
    });
}

void AppUnderTest::type(platform::controls::TextInput& input, const std::string& text) {
    // The text goes to the focus manager rather than to the input, so the tap has to move the
    // focus there first.
    tap(input);
    loop.atBoundary([&] { platform::controls::FocusManager::forStage(stage()).handleTextInput(text); });
}

void AppUnderTest::logIn(const std::string& user, const std::string& password) {
    auto* v = login();
    // Without a login view nothing is typed and nothing is reported; the caller notices when its
    // next wait fails. This method does not wait for the server's answer either.
    if (!v) return;
    type(*v->inputUser, user);
    type(*v->inputPass, password);
    tap(*v->btLogin);
}

std::vector<view::popups::PopupBox*> AppUnderTest::popupBoxes() {
    std::vector<view::popups::PopupBox*> out;
    auto& layer = platform::controls::PopUpManager::forStage(stage()).layer();
    for (std::size_t i = 0; i < layer.numChildren(); ++i)
        if (auto* box = dynamic_cast<view::popups::PopupBox*>(layer.childAt(i))) out.push_back(box);
    return out;
}

bool AppUnderTest::overlayUp() { return mediator::AbstractMediator::sharedBusyPanel(stage()).active(); }

bool AppUnderTest::idleOn(const std::string& screen) {
    auto* m = menu();
    return m && m->navigator->activeScreenID() == screen && !m->navigator->isTransitionActive() && m->touchable() &&
           !overlayUp();
}

int AppUnderTest::asked(const std::string& tail) {
    int n = 0;
    for (const auto& r : requests())
        if (r.path.size() >= tail.size() && r.path.compare(r.path.size() - tail.size(), tail.size(), tail) == 0) ++n;
    return n;
}

void AppUnderTest::logInToAreas() {
    ASSERT_TRUE(reachLogin());
    logIn("ana", "ana123");
    ASSERT_TRUE(runUntil([&] { return idleOn(view::menus::AbstractMenu::MENU_DISCIPLINE); }));
    advanceMs(600);
}

void AppUnderTest::tapBellTo(int moduleNodeId) {
    namespace nav = business::service::vo::navigation;
    auto indications = std::make_shared<nav::IndicationResponseVO>();
    auto indication = std::make_shared<nav::IndicationVO>();
    indication->IndicationTypeId = nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM;
    indication->NodeId = moduleNodeId;
    indications->setListIndication(std::vector<std::shared_ptr<nav::IndicationVO>>{indication});
    // Replaces the notifications the model held. The bell shows on a later turn, so its visibility
    // is awaited before the tap.
    core->model()->notifications = indications;
    auto* bell = menu()->interaction->btnNotification;
    ASSERT_TRUE(runUntil([&] { return bell->visible(); }, 2000));
    tap(*bell);
}

std::vector<view::popups::AlertPopup*> AppUnderTest::alerts() {
    std::vector<view::popups::AlertPopup*> out;
    for (auto* box : popupBoxes())
        if (auto* alert = dynamic_cast<view::popups::AlertPopup*>(box->panel())) out.push_back(alert);
    return out;
}

void AppUnderTest::closeAlert(view::popups::AlertPopup& alert) {
    // The alert may go away by itself while its opening runs. The weak reference then yields null
    // and the tap is skipped instead of touching a destroyed popup.
    platform::events::WeakRef<view::popups::AlertPopup> ref(&alert);
    advanceMs(400);  // the opening animation
    if (auto* a = ref.get(); a && !a->buttons().empty()) tap(*a->buttons().at(0));
    advanceMs(600);
}

void AppUnderTest::closeAllPopups() {
    auto& popups = platform::controls::PopUpManager::forStage(stage());
    // popupBoxes() returns its own list, so removing boxes from the layer does not disturb this
    // loop.
    for (auto* box : popupBoxes()) loop.atBoundary([&] { popups.removePopUp(*box); });
    advanceMs(100);
}

bool AppUnderTest::snapshot(const std::string& name) {
    return core->engine()->snapshot(testsupport::testOutputDir("e2e") / (name + ".png"));
}

std::vector<AppUnderTest::Request> AppUnderTest::requests() {
    std::vector<Request> out;
    if (!server) return out;
    // With exceptions switched off, malformed JSON gives a discarded value. That is not an array,
    // so the result is empty, just as without a server, and asked() then counts 0.
    const auto log = nlohmann::json::parse(server->requestLog(), nullptr, false);
    if (!log.is_array()) return out;
    for (const auto& r : log) {
        std::string token;
        // Headers are expected as [name, value] pairs. The name is matched with its exact case,
        // and the last "Token" wins if there are several.
        for (const auto& h : r.value("headers", nlohmann::json::array()))
            if (h.is_array() && h.size() == 2 && h[0] == "Token" && h[1].is_string()) token = h[1].get<std::string>();
        out.push_back({r.value("path", ""), r.value("body", ""), token});
    }
    return out;
}

}  // namespace vindel::e2etest
