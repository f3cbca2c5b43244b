// The settings and connection popup in the whole app against the school server: what its choices
// leave in the settings store, a connect from its server list, a failure inside it, and a network
// full of servers to choose from.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "AppUnderTest.h"
#include "app/control/command/EndpointFiles.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/settings/StoreKeys.h"
#include "app/view/Login.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/NavigationButtons.h"
#include "app/view/popups/AlertPopup.h"
#include "app/view/popups/PopupBox.h"
#include "app/view/popups/advancesettings/ConnectionPopupItemRenderer.h"
#include "app/view/popups/advancesettings/ScreenConnection.h"
#include "app/view/popups/advancesettings/ScreenServiceVersion.h"
#include "app/view/popups/advancesettings/ScreenSettings.h"
#include "app/view/popups/advancesettings/ServiceListInformationItemRenderer.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace vindel::e2etest {
namespace {

namespace fs = std::filesystem;
using namespace view::popups::advancesettings;
using model::Constants;
using view::popups::vo::ConnectionEndpointPtr;

// The popup the app is showing, if any.
SettingsPopup* settingsPopup(AppUnderTest& app) {
    // A box can hold some other kind of panel, so the cast picks out the settings popup and skips
    // the rest. With no such box the answer is null, and closePopup waits for just that.
    for (auto* box : app.popupBoxes())
        if (auto* p = dynamic_cast<SettingsPopup*>(box->panel())) return p;
    return nullptr;
}

// Null stands for three states: no popup, a popup with no active screen yet, and a popup on a
// screen of another class. That lets runUntil poll it while the popup opens, and lets a test tell
// whether goTo reached the screen it meant.
template <class Screen>
Screen* shown(AppUnderTest& app) {
    auto* p = settingsPopup(app);
    return p ? dynamic_cast<Screen*>(p->screenNavigator()->activeScreen()) : nullptr;
}

// Null means that the settings screen did not show in the time runUntil allows, so callers assert
// the result before they use the popup.
SettingsPopup* openFromLogin(AppUnderTest& app) {
    app.tap(*app.login()->btServerPopup);
    if (!app.runUntil([&] { return shown<ScreenSettings>(app) != nullptr; })) return nullptr;
    app.advanceMs(1000);  // the box's opening and the screen's fade
    return settingsPopup(app);
}

// A check box is tapped on its box, as a pupil does.
void tapBox(AppUnderTest& app, const platform::display::DisplayObject& check) {
    // The point lies 12 in from the left edge at half height, because the control's centre may
    // fall on its text. A check at x 100, y 200 and 40 high is touched at (112, 220).
    const auto b = check.bounds(nullptr);
    const platform::display::Point p{b.x + 12, b.y + b.height / 2};
    app.loop.atBoundary([&] {
        app.stage().processTouch(0, platform::display::TouchPhase::Began, p);
        app.stage().processTouch(0, platform::display::TouchPhase::Ended, p);
    });
}

// Nothing here tells whether the screen really changed; callers ask shown<...>() for the new
// screen afterwards. Pointers into the screen that was left should not be carried across this
// call.
void goTo(AppUnderTest& app, platform::controls::Button& button) {
    app.tap(button);
    app.advanceMs(700);  // past the fade
}

// The first button of the navigation bar is taken as the way back. The popup must be open and on a
// screen that has that button, since neither is checked here.
void backToSettings(AppUnderTest& app) {
    app.tap(*settingsPopup(app)->navBar()->buttons().front());
    app.advanceMs(700);
}

// True once the popup is gone from the app's boxes, not merely tapped shut, so a caller may go on
// with the login screen under it. False when the wait runs out.
bool closePopup(AppUnderTest& app) {
    app.tap(*settingsPopup(app)->closeButton());
    return app.runUntil([&] { return settingsPopup(app) == nullptr; });
}

// Null when the list has no row to give for the index and also when the row is of another class.
// The connect test uses the first null as the end of its walk over the rows.
ConnectionPopupItemRenderer* row(ScreenConnection& screen, std::size_t i) {
    return dynamic_cast<ConnectionPopupItemRenderer*>(screen.list()->rowForIndex(i));
}

// What the app keeps in settings.sqlite, read through its own store with its own key (the app
// under test sets the runtime's directories while it lives).
std::optional<settings::Settings::Entries> storedSettings() {
    settings::Settings store(settings::StoreKeys::storeKey(), settings::StoreDirectories::runtime());
    std::optional<settings::Settings::Entries> rows;
    // The rows are returned straight after this call, so the helper counts on the callback having
    // run by then. If it brings no entries, the result stays empty and the test's
    // ASSERT_TRUE(rows) stops there.
    store.getSettings([&](const std::optional<settings::Settings::Entries>& e) { rows = e; });
    return rows;
}

// ---- What the two login choices leave on disk -----------------------------------------------

struct ChoiceCase {
    const char* name;
    bool tickStayConnected;  // else only "Lembrar usuário"
    // Whether a "userpassword" row is expected in the store after the login.
    bool passwordKept;
};

class StoredLogin : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(StoredLogin, ThePasswordIsOnDiskOnlyWhileStayConnectedIsOn) {
    const auto& c = GetParam();
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    ASSERT_NE(openFromLogin(app), nullptr);
    auto* screen = shown<ScreenSettings>(app);
    tapBox(app, c.tickStayConnected ? *screen->stayConnectedCheck() : *screen->rememberUserCheck());
    // This holds in both runs, although the StayConnected one taps only the other check: staying
    // connected goes together with remembering the user.
    ASSERT_TRUE(app.core->model()->rememberUser);
    ASSERT_EQ(app.core->model()->stayConnected, c.tickStayConnected);
    ASSERT_TRUE(closePopup(app));

    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));

    // Read while the app still runs: a killed app leaves exactly this.
    auto rows = storedSettings();
    ASSERT_TRUE(rows);
    ASSERT_TRUE(rows->contains("userlogin"));
    EXPECT_EQ(rows->at("userlogin").value, "ana");
    EXPECT_EQ(rows->at("rememberuser").value, "true");
    // The presence of the row is compared, not its text, so in the RememberUserOnly run even an
    // empty "userpassword" row would fail.
    EXPECT_EQ(rows->contains("userpassword"), c.passwordKept);
    if (c.passwordKept) {
        EXPECT_EQ(rows->at("userpassword").value, "ana123");
    }
}

