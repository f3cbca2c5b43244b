// What a pupil sees of the apps bar, the skill cards and the contents screen at the two common
// screen sizes: nothing cut at a list's edge, no two controls over each other.

#include <gtest/gtest.h>

#include "MissingTool.h"
#include "PersonRig.h"

namespace vindel::persontest {
namespace {

struct Screen {
    const char* name;
    int w, h;
    int areaX, areaY;      // MATEMÁTICA
    int skillX, skillY;    // the first skill of the first level
    int moduleX, moduleY;  // its first module
};

class Look : public ::testing::TestWithParam<Screen> {};

TEST_P(Look, AppsBarSkillCardsAndContents) {
    if (auto why = PersonRig::unavailable(); !why.empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI(why);
    const Screen& s = GetParam();
    const int W = s.w, H = s.h;
    PersonRig rig(W, H);
    const std::string p = std::string("Look") + s.name + "-";
    auto menuShown = [W](const Shot& shot) { return shot.share(W - 47, 40, 6, 6, 0xFFFFFF, 10) > 0.8; };
    auto loginShown = [W, H](const Shot& shot) {
        return shot.share(W / 2 - 120, H / 4 + 8, 240, 20, 0xFFFDF8) > 0.85;
    };
    auto barShown = [&](const Shot& shot) {
        return menuShown(shot) && !loginShown(shot) && shot.share(30, H - 24, 40, 8, 0xF5A445, 30) > 0.5;
    };
    ASSERT_TRUE(rig.fillScreen()) << rig.appOutput();
    ASSERT_TRUE(rig.waitForScreen(p + "01-login", loginShown, 60000)) << rig.appOutput();
    ASSERT_TRUE(rig.waitForStill(p + "01-login"));
    rig.typeLogin(W / 2 - 2, H / 4 + 60, "ana", "ana123");
    ASSERT_TRUE(rig.waitForScreen(p + "02-areas", [&](const Shot& shot) { return menuShown(shot) && !loginShown(shot); }));
    ASSERT_TRUE(rig.waitForStill(p + "02-areas"));
    rig.click(s.areaX, s.areaY);
    ASSERT_TRUE(rig.waitForScreen(p + "03-levels", barShown));
    ASSERT_TRUE(rig.waitForStill(p + "03-levels"));
    rig.save(p + "03-levels");

    rig.click(s.skillX, s.skillY);
    ASSERT_TRUE(rig.waitForRequest(p + "04-skill", [](const nlohmann::json& r) {
        return r.value("path", "").find("navigation") != std::string::npos;
    }));
    ASSERT_TRUE(rig.waitForStill(p + "04-skill"));
    rig.save(p + "04-skill");

    rig.click(s.moduleX, s.moduleY);
    ASSERT_TRUE(rig.waitForRequest(p + "05-open-module", [](const nlohmann::json& r) {
        return r.value("path", "") == "/api/Navigation/v1/navigation/openModule";
    }));
    ASSERT_TRUE(rig.waitForStill(p + "05-contents", 0, 0, W - 244, H));  // the bird on the right never rests
    rig.save(p + "05-contents");
    rig.closeAndCheckExit();
}

INSTANTIATE_TEST_SUITE_P(Screens, Look,
                         ::testing::Values(Screen{"1024x768", 1024, 768, 504, 265, 420, 205, 210, 240},
                                           Screen{"1280x800", 1280, 800, 632, 273, 548, 221, 338, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindel::persontest
