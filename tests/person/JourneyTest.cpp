// A pupil's road through the real app in a real window, by mouse and keyboard only. The places
// clicked are where a person sees the controls at 1024x768; each step waits for what a person
// would wait for: a screen (checked by its colours) or the server hearing the request.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MissingTool.h"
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
bool sceneryAtStart(const Shot& s) {
    return s.share(140, 295, 20, 10, 0x74C27D, 16) > 0.9 && s.share(890, 295, 20, 10, 0x74C27D, 16) > 0.9;
}
bool menuShown(const Shot& s) { return s.share(977, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginShown(s) && !alertShown(s); }
bool levelsShown(const Shot& s) { return menuShown(s) && s.share(30, 744, 40, 8, 0xF5A445, 30) > 0.5; }
bool skillShown(const Shot& s) { return menuShown(s) && s.share(100, 285, 60, 10, 0xF6A547, 30) > 0.6; }
bool contentsShown(const Shot& s) { return menuShown(s) && s.share(160, 340, 40, 10, 0xDFB785, 24) > 0.6; }
// The areas: the pupil's name plate on its ropes and the MATEMÁTICA button.
bool areasShown(const Shot& s) {
    return menuShown(s) && s.share(30, 125, 20, 30, 0xF7B465, 24) > 0.6 && s.share(400, 245, 40, 10, 0xDEB481, 24) > 0.6;
}
// The breadcrumb's slate pill at the top centre, under its first step.
bool breadcrumbShown(const Shot& s) { return s.share(540, 72, 30, 6, 0x435265, 24) > 0.8; }
bool moduleTitleShown(const Shot& s) { return s.share(430, 95, 40, 10, 0x8CCF71, 24) > 0.6; }
bool appShown(const Shot& s) { return s.share(988, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }
// The contents screen once its entry has ended: the skill list gone and the apps bar slid out
// from over the soil. Its entry pauses long enough to look still half-way.
bool contentsSettled(const Shot& s) { return contentsShown(s) && s.share(260, 748, 200, 8, 0xA6784A, 24) > 0.6; }

// The apps bar's buttons, left to right, as the screen shows them: along the row near their lower
// edge where most of them show, the runs of button colour between which the bar's own green shows.
// Their centres' x; they are tapped at kBarButtonY.
constexpr int kBarButtonY = 732;
std::vector<int> barButtons(const Shot& s) {
    const std::uint32_t bar = s.at(512, 700);  // the bar above its buttons
    std::vector<int> best;
    for (int y = 740; y < 764; ++y) {
        std::vector<int> centres;
        int from = -1;
        for (int x = 0; x <= s.width; ++x) {
            const bool button = x < s.width && s.share(x, y, 1, 1, bar, 30) < 0.5;
            if (button && from < 0) from = x;
            if (!button && from >= 0) {
                if (x - from >= 60) centres.push_back((from + x) / 2);  // narrower: the version label
                from = -1;
            }
        }
        if (centres.size() > best.size()) best = centres;
    }
    return best;
}

std::string pathsOf(const json& requests) {
    std::string paths;
    for (const auto& r : requests) paths += " " + r.value("path", "");
    return paths;
}
bool isLogin(const json& r, const std::string& user, const std::string& password) {
    return r.value("path", "") == "/api/User/v1/authentication/" &&
           json::parse(r.value("body", "{}"), nullptr, false).value("lgn", "") == user &&
           json::parse(r.value("body", "{}"), nullptr, false).value("snh", "") == password;
}
std::string headerOf(const json& r, const std::string& name) {
    for (const auto& h : r.value("headers", json::array()))
        if (h.is_array() && h.size() == 2 && h[0] == name) return h[1].get<std::string>();
    return {};
}

// ---- The rig, started per test so that the tiers run side by side --------------------------------

class Person : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto why = PersonRig::unavailable(); !why.empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI(why);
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

    void typeLogin(const std::string& user, const std::string& password) { rig->typeLogin(510, 252, user, password); }
    void logIn(const std::string& name, const std::string& user = "ana", const std::string& password = "ana123") {
        typeLogin(user, password);
        ASSERT_TRUE(rig->waitForRequest(name + "-request", [&](const json& r) { return isLogin(r, user, password); }));
        ASSERT_TRUE(rig->waitForScreen(prefix() + name, menuShown));
        ASSERT_TRUE(rig->waitForStill(prefix() + name));
    }
    void logOut(const std::string& name) {
        rig->click(980, 43);
        ASSERT_TRUE(rig->waitForScreen(prefix() + name + "-confirm", alertShown));
        rig->click(456, 446);  // "Sim"
        ASSERT_TRUE(rig->waitForScreen(prefix() + name, loginShown));
        ASSERT_TRUE(rig->waitForStill(prefix() + name));
        // Wherever the pupil left the menu, the scenery goes back to where the login starts: the
        // ground at its first height, its green hills beside the login box.
        ASSERT_TRUE(rig->waitForScreen(prefix() + name + "-scenery", sceneryAtStart));
    }
    // Area, the first skill of the level in front, its first module: the module's contents.
    // MATEMÁTICA from the areas: its levels, at rest (the screenshot `shot` on the way).
    void walkToLevels(const std::string& shot) {
        rig->click(504, 265);  // MATEMÁTICA
        ASSERT_TRUE(rig->waitForScreen(prefix() + shot, levelsShown));
        ASSERT_TRUE(rig->waitForStill(shot));
    }
    // Area, then the first skill of the level in front: the skill screen.
    void walkToSkill(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(walkToLevels(name + "-levels"));
        rig->click(420, 205);
        ASSERT_TRUE(rig->waitForScreen(prefix() + name + "-skill", skillShown));
        ASSERT_TRUE(rig->waitForStill(name + "-skill"));
    }
    void walkToContents(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(walkToSkill(name));
        rig->click(210, 240);
        ASSERT_TRUE(rig->waitForScreen(prefix() + name + "-contents", contentsShown));
        ASSERT_TRUE(rig->waitForStill(name + "-contents", 0, 0, 780, 768));
    }
    // The alert shown at `told` is closed by its button, and the login screen shows again.
    void closeTheAlertBackToTheLogin(const std::string& told, const std::string& login) {
        ASSERT_TRUE(rig->waitForScreen(prefix() + told, alertShown));
        ASSERT_TRUE(rig->waitForStill(told));
        pressAlertButton();
        ASSERT_TRUE(rig->waitForScreen(prefix() + login, [](const Shot& s) { return !alertShown(s) && loginShown(s); }));
        ASSERT_TRUE(rig->waitForStill(login));
    }
    // Back on the login after a failed one: ana's password typed again, ENTRAR sent, the menu shown.
    void anaEntersAgain() {
        rig->clearRequests();
        rig->click(510, 307);
        rig->key("ctrl+a");
        rig->type("ana123");
        rig->click(560, 370);  // ENTRAR
        ASSERT_TRUE(rig->waitForRequest("04-login-sent", [](const json& r) { return isLogin(r, "ana", "ana123"); }, 15000));
        ASSERT_TRUE(rig->waitForScreen(prefix() + "05-menu", menuShown));
    }
    // An alert's one button sits centred under its text.
    void pressAlertButton() {
        Shot s = rig->screen();
        int buttonY = -1;
        for (int y = 700; y > 300 && buttonY < 0; --y)
            if (s.share(490, y, 40, 1, 0xF7B86C, 30) > 0.8) buttonY = y;
        ASSERT_GT(buttonY, 0) << "no button found on the alert";
        rig->click(511, buttonY);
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
    rig->closeAndCheckExit();
}

// What the server sees after a logout: nothing of the previous pupil's session, in any header,
// address or body, up to and through the next pupil's walk.
TEST_F(Person, TheNextPupilCarriesNothingOfThePreviousPupilsSession) {
    logIn("02-ana");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));
    EXPECT_TRUE(breadcrumbShown(rig->screen())) << "ana's path on her levels";
    logOut("04-logged-out");
    rig->clearRequests();
    logIn("05-bruno", "bruno", "prof123");
    ASSERT_TRUE(rig->waitForStill("05-bruno-areas"));
    EXPECT_FALSE(breadcrumbShown(rig->screen())) << "bruno's areas show none of ana's path";
    ASSERT_NO_FATAL_FAILURE(walkToLevels("06-levels"));
    int carriedBruno = 0;
    for (const json& r : rig->requests()) {
        const std::string seen = r.dump();
        for (const char* ana : {"sess-ana-7f3a", "content-ana-55e0", "refresh-ana-19c2"})
            EXPECT_EQ(seen.find(ana), std::string::npos) << ana << " reached the server in " << seen;
        if (headerOf(r, "Token") == "sess-bruno-0b71") ++carriedBruno;
    }
    EXPECT_GT(carriedBruno, 0) << "the next pupil's requests carry his own session";
    rig->closeAndCheckExit();
}