// Each case's name becomes the end of a test name, so names have to be unique and not empty.
INSTANTIATE_TEST_SUITE_P(Choices, StoredLogin,
                         ::testing::Values(ChoiceCase{"RememberUserOnly", false, false},
                                           ChoiceCase{"StayConnected", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A connect from the server list --------------------------------------------------------

TEST(SettingsPopupRoads, AConnectAsksTheVersionsAgainAndTheVersionsScreenShowsTheNewOnes) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    auto model = app.core->model();
    // The start-up's own version answers must all be in first. One still under way could bring the
    // changed version without a connect, or add to the ping count taken below.
    ASSERT_TRUE(app.runUntil([&] { return model->serviceInformation && model->serviceInformation->size() == 4; }));

    // The school server was updated meanwhile: its user service answers another version.
    ASSERT_NE(app.server->setFault(R"({"route": "/api/User/v1/online/", "kind": "status", "status": 200,
        "contentType": "application/json",
        "body": "{\"Version\": \"2.4.0\", \"Migration\": \"20250301\", \"Data\": \"User\"}"})"),
              "");
    ASSERT_NE(openFromLogin(app), nullptr);
    goTo(app, *shown<ScreenSettings>(app)->serverListButton());
    auto* servers = shown<ScreenConnection>(app);
    ASSERT_NE(servers, nullptr);
    ConnectionPopupItemRenderer* school = nullptr;
    // The walk ends at the first index without a row. Rows that have no endpoint yet are passed
    // over, and if two rows had the address the later one would be kept.
    for (std::size_t i = 0; auto* r = row(*servers, i); ++i)
        if (r->endpoint() && r->endpoint()->ip == "127.0.0.1") school = r;
    ASSERT_NE(school, nullptr);
    // Counted right before the tap so that earlier pings do not matter. With 3 so far the wait
    // below ends at 5: one for the connect's check of the server and one for the version asked
    // anew.
    const int pingsBefore = app.asked("/api/User/v1/online/");
    app.tap(*school->connectButton());
    ASSERT_TRUE(app.runUntil([&] { return app.asked("/api/User/v1/online/") >= pingsBefore + 2; }))
        << "the check and then the versions";
    ASSERT_TRUE(app.runUntil([&] { return !app.overlayUp(); }));
    app.advanceMs(300);

    backToSettings(app);
    goTo(app, *shown<ScreenSettings>(app)->infoButton());
    auto* versions = shown<ScreenServiceVersion>(app);
    ASSERT_NE(versions, nullptr);
    auto* user = dynamic_cast<ServiceListInformationItemRenderer*>(versions->list()->rowForIndex(0));
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->item());
    EXPECT_EQ(user->item()->name, "User");
    EXPECT_EQ(user->serviceVersionLabel()->text(), "2.4.0");
    // Still four entries: the new answers took the place of the old ones. Had they been added to
    // them, the list would hold eight.
    EXPECT_EQ(versions->list()->dataProvider()->length(), 4u);
    EXPECT_TRUE(app.snapshot("versions-after-connect"));
}

