// The window off the main road: a resize after start-up, the back key (Escape) over popups, and two
// copies of the app on one storage closed together. Places are where a person sees the controls;
// after a resize they are the start-up layout's places scaled into the window.

#include <gtest/gtest.h>

#include <cmath>

#include "MissingTool.h"
#include "PersonRig.h"

namespace vindel::persontest {
namespace {

using nlohmann::json;

// Where a point of the start-up layout (layoutW x layoutH) shows in a window of w x h: the whole
// layout, scaled uniformly and centred.
struct View {
    double scale = 1, offsetX = 0, offsetY = 0;
    View() = default;
    View(int layoutW, int layoutH, int w, int h)
        : scale(std::min(double(w) / layoutW, double(h) / layoutH)),
          offsetX((w - layoutW * scale) / 2),
          offsetY((h - layoutH * scale) / 2) {}
    int x(double layoutX) const { return int(std::lround(offsetX + layoutX * scale)); }
    int y(double layoutY) const { return int(std::lround(offsetY + layoutY * scale)); }
    int len(double layoutLength) const { return std::max(1, int(std::lround(layoutLength * scale))); }
    double share(const Shot& s, double x0, double y0, double w, double h, std::uint32_t rgb, int tolerance = 24) const {
        return s.share(x(x0), y(y0), len(w), len(h), rgb, tolerance);
    }
};

// ---- Signs at 1280 x 800 (the layout's own places; see WideScreenTest) -------------------------

constexpr int W = 1280, H = 800;

bool loginShown(const View& v, const Shot& s) {
    return v.share(s, W / 2 - 120, H / 4 + 8, 240, 20, 0xFFFDF8) > 0.85 &&
           v.share(s, W / 2 - 140, H / 4 + 176, 50, 10, 0x80CA63, 30) > 0.5;
}
bool settingsShown(const View& v, const Shot& s) { return v.share(s, W / 2 - 112, H / 2 - 224, 300, 30, 0x4DC5B5, 16) > 0.6; }
bool alertShown(const View& v, const Shot& s) {
    return v.share(s, W / 2 - 92, H / 2 - 144, 180, 120, 0x5CAAE2, 12) > 0.1;
}
bool menuShown(const View& v, const Shot& s) {
    return v.share(s, W - 47, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginShown(v, s) && !alertShown(v, s);
}
bool barShown(const View& v, const Shot& s) { return menuShown(v, s) && v.share(s, 30, H - 24, 40, 8, 0xF5A445, 30) > 0.5; }
bool appShown(const View& v, const Shot& s) { return v.share(s, W - 36, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }
// Nothing of the stage lies outside the scaled layout: the bands are the stage's black.
bool bandsBlack(const View& v, const Shot& s) {
    if (v.offsetY < 2) return true;
    return s.share(0, 0, s.width, int(v.offsetY) - 1, 0x000000, 8) > 0.99;
}

class WindowRoads : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto why = PersonRig::unavailable(); !why.empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI(why);
    }
    void TearDown() override {
        if (rig && HasFailure()) std::printf("app output:\n%s\n", rig->appOutput().c_str());
    }
    std::string prefix() const {
        return std::string("Window-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-";
    }
    bool waitFor(const std::string& name, const View& v, bool (*sign)(const View&, const Shot&), int timeoutMs = 30000) {
        return rig->waitForScreen(prefix() + name, [&](const Shot& s) { return sign(v, s); }, timeoutMs) &&
               rig->waitForStill(prefix() + name + "-still");
    }
    void closeAndExit() { rig->closeAndCheckExit(); }
    std::unique_ptr<PersonRig> rig;
};

// Laid out at 1280 x 800, the window made 800 x 600 after the login: the stage shows whole,
// scaled into it, and real clicks at the scaled places reach the apps bar, the app's close
// button, the logout button, its confirmation, the gear and the settings' close button. Back at
// 1280 x 800 the layout fills the window again.
TEST_F(WindowRoads, AResizedWindowShowsTheWholeStageAndItsControlsTakeClicks) {
    rig = std::make_unique<PersonRig>(W, H);
    ASSERT_TRUE(rig->fillScreen()) << rig->appOutput();
    const View full;
    ASSERT_TRUE(waitFor("01-login", full, loginShown, 60000)) << rig->appOutput();
    const Shot empty = rig->screen();
    rig->click(W / 2 - 2, H / 4 + 60);
    rig->type("maria.eduarda.dos.santos.oliveira.pereira.silva");
    ASSERT_TRUE(rig->waitForScreen(prefix() + "01-long-name", [&](const Shot& s) { return s.changed(empty, W / 2 + 90, 244, 60, 30) > 0.02; }));
    EXPECT_LT(rig->screen().changed(empty, W / 2 + 154, 234, 120, 40), 0.002) << "the text runs past the field";
    rig->typeLogin(W / 2 - 2, H / 4 + 60, "ana", "ana123");
    ASSERT_TRUE(waitFor("02-areas", full, menuShown));
    rig->click(W / 2 - 8, 273);  // MATEMÁTICA
    ASSERT_TRUE(waitFor("03-levels", full, barShown));

    rig->resizeWindow(800, 600);
    const View small(W, H, 800, 600);
    ASSERT_TRUE(waitFor("04-levels-800x600", small, barShown));
    EXPECT_TRUE(bandsBlack(small, rig->screen())) << "the old layout still shows beside the scaled stage";
    rig->save(prefix() + "04-levels-800x600");

    rig->click(small.x(110), small.y(H - 36));  // the bar's first app
    ASSERT_TRUE(waitFor("05-app-800x600", small, appShown));
    rig->click(small.x(W - 28), small.y(26));  // its close button
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-app-closed", [&](const Shot& s) { return barShown(small, s) && !appShown(small, s); }));
    ASSERT_TRUE(rig->waitForStill(prefix() + "06-still"));

    rig->click(small.x(W - 44), small.y(43));  // logout
    ASSERT_TRUE(waitFor("07-confirm-800x600", small, alertShown));
    rig->click(small.x(456 + 128), small.y(446 + 16));  // "Sim"
    ASSERT_TRUE(waitFor("08-login-800x600", small, loginShown));

    rig->click(small.x(W - 57), small.y(H - 78));  // the gear
    ASSERT_TRUE(waitFor("09-settings-800x600", small, settingsShown));
    rig->click(small.x(W / 2 + 267), small.y(H / 2 - 207));  // its close button
    ASSERT_TRUE(rig->waitForScreen(prefix() + "10-settings-closed",
                                   [&](const Shot& s) { return loginShown(small, s) && !settingsShown(small, s); }));

    rig->resizeWindow(W, H);
    ASSERT_TRUE(waitFor("11-login-1280x800", full, loginShown));
    rig->save(prefix() + "11-login-1280x800");
    rig->click(W - 57, H - 78);
    ASSERT_TRUE(waitFor("12-settings-1280x800", full, settingsShown));
    rig->click(W / 2 + 267, H / 2 - 207);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "13-settings-closed", [&](const Shot& s) { return loginShown(full, s) && !settingsShown(full, s); }));
    closeAndExit();
}

}  // namespace
}  // namespace vindel::persontest