TEST_F(Person, AWrongPasswordShowsItsMessageAndThePupilTriesAgain) {
    typeLogin("ana", "errada");
    ASSERT_TRUE(rig->waitForRequest("02-wrong-request", [](const json& r) { return isLogin(r, "ana", "errada"); }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-wrong-password", alertShown));
    rig->key("Return");  // nothing focused takes it: the alert stays until its button is pressed
    ASSERT_TRUE(rig->waitForStill("02-still"));
    EXPECT_TRUE(alertShown(rig->screen()));
    pressAlertButton();
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-alert-closed", loginShown));
    ASSERT_TRUE(rig->waitForStill("03-alert-closed"));
    logIn("04-menu");
    rig->closeAndCheckExit();
}

TEST_F(Person, TheGearOpensTheSettingsAndTheirCloseButtonClosesThem) {
    rig->click(963, 690);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-settings", settingsShown));
    rig->click(779, 177);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-settings-closed", [](const Shot& s) {
        return !settingsShown(s) && loginShown(s);
    }));
    rig->closeAndCheckExit();
}

// The stored server choice broken between two starts: the next start says so in a drawn alert,
// finds the school server again, and the login works.
TEST_F(Person, AServerChoiceBrokenBetweenTwoStartsIsToldAndTheLoginWorksAgain) {
    ASSERT_TRUE(rig->closeAndCheckExit());
    const auto choice = rig->appDir().parent_path() / "storage" / "ip.xml";
    ASSERT_TRUE(std::filesystem::exists(choice));
    std::ofstream(choice, std::ios::binary | std::ios::trunc) << "<?xml version=\"1.0\"?>\n<root>\n<ip>10.0.0.5</ip>\n<na";
    rig->startApp();
    ASSERT_TRUE(rig->waitForScreen(prefix() + "02-told", alertShown, 60000)) << rig->appOutput();
    ASSERT_TRUE(rig->waitForStill("02-told"));
    pressAlertButton();
    // With the list of servers seen before and no choice, the settings offer that list: the pupil
    // picks the school's server in it, and the login takes them.
    ASSERT_TRUE(rig->waitForScreen(prefix() + "03-settings", [](const Shot& s) { return !alertShown(s) && settingsShown(s); }));
    ASSERT_TRUE(rig->waitForStill("03-settings"));
    rig->click(512, 359);  // "Lista de servidores"
    ASSERT_TRUE(rig->waitForStill("04-list"));
    rig->save(prefix() + "04-list");
    rig->click(757, 425);  // the school's server, second in the list
    ASSERT_TRUE(rig->waitForStill("05-chosen"));
    rig->save(prefix() + "05-chosen");
    // The chosen server's check may still hold the busy overlay over the popup, which takes no tap:
    // like a person, tap the close button again while the popup stays.
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
        rig->click(779, 177);
        closed = rig->waitForScreen(prefix() + "06-login", [](const Shot& s) { return !settingsShown(s) && loginShown(s); },
                                    attempt < 2 ? 15000 : 60000);
    }
    ASSERT_TRUE(closed);
    ASSERT_TRUE(rig->waitForStill("06-login"));
    logIn("07-areas");
    rig->closeAndCheckExit();
}

