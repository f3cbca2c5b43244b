// The theme beans of the container: sixteen, in their fixed order, and no control class with a
// style name styled by two registrations (the second would silently replace the first).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/provider/ThemeProvider.h"
#include "app/theme/Theme.h"
#include "app/view/backgrounds/LoginBackground.h"
#include "app/view/backgrounds/MenuBackground.h"
#include "app/view/menus/MenuDiscipline.h"
#include "app/view/menus/MenuModule.h"
#include "app/view/popups/advancesettings/SettingsPopup.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::provider {
namespace {

TEST(ThemeBeans, AreTheSixteenInTheirOrder) {
    const std::vector<std::string> expected = {
        "CommonTheme",         "LoginTheme",         "AppPanelTheme",
        "MenusTheme",          "AppTheme",           "AppEvaluationTheme",
        "BusyPanelTheme",      "ConnectivityIndicatorPanelTheme",
        "PopupsTheme",         "MenuInteractionPanelTheme",
        "AppIndexTheme",       "AppTaskTheme",       "AppAchievementTheme",
        "AppContentViewerTheme", "AppPerformanceTheme", "AppAcademyTheme"};
    std::vector<std::string> names;
    for (const auto& bean : ThemeProvider::beans()) names.emplace_back(bean.name);
    EXPECT_EQ(names, expected);

    // The provider puts exactly these into the container, one theme registration run each.
    platform::display::Stage stage(1024, 768);
    auto theme = std::make_shared<theme::Theme>(stage);
    int registrations = 0;
    theme->onRegister = [&](std::type_index, const std::string&) { ++registrations; };
    platform::ioc::Container c;
    c.addBean(theme);
    ThemeProvider provider;
    c.addProvider(provider);
    c.start();
    EXPECT_GT(registrations, 0);
    c.shutdown();
}

using Key = std::pair<std::type_index, std::string>;

// Who registered each (class, style name), once per registration: every bean on a theme of its
// own, so that a key registered twice shows whether both times are in one bean or in two.
std::map<Key, std::vector<std::string>> registrationOwners() {
    std::map<Key, std::vector<std::string>> owners;
    for (const auto& bean : ThemeProvider::beans()) {
        platform::display::Stage stage(1024, 768);
        auto theme = std::make_shared<theme::Theme>(stage);
        theme->onRegister = [&](std::type_index cls, const std::string& style) {
            owners[{cls, style}].emplace_back(bean.name);
        };
        platform::ioc::Container c;
        c.addBean(theme);
        bean.add(c, {});
        c.start();
        c.shutdown();
    }
    return owners;
}

TEST(ThemeBeans, NoClassAndStyleNameIsRegisteredTwice) {
    using platform::controls::Button;
    using platform::controls::Label;
    // The two repeats inside one bean that its own table makes, with the same look both times.
    const std::map<Key, std::string> sameBeanRepeats = {
        {{typeid(Label), "Vindel-App-Task-Label-No-Task"}, "AppTaskTheme"},
        {{typeid(Button), "appindex.skillrender.btnmoretext"}, "AppIndexTheme"},
    };
    for (const auto& [key, beans] : registrationOwners()) {
        std::string who;
        for (const auto& b : beans) who += " " + b;
        auto allowed = sameBeanRepeats.find(key);
        if (allowed != sameBeanRepeats.end() && beans.size() == 2 && beans[0] == allowed->second &&
            beans[1] == allowed->second)
            continue;
        EXPECT_EQ(beans.size(), 1u) << key.first.name() << " \"" << key.second << "\" registered by" << who;
    }
}

TEST(ThemeBeans, ScreenSkinsAreRegisteredByTheBeanOfTheirScreens) {
    const auto owners = registrationOwners();
    struct Case {
        std::type_index cls;
        std::string bean;
    };
    const Case cases[] = {
        {typeid(view::backgrounds::LoginBackground), "CommonTheme"},
        {typeid(view::backgrounds::MenuBackground), "CommonTheme"},
        {typeid(view::menus::MenuDiscipline), "MenusTheme"},
        {typeid(view::renderers::MenuLevelItemRenderer), "MenusTheme"},
        {typeid(view::menus::MenuModule), "MenusTheme"},
        {typeid(brevio::controls::navigation::NavigationBar), "MenuInteractionPanelTheme"},
        {typeid(view::popups::advancesettings::SettingsPopup), "PopupsTheme"},
    };
    for (const auto& c : cases) {
        auto it = owners.find({c.cls, ""});
        ASSERT_NE(it, owners.end()) << c.cls.name() << " has no class default";
        EXPECT_EQ(it->second, std::vector<std::string>{c.bean}) << c.cls.name();
    }
}

}  // namespace
}  // namespace vindel::provider
