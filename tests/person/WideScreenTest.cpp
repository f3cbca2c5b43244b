// The same app on a wider screen (1280 x 800, the window filling it): the login screen, its
// settings, the menu down to a level and an app of the bar. The places clicked and the signs
// follow the layout rules (centred board and popups, corner buttons at fixed distances).

#include <gtest/gtest.h>

#include "MissingTool.h"
#include "PersonRig.h"

namespace vindel::persontest {
namespace {

using nlohmann::json;

constexpr int W = 1280, H = 800;

bool loginShown(const Shot& s) {
    return s.share(W / 2 - 120, H / 4 + 8, 240, 20, 0xFFFDF8) > 0.85 &&
           s.share(W / 2 - 140, H / 4 + 176, 50, 10, 0x80CA63, 30) > 0.5;
}
bool settingsShown(const Shot& s) { return s.share(W / 2 - 112, H / 2 - 224, 300, 30, 0x4DC5B5, 16) > 0.6; }
bool menuShown(const Shot& s) { return s.share(W - 47, 40, 6, 6, 0xFFFFFF, 10) > 0.8 && !loginShown(s); }
bool barShown(const Shot& s) { return menuShown(s) && s.share(30, H - 24, 40, 8, 0xF5A445, 30) > 0.5; }
bool appShown(const Shot& s) { return s.share(W - 36, 36, 16, 6, 0xEF6D5D, 30) > 0.5; }

TEST(WideScreen, LoginSettingsMenuLevelsAndAnAppFitTheWiderScreen) {
    if (auto why = PersonRig::unavailable(); !why.empty()) VINDEL_SKIP_OR_FAIL_UNDER_CI(why);
    PersonRig rig(W, H);
    const std::string p = "Wide1280x800-";
    ASSERT_TRUE(rig.fillScreen()) << rig.appOutput();
    ASSERT_TRUE(rig.waitForScreen(p + "01-login", loginShown, 60000)) << rig.appOutput();
    ASSERT_TRUE(rig.waitForStill("w01-login"));
    rig.save(p + "01-login");

    rig.click(W - 57, H - 78);  // the gear
    ASSERT_TRUE(rig.waitForScreen(p + "02-settings", settingsShown));
    ASSERT_TRUE(rig.waitForStill("w02-settings"));
    rig.save(p + "02-settings");
    rig.click(W / 2 + 267, H / 2 - 207);  // its close button
    ASSERT_TRUE(rig.waitForScreen(p + "03-settings-closed", [](const Shot& s) { return !settingsShown(s) && loginShown(s); }));
    ASSERT_TRUE(rig.waitForStill("w03-settings-closed"));

    rig.typeLogin(W / 2 - 2, H / 4 + 60, "ana", "ana123");
    ASSERT_TRUE(rig.waitForScreen(p + "04-areas", menuShown));
    ASSERT_TRUE(rig.waitForStill("w04-areas"));
    rig.save(p + "04-areas");

    rig.click(W / 2 - 8, 273);  // MATEMÁTICA
    ASSERT_TRUE(rig.waitForScreen(p + "05-levels", barShown));
    ASSERT_TRUE(rig.waitForStill("w05-levels"));
    rig.save(p + "05-levels");

    rig.click(110, H - 36);  // the bar's first app
    ASSERT_TRUE(rig.waitForScreen(p + "06-app", appShown));
    ASSERT_TRUE(rig.waitForStill("w06-app"));
    rig.save(p + "06-app");
    rig.click(W - 28, 26);
    ASSERT_TRUE(rig.waitForScreen(p + "07-closed", [](const Shot& s) { return barShown(s) && !appShown(s); }));
    ASSERT_TRUE(rig.waitForStill("w07-closed"));
    rig.save(p + "07-closed");
    rig.closeAndCheckExit();
}

}  // namespace
}  // namespace vindel::persontest