TEST_F(Person, WalksTheMenuDownToAModuleAndUpAgain) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));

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
        return areasShown(s) && !levelsShown(s) && !skillShown(s) && !contentsShown(s);
    }));
    ASSERT_TRUE(rig->waitForStill("11-home"));
    // Home straight from a module's contents: the areas show no trace of the module's path.
    walkToContents("12");
    ASSERT_TRUE(moduleTitleShown(rig->screen()));
    rig->click(383, 58);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "13-home-from-contents", areasShown));
    ASSERT_TRUE(rig->waitForStill("13-home-from-contents"));
    EXPECT_FALSE(moduleTitleShown(rig->screen())) << "the module's title stayed on the areas";
    EXPECT_LT(rig->screen().share(700, 50, 60, 16, 0xFFD661, 24), 0.2) << "the module's breadcrumb stayed on the areas";
    logOut("14-logged-out");
    rig->closeAndCheckExit();
}

// Closed on a module's contents and started again, the login resumes there with the breadcrumb the
// walk down gives it; the back sign shows the skills with theirs, and the steps lead up to the
// levels and the areas.
TEST_F(Person, AResumedModuleShowsItsBreadcrumbAndItsStepsLeadUp) {
    logIn("02-areas");
    walkToContents("03");
    ASSERT_TRUE(breadcrumbShown(rig->screen()));
    ASSERT_TRUE(rig->closeAndCheckExit());

    rig->startApp();
    ASSERT_TRUE(rig->waitForScreen(prefix() + "04-login", loginShown, 60000)) << rig->appOutput();
    ASSERT_TRUE(rig->waitForStill("04-login"));
    typeLogin("ana", "ana123");
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-resumed", contentsShown));
    ASSERT_TRUE(rig->waitForStill("05-resumed", 0, 0, 780, 768));
    rig->save(prefix() + "05-resumed");
    EXPECT_TRUE(breadcrumbShown(rig->screen())) << "the resumed contents have no way up";

    rig->click(120, 470);  // the back sign
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-skill", skillShown));
    ASSERT_TRUE(rig->waitForStill("06-skill"));
    rig->save(prefix() + "06-skill");
    EXPECT_TRUE(breadcrumbShown(rig->screen())) << "the skills behind the resumed contents have no way up";
    rig->click(679, 58);  // the breadcrumb's level
    ASSERT_TRUE(rig->waitForScreen(prefix() + "07-levels", [](const Shot& s) { return levelsShown(s) && !skillShown(s); }));
    ASSERT_TRUE(rig->waitForStill("07-levels"));
    rig->save(prefix() + "07-levels");
    rig->click(503, 58);  // the breadcrumb's home
    ASSERT_TRUE(rig->waitForScreen(prefix() + "08-areas", [](const Shot& s) { return areasShown(s) && !levelsShown(s); }));
    ASSERT_TRUE(rig->waitForStill("08-areas"));
    rig->save(prefix() + "08-areas");
    logOut("09-logged-out");
    rig->closeAndCheckExit();
}

