#include "app/provider/ThemeProvider.h"

#include <memory>

#include "app/theme/CommonTheme.h"
#include "app/theme/Theme.h"
#include "app/theme/panels/BusyPanelTheme.h"
#include "app/theme/popups/PopupsTheme.h"
#if __has_include("app/theme/login/LoginTheme.h")
#include "app/theme/login/LoginTheme.h"
#define VINDEL_HAS_LOGIN_THEME 1
#endif
#include "platform/ioc/Container.h"

namespace vindel::provider {

namespace {

// A theme bean in the container: the Theme goes in at injection, its initialisers at post-construct.
template <class T>
class ThemeBean final : public platform::ioc::Injectable {
public:
    void inject(platform::ioc::Container& c) override { bean.theme = c.get<theme::Theme>().get(); }
    void postConstruct() override { bean.postConstruct(); }
    T bean;
};

template <class T>
void add(platform::ioc::Container& c) {
    c.addBean(std::make_shared<ThemeBean<T>>());
}

}  // namespace

void ThemeProvider::provide(platform::ioc::Container& c) {
    add<theme::CommonTheme>(c);
#ifdef VINDEL_HAS_LOGIN_THEME
    add<theme::login::LoginTheme>(c);
#endif
    add<theme::panels::BusyPanelTheme>(c);
    add<theme::panels::ConnectivityIndicatorPanelTheme>(c);
    add<theme::popups::PopupsTheme>(c);
}

}  // namespace vindel::provider