// ---- A failure inside the popup ----------------------------------------------------------

TEST(SettingsPopupRoads, AFailureInThePopupDoesNotReopenItAtTheNextLoginScreen) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    // The server list can no longer be written: a folder stands where the file goes.
    const control::command::EndpointFiles files(app.tmp.path() / "storage");
    // The file has to go first, since a directory cannot be created on a path that a file holds.
    // Removing a path that does not exist is no error, so this works whether or not start-up wrote
    // the list.
    fs::remove(files.serversFile());
    fs::create_directory(files.serversFile());

    ASSERT_NE(openFromLogin(app), nullptr);
    goTo(app, *shown<ScreenSettings>(app)->serverListButton());
    auto* servers = shown<ScreenConnection>(app);
    ASSERT_NE(servers, nullptr);
    app.type(*servers->ipInput(), "10.0.0.9");
    app.tap(*servers->addButton());
    ASSERT_TRUE(app.runUntil([&] { return !app.alerts().empty(); })) << "the failed write is reported";
    // rfind with position 0 can match only at the very start, so this reads as "starts with": 0
    // when the message begins with the text, npos otherwise. What follows the prefix is left free.
    EXPECT_EQ(app.alerts().front()->message.rfind("Não foi possível salvar as informações do servidor", 0), 0u)
        << "a failed save is told as one, not as a missing file: " << app.alerts().front()->message;
    app.closeAlert(*app.alerts().front());
    ASSERT_TRUE(closePopup(app));
    // Checked once the popup has closed and before the login, so that a flag left up by the failed
    // save is caught here and not only by its effect at the next login screen.
    EXPECT_FALSE(app.core->model()->showConnectionOnStartup);

    // Logging in and quitting brings a second login screen within the same run, with the same
    // model. A fresh app would not show whether the failure left something behind.
    app.logIn("ana", "ana123");
    ASSERT_TRUE(app.runUntil([&] { return app.menuShown(); }));
    app.advanceMs(2000);  // the menu's entry
    auto* confirmation = app.askToQuit();
    ASSERT_NE(confirmation, nullptr);
    // A fatal failure inside confirm would only leave that helper; the macro makes it end this
    // test too.
    ASSERT_NO_FATAL_FAILURE(app.confirm(*confirmation));

    ASSERT_TRUE(app.reachLogin(/*enabled=*/true)) << "the next pupil can log in";
    // The extra second gives a popup time to open, so the null below means that none came and not
    // that it was asked for too early.
    app.advanceMs(1000);
    EXPECT_EQ(settingsPopup(app), nullptr) << "the popup does not open by itself";
    EXPECT_TRUE(app.login()->inputUser->isEnabled());
}

// ---- Many servers on the network ---------------------------------------------------------------