// The proficiency callout of a module card: Escape closes it and the skills stay; a click on the
// logout button while it is open closes it and asks for the logout at once.
TEST_F(Person, EscapeClosesTheProficiencyCalloutAndAClickThroughItReachesItsButton) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToSkill("03"));
    // The callout's white box under the card's bottom line.
    auto calloutShown = [](const Shot& s) { return s.share(120, 318, 300, 12, 0xFFFFFF, 12) > 0.8; };

    rig->click(272, 295);  // the first module's proficiency mark
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-callout", calloutShown));
    ASSERT_TRUE(rig->waitForStill("05-callout"));
    rig->save(prefix() + "05-callout");
    rig->key("Escape");
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-closed", [&](const Shot& s) { return skillShown(s) && !calloutShown(s); }));
    ASSERT_TRUE(rig->waitForStill("06-closed"));
    rig->save(prefix() + "06-closed");

    rig->click(272, 295);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "07-callout-again", calloutShown));
    ASSERT_TRUE(rig->waitForStill("07-callout-again"));
    rig->click(980, 43);  // logout
    ASSERT_TRUE(rig->waitForScreen(prefix() + "08-logout-asked", [&](const Shot& s) { return alertShown(s) && !calloutShown(s); }))
        << "the click on logout only closed the callout";
    ASSERT_TRUE(rig->waitForStill("08-logout-asked"));
    rig->save(prefix() + "08-logout-asked");
    rig->click(456, 446);  // "Sim"
    ASSERT_TRUE(rig->waitForScreen(prefix() + "09-logged-out", loginShown));
    rig->closeAndCheckExit();
}