namespace vindel::persontest {
namespace {

// ---- Signs at 1024 x 768 (see JourneyTest) -------------------------------------------------------

bool loginAt1024(const Shot& s) {
    return s.share(340, 200, 240, 20, 0xFFFDF8) > 0.85 && s.share(370, 368, 50, 10, 0x80CA63, 30) > 0.5;
}
bool settingsAt1024(const Shot& s) { return s.share(400, 160, 300, 30, 0x4DC5B5, 16) > 0.6; }
bool alertAt1024(const Shot& s) { return s.share(420, 240, 180, 120, 0x5CAAE2, 12) > 0.1; }
bool menuAt1024(const Shot& s) { return s.share(977, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginAt1024(s) && !alertAt1024(s); }
bool levelsAt1024(const Shot& s) { return menuAt1024(s) && s.share(30, 744, 40, 8, 0xF5A445, 30) > 0.5; }
bool appAt1024(const Shot& s) { return s.share(988, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }

class BackKey : public WindowRoads {
protected:
    void start() {
        rig = std::make_unique<PersonRig>();
        ASSERT_TRUE(wait("01-login", loginAt1024, 60000)) << rig->appOutput();
    }
    bool wait(const std::string& name, const std::function<bool(const Shot&)>& sign, int timeoutMs = 30000) {
        return rig->waitForScreen(prefix() + name, sign, timeoutMs) && rig->waitForStill(prefix() + name + "-still");
    }
    void logInToLevels() {
        rig->typeLogin(510, 252, "ana", "ana123");
        ASSERT_TRUE(wait("02-areas", menuAt1024));
        rig->click(504, 265);  // MATEMÁTICA
        ASSERT_TRUE(wait("03-levels", levelsAt1024));
    }
};

// The settings popup over the login: Escape closes it, and the login stays.
TEST_F(BackKey, ClosesTheSettingsPopup) {
    start();
    rig->click(967, 690);  // the gear
    ASSERT_TRUE(wait("02-settings", settingsAt1024));
    rig->key("Escape");
    ASSERT_TRUE(wait("03-closed", [](const Shot& s) { return loginAt1024(s) && !settingsAt1024(s); }));
    closeAndExit();
}

// A long name typed in the user field stays inside the field: nothing of it reaches the panel's
// edge or the sky beside it, and the field shows the end being typed.
TEST_F(BackKey, ALongLoginNameStaysInsideItsField) {
    start();
    const Shot before = rig->screen();
    rig->click(510, 252);
    rig->type("maria.eduarda.dos.santos.oliveira.pereira.silva");  // 47 characters
    ASSERT_TRUE(wait("02-typed", [&](const Shot& s) { return s.changed(before, 600, 236, 60, 30) > 0.02; }));
    rig->save(prefix() + "02-typed");
    const Shot typed = rig->screen();
    EXPECT_LT(typed.changed(before, 666, 226, 120, 40), 0.002) << "the text runs past the field";
    closeAndExit();
}

// An error alert over the performance app: Escape takes the alert first. Whatever the alert's own
// button then does, no alert is left over the menu once the app is gone.
TEST_F(BackKey, ClosesTheAlertOverAnAppBeforeTheApp) {
    start();
    logInToLevels();
    // The app's first requests fail on the server.
    const std::string answer =
        rig->server().setFault(R"({"route": "*", "kind": "status", "status": 500, "times": 5})");
    ASSERT_EQ(answer.find("error"), std::string::npos) << answer;
    rig->click(110, 732);  // Desempenho
    ASSERT_TRUE(wait("04-alert", alertAt1024));
    rig->key("Escape");
    ASSERT_TRUE(wait("05-alert-closed", [](const Shot& s) { return !alertAt1024(s); }));
    if (appAt1024(rig->screen())) {
        rig->key("Escape");
        ASSERT_TRUE(wait("06-app-closed", [](const Shot& s) { return !appAt1024(s); }));
    }
    ASSERT_TRUE(wait("07-levels", levelsAt1024)) << "an alert outlived the app, or the menu is not back";
    rig->save(prefix() + "07-levels");
    closeAndExit();
}

// The tie popup of the ranking (the magnifier of a shared place): Escape closes it and leaves the
// app open; a second Escape closes the app, with no popup left over the menu.
TEST_F(BackKey, ClosesTheTiePopupBeforeTheApp) {
    start();
    logInToLevels();
    rig->click(110, 732);  // Desempenho
    ASSERT_TRUE(wait("04-app", appAt1024));
    const Shot app = rig->screen();
    rig->click(909, 493);  // the magnifier of the 2nd place, shared by two pupils
    // The popup's veil darkens the whole app, its header included.
    ASSERT_TRUE(wait("05-tie-popup", [&](const Shot& s) { return s.changed(app, 100, 0, 800, 50) > 0.9; }));
    rig->save(prefix() + "05-tie-popup");
    rig->key("Escape");
    ASSERT_TRUE(wait("06-popup-closed", [&](const Shot& s) { return appAt1024(s) && s.changed(app, 100, 0, 800, 50) < 0.01; }));
    rig->key("Escape");
    // The menu's white logout button would be grey under a popup's veil.
    ASSERT_TRUE(wait("07-levels", levelsAt1024)) << "the tie popup outlived the app";
    closeAndExit();
}

// Another program's window over the app takes the keyboard focus and goes again, leaving the app
// in view without the focus: the app draws itself again at once rather than keep the other's
// picture, and goes on drawing what the pointer does (the settings popup opens and closes).
class Unfocused : public BackKey {};

TEST_F(Unfocused, AWindowUncoveredWithoutTheFocusRepaintsAndKeepsDrawing) {
    start();
    ASSERT_TRUE(rig->appHasFocus()) << "the app never had the focus, so nothing here loses it";
    constexpr std::uint32_t kOther = 0xC03090;
    rig->cover(kOther);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-covered",
                                   [](const Shot& s) { return s.share(0, 0, s.width, s.height, kOther, 4) > 0.99; }));
    EXPECT_FALSE(rig->appHasFocus());
    rig->uncover();
    ASSERT_FALSE(rig->appHasFocus());
    ASSERT_TRUE(wait("03-uncovered", loginAt1024)) << "the window still shows the other window's picture";
    EXPECT_LT(rig->screen().share(0, 0, 1024, 768, kOther, 4), 0.001);
    rig->click(967, 690);  // the gear
    ASSERT_TRUE(wait("04-settings", settingsAt1024));
    rig->click(779, 177);  // its close button
    ASSERT_TRUE(wait("05-settings-closed", [](const Shot& s) { return loginAt1024(s) && !settingsAt1024(s); }));
    EXPECT_FALSE(rig->appHasFocus());
    closeAndExit();
}

// Two copies on one storage, both at the login, closed together: both exit, with status 0 (each
// writes its settings as it closes; the store is shared).
class TwoCopies : public BackKey {};

TEST_F(TwoCopies, OnOneStorageBothExitWhenClosedTogether) {
    start();
    const pid_t second = rig->startSecondCopy();
    // The second window opens over the first: its splash, then its login.
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-second-splash", [](const Shot& s) { return !loginAt1024(s); }, 60000))
        << rig->secondOutput();
    ASSERT_TRUE(wait("03-second-login", loginAt1024, 60000)) << rig->secondOutput();
    rig->click(967, 690);  // the second copy's gear
    ASSERT_TRUE(wait("04-second-settings", settingsAt1024));
    rig->save(prefix() + "04-second-settings");
    rig->key("Escape");
    ASSERT_TRUE(wait("05-second-login", [](const Shot& s) { return loginAt1024(s) && !settingsAt1024(s); }));

    rig->closeWindowOf(second);
    rig->closeAndCheckExit();
    EXPECT_EQ(rig->waitForExitOf(second, 20000), 0) << rig->secondOutput();
    for (const char* mark : {"Sanitizer:", "runtime error:"})
        EXPECT_EQ(rig->secondOutput().find(mark), std::string::npos) << rig->secondOutput();
}

}  // namespace
}  // namespace vindel::persontest
