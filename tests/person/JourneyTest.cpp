// A pupil's road through the real app in a real window, by mouse and keyboard only. The places
// clicked are where a person sees the controls at 1024x768; each step waits for what a person
// would wait for: a screen (checked by its colours) or the server hearing the request.

#include <gtest/gtest.h>

#include <cstdio>

#include "PersonRig.h"

namespace vindel::persontest {
namespace {

using nlohmann::json;

// ---- Signs --------------------------------------------------------------------------------------

bool loginShown(const Shot& s) {
    return s.share(340, 200, 240, 20, 0xFFFDF8) > 0.85 && s.share(370, 368, 50, 10, 0x80CA63, 30) > 0.5;
}
bool alertShown(const Shot& s) { return s.share(420, 240, 180, 120, 0x5CAAE2, 12) > 0.1; }
bool settingsShown(const Shot& s) { return s.share(400, 160, 300, 30, 0x4DC5B5, 16) > 0.6; }
bool menuShown(const Shot& s) { return s.share(977, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginShown(s) && !alertShown(s); }
bool levelsShown(const Shot& s) { return menuShown(s) && s.share(30, 744, 40, 8, 0xF5A445, 30) > 0.5; }
bool skillShown(const Shot& s) { return menuShown(s) && s.share(100, 285, 60, 10, 0xF6A547, 30) > 0.6; }
bool contentsShown(const Shot& s) { return menuShown(s) && s.share(160, 340, 40, 10, 0xDFB785, 24) > 0.6; }
bool appShown(const Shot& s) { return s.share(988, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }
// The contents screen once its entry has ended: the skill list gone and the apps bar slid out
// from over the soil. Its entry pauses long enough to look still half-way.
bool contentsSettled(const Shot& s) { return contentsShown(s) && s.share(260, 748, 200, 8, 0xA6784A, 24) > 0.6; }

bool isLogin(const json& r, const std::string& user, const std::string& password) {
    return r.value("path", "") == "/api/User/v1/authentication/" &&
           json::parse(r.value("body", "{}"), nullptr, false).value("lgn", "") == user &&
           json::parse(r.value("body", "{}"), nullptr, false).value("snh", "") == password;
}
// ---- The rig, started per test so that the tiers run side by side --------------------------------

class Person : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto why = PersonRig::unavailable(); !why.empty()) GTEST_SKIP() << why;
        rig = std::make_unique<PersonRig>();
        rig->markInput();
        ASSERT_TRUE(rig->waitForScreen(prefix() + "01-login", loginShown, 60000)) << rig->appOutput();
        ASSERT_TRUE(rig->waitForStill("01-login"));
    }
    void TearDown() override {
        if (!rig) return;
        for (const auto& step : rig->steps()) std::printf("  step %-40s %8.0f ms\n", step.name.c_str(), step.ms);
        if (HasFailure()) std::printf("app output:\n%s\n", rig->appOutput().c_str());
    }
    std::string prefix() const { return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"; }

    // The user field, typing, Tab to the password, typing, Enter: as a pupil does at a keyboard.
    void typeLogin(const std::string& user, const std::string& password) {
        rig->click(510, 252);
        rig->key("ctrl+a");
        rig->type(user);
        rig->key("Tab");
        rig->key("ctrl+a");
        rig->type(password);
        rig->key("Return");
    }
    void logIn(const std::string& name) {
        typeLogin("ana", "ana123");
        ASSERT_TRUE(rig->waitForRequest(name + "-request", [](const json& r) { return isLogin(r, "ana", "ana123"); }));
        ASSERT_TRUE(rig->waitForScreen(prefix() + name, menuShown));
        ASSERT_TRUE(rig->waitForStill(prefix() + name));
    }
    void logOut(const std::string& name) {
        rig->click(980, 43);
        ASSERT_TRUE(rig->waitForScreen(prefix() + name + "-confirm", alertShown));
        rig->click(456, 446);  // "Sim"
        ASSERT_TRUE(rig->waitForScreen(prefix() + name, loginShown));
        ASSERT_TRUE(rig->waitForStill(prefix() + name));
    }
    void closeAndExit() {
        rig->closeWindow();
        EXPECT_EQ(rig->waitForExit(20000), 0) << rig->appOutput();
    }

    std::unique_ptr<PersonRig> rig;
};

TEST_F(Person, LogsInByKeyboardAndAfterALogoutWithTheButtonThenClosesTheWindow) {
    logIn("02-menu");
    logOut("03-logged-out");

    rig->clearRequests();
    rig->click(510, 252);
    rig->key("ctrl+a");
    rig->type("ana");
    rig->click(510, 307);
    rig->key("ctrl+a");
    rig->type("ana123");
    rig->click(560, 370);  // ENTRAR
    ASSERT_TRUE(rig->waitForRequest("04-button-login", [](const json& r) { return isLogin(r, "ana", "ana123"); }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "04-menu-again", menuShown));
    closeAndExit();
}

TEST_F(Person, AWrongPasswordShowsItsMessageAndThePupilTriesAgain) {
    typeLogin("ana", "errada");
    ASSERT_TRUE(rig->waitForRequest("02-wrong-request", [](const json& r) { return isLogin(r, "ana", "errada"); }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-wrong-password", alertShown));
    rig->key("Return");  // nothing focused takes it: the alert stays until its button is pressed
    ASSERT_TRUE(rig->waitForStill("02-still"));
    EXPECT_TRUE(alertShown(rig->screen()));
    // The alert's one button sits centred under its text.
    Shot s = rig->screen();
    int buttonY = -1;
    for (int y = 700; y > 300 && buttonY < 0; --y)
        if (s.share(490, y, 40, 1, 0xF7B86C, 30) > 0.8) buttonY = y;
    ASSERT_GT(buttonY, 0) << "no button found on the alert";
    rig->click(511, buttonY);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-alert-closed", loginShown));
    ASSERT_TRUE(rig->waitForStill("03-alert-closed"));
    logIn("04-menu");
}

TEST_F(Person, TheGearOpensTheSettingsAndTheirCloseButtonClosesThem) {
    rig->click(963, 690);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-settings", settingsShown));
    rig->click(779, 177);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-settings-closed", [](const Shot& s) {
        return !settingsShown(s) && loginShown(s);
    }));
}

TEST_F(Person, WalksTheMenuDownToAModuleAndUpAgain) {
    logIn("02-areas");
    rig->click(504, 265);  // MATEMÁTICA
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-levels", levelsShown));
    ASSERT_TRUE(rig->waitForStill("03-levels"));

    // The level list follows a drag to the next level and back; the page dots show which is in front.
    auto onPage = [](int dotX) {
        return [dotX](const Shot& s) { return levelsShown(s) && s.share(dotX - 6, 681, 12, 12, 0x68B0E4, 40) > 0.8; };
    };
    // The zoom into the levels pauses with the areas still shown: wait for the first level in front.
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-levels-settled", onPage(512)));
    ASSERT_TRUE(rig->waitForStill("03-levels-settled"));
    rig->drag(800, 450, 360, 450);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "04-dragged", onPage(555)));
    ASSERT_TRUE(rig->waitForStill("04-dragged"));
    rig->drag(300, 450, 740, 450);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-dragged-back", onPage(512)));
    ASSERT_TRUE(rig->waitForStill("05-dragged-back"));
    // A wheel notch turns a page as well.
    rig->wheel(600, 450, 1);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-wheel", onPage(555)));
    ASSERT_TRUE(rig->waitForStill("05-wheel"));
    rig->wheel(600, 450, -1);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-wheel-back", onPage(512)));
    ASSERT_TRUE(rig->waitForStill("05-wheel-back"));

    rig->click(420, 205);  // the first skill of the level
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-skill", skillShown));
    ASSERT_TRUE(rig->waitForStill("06-skill"));
    rig->click(210, 240);  // its first module
    ASSERT_TRUE(rig->waitForRequest("07-open-module", [](const json& r) {
        return r.value("path", "") == "/api/Navigation/v1/navigation/openModule";
    }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "07-contents", contentsShown));
    ASSERT_TRUE(rig->waitForStill("07-contents", 0, 0, 780, 768));  // the bird on the right never rests
    ASSERT_TRUE(rig->waitForScreen(prefix() + "07-contents-settled", contentsSettled));

    rig->click(120, 470);  // the back sign
    ASSERT_TRUE(rig->waitForScreen(prefix() + "08-back-to-skill", skillShown));
    ASSERT_TRUE(rig->waitForStill("08-back-to-skill"));
    rig->click(210, 240);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "09-contents-again", contentsShown));
    ASSERT_TRUE(rig->waitForStill("09-contents-again", 0, 0, 780, 768));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "09-contents-again-settled", contentsSettled));
    rig->click(618, 58);  // the breadcrumb's level
    ASSERT_TRUE(rig->waitForScreen(prefix() + "10-level-by-breadcrumb", [](const Shot& s) {
        return levelsShown(s) && !skillShown(s);
    }));
    ASSERT_TRUE(rig->waitForStill("10-level-by-breadcrumb"));
    rig->click(503, 58);  // the breadcrumb's home
    ASSERT_TRUE(rig->waitForScreen(prefix() + "11-home", [](const Shot& s) {
        return menuShown(s) && !levelsShown(s) && !skillShown(s) && !contentsShown(s);
    }));
    ASSERT_TRUE(rig->waitForStill("11-home"));
    logOut("12-logged-out");
}