// On this desktop a module's evaluation runs in the family's viewer program (app 14 of the
// catalogue), started from the app's own installation with the launch record; from the 3rd year on
// the viewer runs it in its practice mode, "QUILLO", with the pupil's session in the record.
TEST_F(Person, StartsTheEvaluationInTheViewerProgramAndComesBackWhenItEnds) {
    namespace fs = std::filesystem;
    const fs::path viewer = rig->appDir() / "viewer" / "vindel-viewer";
    fs::create_directories(viewer.parent_path());
    {
        std::ofstream script(viewer);
        script << "#!/bin/sh\n"
                  "printf '%s' \"$1\" | base64 -d > \"$0.record\"\n"
                  "printf '%s' \"$2\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.mode\"\n"
                  // Until told to end, or its test's folder is gone, or two minutes have passed.
                  "n=0; while [ ! -e \"$0.quit\" ] && [ -e \"$0\" ] && [ $n -lt 2400 ]; do sleep 0.05; n=$((n+1)); done\n";
    }
    fs::permissions(viewer, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    logIn("02-areas");
    walkToContents("03");

    rig->click(260, 380);  // "Começar"
    auto open = rig->waitForRequest("04-evaluation-open", [](const json& r) {
        return r.value("path", "") == "/api/Evaluation/v1/evaluation/open";
    });
    ASSERT_TRUE(open);
    ASSERT_TRUE(rig->waitForFile("04-viewer-started", viewer.string() + ".mode"));
    std::stringstream mode, record;
    mode << std::ifstream(viewer.string() + ".mode").rdbuf();
    record << std::ifstream(viewer.string() + ".record").rdbuf();
    EXPECT_EQ(mode.str(), "QUILLO");
    const json launch = json::parse(record.str(), nullptr, false);
    ASSERT_TRUE(launch.is_object()) << record.str();
    const std::string token = headerOf(*open, "Token");
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(launch.value("tk", ""), token) << "the viewer carries on the pupil's session";
    EXPECT_EQ(launch.value("dsk", false), true);
    rig->save(prefix() + "05-viewer-running");

    rig->clearRequests();
    std::ofstream(viewer.string() + ".quit").put('\n');  // the pupil closes the viewer
    // Back from the viewer, the menu reads the evaluation's state again and then the module.
    ASSERT_TRUE(rig->waitForRequest("06-evaluation-read-again", [](const json& r) {
        return r.value("path", "") == "/api/Evaluation/v1/evaluation/find";
    }));
    ASSERT_TRUE(rig->waitForRequest("06-module-read-again", [](const json& r) {
        return r.value("path", "") == "/api/Navigation/v1/navigation/openModule";
    }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-back-from-viewer", contentsShown));
    ASSERT_TRUE(rig->waitForStill("06-back-from-viewer", 0, 0, 780, 768));
    rig->click(120, 470);  // the screen answers again
    ASSERT_TRUE(rig->waitForScreen(prefix() + "07-skill", skillShown));
    rig->closeAndCheckExit();
}

// Without the viewer program the pupil is told so and the contents screen answers again.
TEST_F(Person, AMissingViewerProgramIsReportedAndTheContentsStayUsable) {
    logIn("02-areas");
    walkToContents("03");
    rig->click(260, 380);  // "Começar"
    ASSERT_TRUE(rig->waitForScreen(prefix() + "04-no-viewer", alertShown));
    ASSERT_TRUE(rig->waitForStill("04-no-viewer", 0, 0, 780, 768));
    pressAlertButton();
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-alert-closed", contentsShown));
    ASSERT_TRUE(rig->waitForStill("05-alert-closed", 0, 0, 780, 768));
    rig->click(120, 470);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-skill", skillShown));
    ASSERT_TRUE(rig->waitForStill("06-skill"));
    logOut("07-logged-out");
    rig->closeAndCheckExit();
}

// A module opened from the school's index, whose ancestry the server refuses: the alert says so,
// and once it is closed the pupil goes on from where they were.
TEST_F(Person, ADeepLinkToAModuleTheServerRefusesEndsInItsAlertAndTheMenuGoesOn) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));
    ASSERT_EQ(json::parse(rig->server().setFault(json{{"route", "/api/Navigation/v1/navigation/ParentNodesByNode"},
                                                      {"kind", "coded"}, {"code", "Navigation5"},
                                                      {"message", "Módulo não encontrado"}}.dump()),
                          nullptr, false),
              json({{"ok", true}}));
    rig->click(710, 732);  // the school's index
    ASSERT_TRUE(rig->waitForScreen(prefix() + "04-index", appShown));
    ASSERT_TRUE(rig->waitForStill("04-index"));
    rig->click(958, 155);  // its module's play button
    ASSERT_TRUE(rig->waitForRequest("05-ancestry", [](const json& r) {
        return r.value("path", "") == "/api/Navigation/v1/navigation/ParentNodesByNode";
    }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-refused", alertShown));
    ASSERT_TRUE(rig->waitForStill("05-refused"));
    pressAlertButton();
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-alert-closed", [](const Shot& s) { return !alertShown(s); }));
    ASSERT_TRUE(rig->waitForStill("06-alert-closed"));
    if (appShown(rig->screen())) {
        rig->click(996, 26);
        ASSERT_TRUE(rig->waitForScreen(prefix() + "07-index-closed", levelsShown));
        ASSERT_TRUE(rig->waitForStill("07-index-closed"));
    }
    ASSERT_TRUE(levelsShown(rig->screen())) << "the pupil is back where they were";
    rig->click(420, 205);  // the menu answers again
    ASSERT_TRUE(rig->waitForScreen(prefix() + "08-skill", skillShown));
    rig->closeAndCheckExit();
}

// Each app of the bar, in the catalogue's order, and the request only that app sends when it opens.
struct BarApp {
    const char* name;
    const char* request;  // the path's end
};
const BarApp kBarApps[] = {
    {"Desempenho", "/widget/customcube"},           {"Conquistas", "/achievement/list"},
    {"Tarefas", "/task/listgroup"},                 {"Escola", "/index/listIndexClient"},
    {"Vindel", "/index/listIndexVindelClient"},     {"Práticas", "/practice/list64"},
};

TEST_F(Person, OpensEveryAppOfTheAppsBarAndClosesIt) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));
    const auto buttons = barButtons(rig->screen());
    ASSERT_EQ(buttons.size(), std::size(kBarApps)) << "the bar's buttons as the screen shows them";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& app = kBarApps[i];
        const std::string n = std::to_string(4 + 2 * i) + "-" + app.name;
        rig->clearRequests();
        rig->click(buttons[i], kBarButtonY);
        ASSERT_TRUE(rig->waitForScreen(prefix() + n, appShown)) << app.name;
        ASSERT_TRUE(rig->waitForRequest(n + "-request", [&](const json& r) {
            return r.value("path", "").ends_with(app.request);
        })) << app.name << " sent its own request; the server heard:" << pathsOf(rig->requests());
        // The achievements' birds idle for as long as they are shown: above their branches the app
        // is still once the list has slid in. An app settles slowly on a loaded machine.
        const int stillHeight = i == 1 ? 240 : 0;
        ASSERT_TRUE(rig->waitForStill(n, 0, 0, stillHeight ? 1024 : 0, stillHeight, 60000));
        rig->save(prefix() + n + "-settled");
        rig->click(996, 26);
        ASSERT_TRUE(rig->waitForScreen(prefix() + std::to_string(5 + 2 * i) + "-closed", levelsShown)) << app.name;
        ASSERT_TRUE(rig->waitForStill(n + "-closed"));
    }
    rig->closeAndCheckExit();
}

