#include "app/provider/ThemeProvider.h"

#include <memory>
#include <type_traits>

#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppAcademyTheme.h"
#include "app/theme/apps/AppAchievementTheme.h"
#include "app/theme/apps/AppContentViewerTheme.h"
#include "app/theme/apps/AppEvaluationTheme.h"
#include "app/theme/menus/MenuDisciplineTheme.h"
#include "app/theme/apps/AppPerformanceTheme.h"
#include "app/theme/menus/MenuInteractionPanelTheme.h"
#include "app/theme/menus/MenuLevelTheme.h"
#include "app/theme/menus/MenuModuleTheme.h"
#include "app/theme/menus/MenusTheme.h"
#include "app/theme/panels/AppPanelTheme.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/panels/NavigationBarTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "app/theme/popups/settings/SettingsPopupTheme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/views/AppTheme.h"
#include "app/theme/views/BackgroundsTheme.h"
#include "app/theme/views/LoginTheme.h"
#include "app/theme/apps/AppIndexTheme.h"
#include "app/theme/apps/AppTaskTheme.h"
#include "platform/ioc/Container.h"

namespace vindel::provider {

namespace {

template <class T>
concept HasAssetsDir = requires(T t) { t.assetsDir; };

// A theme bean in the container: the Theme goes in at injection, its initialisers at post-construct.
// The skins read their textures when a control is styled, which is after "init_theme".
template <class T>
class ThemeBean final : public platform::ioc::Injectable {
public:
    explicit ThemeBean(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}
    void inject(platform::ioc::Container& c) override {
        bean.theme = c.get<theme::Theme>().get();
        if constexpr (HasAssetsDir<T>) bean.assetsDir = assetsDir_;
        if constexpr (std::is_same_v<T, theme::popups::settings::SettingsPopupTheme>) {
            if (auto popups = c.find<ThemeBean<theme::popups::PopupsTheme>>()) bean.popupsTheme = &popups->bean;
        }
    }
    void postConstruct() override { bean.postConstruct(); }
    T bean;

private:
    std::filesystem::path assetsDir_;
};

}  // namespace

ThemeProvider::ThemeProvider(std::filesystem::path appDir) : appDir_(std::move(appDir)) {}

void ThemeProvider::provide(platform::ioc::Container& c) {
    const auto assetsDir = appDir_.empty() ? std::filesystem::path() : theme::resources::EmbeddedResources::assetsDir(appDir_);
    auto add = [&]<class T>(std::type_identity<T>) { c.addBean(std::make_shared<ThemeBean<T>>(assetsDir)); };
    // Registration order is styling order for a class registered twice: the later one wins.
    add(std::type_identity<theme::CommonTheme>{});
    add(std::type_identity<theme::views::BackgroundsTheme>{});
    add(std::type_identity<theme::views::LoginTheme>{});
    add(std::type_identity<theme::panels::BusyPanelTheme>{});
    add(std::type_identity<theme::panels::ConnectivityIndicatorPanelTheme>{});
    add(std::type_identity<theme::panels::AppPanelTheme>{});
    add(std::type_identity<theme::views::AppTheme>{});
    add(std::type_identity<theme::panels::NavigationBarTheme>{});
    add(std::type_identity<theme::menus::MenusTheme>{});
    add(std::type_identity<theme::menus::MenuInteractionPanelTheme>{});
    add(std::type_identity<theme::menus::MenuDisciplineTheme>{});
    add(std::type_identity<theme::menus::MenuLevelTheme>{});
    add(std::type_identity<theme::menus::MenuModuleTheme>{});
    add(std::type_identity<theme::apps::AppEvaluationTheme>{});
    add(std::type_identity<theme::popups::PopupsTheme>{});
    add(std::type_identity<theme::popups::settings::SettingsPopupTheme>{});
    add(std::type_identity<theme::apps::AppAchievementTheme>{});
    add(std::type_identity<theme::apps::AppAcademyTheme>{});
    add(std::type_identity<theme::apps::AppIndexTheme>{});
    add(std::type_identity<theme::apps::AppTaskTheme>{});
    add(std::type_identity<theme::apps::AppPerformanceTheme>{});
    add(std::type_identity<theme::apps::AppContentViewerTheme>{});
}

}  // namespace vindel::provider