TEST_F(Person, OpensEveryAppOfTheAppsBarAndClosesIt) {
    logIn("02-areas");
    rig->click(504, 265);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-levels", levelsShown));
    ASSERT_TRUE(rig->waitForStill("03-levels"));
    const int xs[] = {110, 310, 510, 710, 910};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(4 + 2 * i);
        rig->click(xs[i], 732);
        ASSERT_TRUE(rig->waitForScreen(prefix() + n + "-app-" + std::to_string(i + 1), appShown)) << "app " << i + 1;
        ASSERT_TRUE(rig->waitForStill(n + "-app"));
        rig->click(996, 26);
        ASSERT_TRUE(rig->waitForScreen(prefix() + std::to_string(5 + 2 * i) + "-closed", levelsShown)) << "app " << i + 1;
        ASSERT_TRUE(rig->waitForStill(n + "-closed"));
    }
    // The last app sits past the screen's edge: the bar scrolls to it.
    rig->drag(900, 732, 300, 732);
    ASSERT_TRUE(rig->waitForStill("14-bar-scrolled"));
    rig->save(prefix() + "14-bar-scrolled");
    rig->click(910, 732);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "15-app-6", appShown));
    ASSERT_TRUE(rig->waitForStill("15-app"));
    rig->click(996, 26);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "16-closed", [](const Shot& s) { return menuShown(s) && !appShown(s); }));
}

}  // namespace
}  // namespace vindel::persontest