// The practice roads of the shipped curriculum: the day's practice from the practices app and a
// task's module from the task app start the practice app (its stand-in in the installation) with
// their own launch records, and the pupil goes on in the app they came from.
TEST_F(Person, APracticeAndATaskStartThePracticeAppOfTheInstallation) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));
    const auto buttons = barButtons(rig->screen());
    ASSERT_EQ(buttons.size(), std::size(kBarApps));
    rig->click(buttons[5], kBarButtonY);  // "Práticas"
    // An app of the bar, its own request, a tap on what starts the practice app, the stand-in's
    // line for that launch, no alert, and the app closed back to the levels.
    auto launch = [&](int first, const char* app, const char* request, int x, int y, const std::string& line,
                      const char* what) {
        const std::string opened = std::to_string(first) + "-" + app, started = std::to_string(first + 1) + "-practice-app";
        ASSERT_TRUE(rig->waitForScreen(prefix() + opened, appShown));
        ASSERT_TRUE(rig->waitForRequest(opened + "-request", [&](const json& r) { return r.value("path", "").ends_with(request); }));
        ASSERT_TRUE(rig->waitForStill(opened, 0, 0, 0, 0, 60000));
        rig->click(x, y);
        ASSERT_TRUE(rig->waitForOutput(started, line)) << "the practice app never started with the " << what;
        ASSERT_TRUE(rig->waitForStill(started, 0, 0, 0, 0, 60000));
        rig->save(prefix() + started + "-started");
        EXPECT_FALSE(alertShown(rig->screen())) << "the " << what << " road ended in an alert";
        rig->click(996, 26);
        const std::string closed = std::to_string(first + 2) + "-closed";
        ASSERT_TRUE(rig->waitForScreen(prefix() + closed, levelsShown));
        ASSERT_TRUE(rig->waitForStill(closed));
    };
    // The day's practice, in the middle of the carousel: grades 3 to 9.
    ASSERT_NO_FATAL_FAILURE(launch(4, "practices", "/practice/list64", 512, 400,
                                   "vindel-practice (stand-in): QUILLO dat=\"eyJwcmF0aWNhIjo2Mn0=\" prt=true", "practice"));
    rig->click(buttons[2], kBarButtonY);  // "Tarefas"
    // The first task's module, of the 3rd year: an evaluation task.
    ASSERT_NO_FATAL_FAILURE(launch(7, "tasks", "/task/listgroup", 872, 197,
                                   "vindel-practice (stand-in): QUILLO dat=\"eyJtb2R1bGUiOiJNQVRfTTEzMTExIn0=\" prt=false",
                                   "task"));
    rig->closeAndCheckExit();
}