TEST(SettingsPopupRoads, WithAFullListThePopupAsksToChooseAndItsLastRowCanBePicked) {
    // The school server and more senders than one search keeps.
    AppUnderTest app(SchoolServer::Present, {}, {"--announce-flood", "40", "--announce-flood-interval-ms", "5"});
    ASSERT_TRUE(app.reachLogin(/*enabled=*/false)) << "no server is chosen for the pupil";
    // Nothing is tapped before this wait: with no server chosen, the popup has to open by itself.
    ASSERT_TRUE(app.runUntil([&] { return shown<ScreenSettings>(app) != nullptr; }));
    app.advanceMs(1000);

    auto* settings = shown<ScreenSettings>(app);
    EXPECT_FALSE(settings->notFoundLabel()->visible()) << "servers were found";
    ASSERT_TRUE(settings->chooseServerLabel()->visible());
    EXPECT_EQ(settings->chooseServerLabel()->text(), "Servidores encontrados: escolha um na lista.");
    EXPECT_TRUE(app.snapshot("popup-with-many-servers"));

    goTo(app, *settings->serverListButton());
    auto* servers = shown<ScreenConnection>(app);
    ASSERT_NE(servers, nullptr);
    auto* list = servers->list();
    // Kept for the whole test: the last row is found as count - 1 both before and after the
    // connect attempt.
    const std::size_t count = list->dataProvider()->length();
    ASSERT_GE(count, 32u);

    // Dragged up until the last row shows, as a finger does.
    const auto area = list->bounds(nullptr);
    // The finger goes down 10 above the list's lower edge, halfway across, which leaves room for a
    // drag of 300 upwards.
    const platform::display::Point from{area.x + area.width / 2, area.bottom() - 10};
    // Each pass drags 300 and stops once the end is reached. The limit of 40 keeps a list that
    // does not scroll from looping for good; the check after the loop then fails.
    for (int drag = 0; drag < 40 && list->verticalScrollPosition() < list->maxVerticalScrollPosition(); ++drag) {
        app.loop.atBoundary([&] { app.stage().processTouch(0, platform::display::TouchPhase::Began, from); });
        for (int step = 1; step <= 10; ++step) {
            // Time has to pass between the moves so that the list sees a finger travelling, 30
            // every 16 ms, and not one jump.
            app.advanceMs(16);
            app.loop.atBoundary([&] {
                app.stage().processTouch(0, platform::display::TouchPhase::Moved, {from.x, from.y - step * 30.0});
            });
        }
        // Released where the tenth move left the finger, 10 * 30 = 300 up, so lifting it adds no
        // movement of its own.
        app.loop.atBoundary([&] { app.stage().processTouch(0, platform::display::TouchPhase::Ended, {from.x, from.y - 300}); });
        app.advanceMs(800);  // the throw settles
    }
    ASSERT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    auto* last = row(*servers, count - 1);
    ASSERT_NE(last, nullptr) << "the last row is drawn";
    const auto lastBounds = last->connectButton()->bounds(nullptr);
    // The whole height of the button must lie within the list's area; a row cut by the edge could
    // put the tap's point outside the list.
    EXPECT_GE(lastBounds.y, area.y);
    EXPECT_LE(lastBounds.bottom(), area.bottom());
    EXPECT_TRUE(app.snapshot("server-list-scrolled-to-the-end"));

    // The endpoint is held on its own because the rows are made again when the answer comes. After
    // that the row in `last` must not be used, while this pointer still tells how the attempt
    // ended.
    const ConnectionEndpointPtr picked = last->endpoint();
    ASSERT_TRUE(picked);
    app.tap(*last->connectButton());
    EXPECT_EQ(Constants::SERVICE_ADDRESS, picked->ip) << "the tap reached the last row";
    // Either outcome ends the wait, since the test is about reaching the row and keeping the
    // list's place, not about whether this server answers.
    ASSERT_TRUE(app.runUntil([&] { return picked->selected || picked->failed; }, 60'000));
    app.advanceMs(300);
    ASSERT_NE(settingsPopup(app), nullptr) << "the popup stays for another choice";
    // The rows were made again for the answer; the one tried is still where the pupil left it.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    auto* again = row(*servers, count - 1);
    ASSERT_NE(again, nullptr);
    // The same endpoint object, not just an equal one, at the same index: the attempt neither
    // reordered the list nor replaced its entries.
    EXPECT_EQ(again->endpoint(), picked);
    EXPECT_TRUE(app.snapshot("server-list-after-the-last-row-was-tried"));
}

}  // namespace
}  // namespace vindel::e2etest
