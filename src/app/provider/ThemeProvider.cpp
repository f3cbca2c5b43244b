#include "app/provider/ThemeProvider.h"

#include <memory>

#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppAcademyTheme.h"
#include "app/theme/apps/AppAchievementTheme.h"
#include "app/theme/apps/AppContentViewerTheme.h"
#include "app/theme/apps/AppEvaluationTheme.h"
#include "app/theme/apps/AppIndexTheme.h"
#include "app/theme/apps/AppPerformanceTheme.h"
#include "app/theme/apps/AppTaskTheme.h"
#include "app/theme/menus/MenuInteractionPanelTheme.h"
#include "app/theme/menus/MenusTheme.h"
#include "app/theme/panels/AppPanelTheme.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/views/AppTheme.h"
#include "app/theme/views/LoginTheme.h"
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
    }
    void postConstruct() override { bean.postConstruct(); }
    T bean;

private:
    std::filesystem::path assetsDir_;
};

template <class T>
void addBean(platform::ioc::Container& c, const std::filesystem::path& assetsDir) {
    c.addBean(std::make_shared<ThemeBean<T>>(assetsDir));
}

// No two beans register the same class and style name, so this order decides no look.
constexpr ThemeProvider::Bean kBeans[] = {
    {"CommonTheme", &addBean<theme::CommonTheme>},
    {"LoginTheme", &addBean<theme::views::LoginTheme>},
    {"AppPanelTheme", &addBean<theme::panels::AppPanelTheme>},
    {"MenusTheme", &addBean<theme::menus::MenusTheme>},
    {"AppTheme", &addBean<theme::views::AppTheme>},
    {"AppEvaluationTheme", &addBean<theme::apps::AppEvaluationTheme>},
    {"BusyPanelTheme", &addBean<theme::panels::BusyPanelTheme>},
    {"ConnectivityIndicatorPanelTheme", &addBean<theme::panels::ConnectivityIndicatorPanelTheme>},
    {"PopupsTheme", &addBean<theme::popups::PopupsTheme>},
    {"MenuInteractionPanelTheme", &addBean<theme::menus::MenuInteractionPanelTheme>},
    {"AppIndexTheme", &addBean<theme::apps::AppIndexTheme>},
    {"AppTaskTheme", &addBean<theme::apps::AppTaskTheme>},
    {"AppAchievementTheme", &addBean<theme::apps::AppAchievementTheme>},
    {"AppContentViewerTheme", &addBean<theme::apps::AppContentViewerTheme>},
    {"AppPerformanceTheme", &addBean<theme::apps::AppPerformanceTheme>},
    {"AppAcademyTheme", &addBean<theme::apps::AppAcademyTheme>},
};

}  // namespace

std::span<const ThemeProvider::Bean> ThemeProvider::beans() { return kBeans; }

ThemeProvider::ThemeProvider(std::filesystem::path appDir) : appDir_(std::move(appDir)) {}

std::filesystem::path ThemeProvider::assetsDir() const {
    return appDir_.empty() ? std::filesystem::path() : theme::resources::EmbeddedResources::assetsDir(appDir_);
}

void ThemeProvider::provide(platform::ioc::Container& c) {
    const auto dir = assetsDir();
    for (const Bean& b : kBeans) b.add(c, dir);
}

}  // namespace vindel::provider