// The first menu load fails after ana's login answer: she is told, the login screen works again,
// and bruno's login and walk carry only his own session.
TEST_F(Person, AFailedFirstMenuLoadEndsThatSessionAndTheNextPupilCarriesOnlyHisOwn) {
    rig->server().setFault(R"({"route":"/api/Navigation/v1/navigation/tree","kind":"malformed","times":1})");
    typeLogin("ana", "ana123");
    ASSERT_TRUE(rig->waitForRequest("02-tree", [](const json& r) {
        return r.value("path", "") == "/api/Navigation/v1/navigation/tree";
    }));
    closeTheAlertBackToTheLogin("02-told", "03-login");
    rig->clearRequests();
    rig->click(510, 252);
    rig->key("ctrl+a");
    rig->key("BackSpace");
    rig->click(510, 307);
    rig->key("ctrl+a");
    rig->key("BackSpace");
    logIn("04-bruno", "bruno", "prof123");
    int carriedBruno = 0;
    for (const json& r : rig->requests()) {
        const std::string seen = r.dump();
        for (const char* ana : {"sess-ana-7f3a", "content-ana-55e0", "refresh-ana-19c2"})
            EXPECT_EQ(seen.find(ana), std::string::npos) << ana << " reached the server in " << seen;
        if (isLogin(r, "bruno", "prof123")) EXPECT_EQ(headerOf(r, "Token"), "") << "the login carries no session";
        if (headerOf(r, "Token") == "sess-bruno-0b71") ++carriedBruno;
    }
    EXPECT_GT(carriedBruno, 0);
    rig->closeAndCheckExit();
}

// The performance app's ping fails once: nothing is told, the app works, and after a logout the
// login screen takes the next pupil's ENTRAR and sends it.
TEST_F(Person, APerformancePingThatFailsOnceLeavesTheNextLoginWorking) {
    logIn("02-areas");
    ASSERT_NO_FATAL_FAILURE(walkToLevels("03-levels"));
    const std::string set =
        rig->server().setFault(R"({"route":"/api/Intelligence/v1/online/","kind":"status","status":500,"times":1})");
    ASSERT_EQ(set.find("error"), std::string::npos) << set;
    rig->click(110, 732);  // Desempenho
    ASSERT_TRUE(rig->waitForRequest("04-ping", [](const json& r) {
        return r.value("path", "") == "/api/Intelligence/v1/online/";
    }));
    ASSERT_TRUE(rig->waitForScreen(prefix() + "05-app", appShown));
    ASSERT_TRUE(rig->waitForStill("05-app", 0, 0, 0, 0, 60000));
    EXPECT_FALSE(alertShown(rig->screen())) << "a failed background ping is no alert";
    rig->click(996, 26);
    ASSERT_TRUE(rig->waitForScreen(prefix() + "06-closed", levelsShown));
    ASSERT_TRUE(rig->waitForStill("06-closed"));
    logOut("07-logged-out");
    rig->clearRequests();
    logIn("08-bruno", "bruno", "prof123");
    rig->closeAndCheckExit();
}

// A 401 to the first menu load: the ended session is told, and the next ENTRAR is sent and works.
TEST_F(Person, AnUnauthorizedFirstMenuLoadIsToldAndTheNextLoginWorks) {
    rig->server().setFault(R"({"route":"/api/Navigation/v1/navigation/tree","kind":"status","status":401,"body":"","times":1})");
    typeLogin("ana", "ana123");
    closeTheAlertBackToTheLogin("02-told", "03-login");
    ASSERT_NO_FATAL_FAILURE(anaEntersAgain());
    rig->closeAndCheckExit();
}

// The app list answered with a redirect to another origin (the same server under another name):
// nothing of the pupil's request goes there, one alert tells it, and the next ENTRAR works.
TEST_F(Person, AnAppListRedirectedToAnotherOriginIsRefusedAndToldOnce) {
    const std::string elsewhere = "http://localhost:" + std::to_string(rig->server().port()) + "/elsewhere/app/list";
    rig->server().setFault(json{{"route", "/api/User/v1/app/list"}, {"kind", "redirect"}, {"status", 302},
                                {"location", elsewhere}, {"times", 1}}
                               .dump());
    typeLogin("ana", "ana123");
    ASSERT_TRUE(rig->waitForRequest("02-app-list", [](const json& r) { return r.value("path", "") == "/api/User/v1/app/list"; }));
    closeTheAlertBackToTheLogin("02-told", "03-login");
    int lists = 0;
    for (const json& r : rig->requests()) {
        EXPECT_EQ(r.value("path", "").find("/elsewhere"), std::string::npos) << "reached the other origin: " << r.dump();
        if (r.value("path", "") == "/api/User/v1/app/list") ++lists;
    }
    EXPECT_EQ(lists, 1) << "a refused redirect is not sent again";
    ASSERT_NO_FATAL_FAILURE(anaEntersAgain());
    rig->closeAndCheckExit();
}

}  // namespace
}  // namespace vindel::persontest
