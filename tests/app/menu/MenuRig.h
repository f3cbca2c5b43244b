#pragma once
// A headless stage on a manual clock, themed with the menu skins over the generated assets, and a
// container holding Model, the stage and the installed menu mediator, with the stores in a temp dir.

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/mediator/MenuMediator.h"
#include "app/model/Model.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenuDisciplineTheme.h"
#include "app/theme/menus/MenuInteractionPanelTheme.h"
#include "app/theme/menus/MenuLevelTheme.h"
#include "app/theme/menus/MenuModuleTheme.h"
#include "app/theme/menus/MenusTheme.h"
#include "app/theme/panels/AppPanelTheme.h"
#include "app/theme/panels/NavigationBarTheme.h"
#include "app/view/menus/Menu.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::menutest {

// Long enough for one animated screen change of the menu (its delay and tween) to end.
constexpr std::int64_t kTransitionMs = 1200;

// The stores in these directories, with the test key chain (no config file: the default keys).
mediator::MenuStores::Options storeOptions(std::function<settings::StoreDirectories()> dirs);

class StageRig {
public:
    explicit StageRig(bool themed = true);
    ~StageRig();
    void advanceMs(std::int64_t ms) { loop.advance(ms, 16); }
    bool snapshot(const std::string& name);  // <build>/test-output/menu/<name>.png
    void tap(platform::display::Point p);
    void tapCentreOf(const platform::display::DisplayObject& o);

    platform::runtime::ManualClock clock;
    platform::runtime::EventLoop loop{clock};
    std::shared_ptr<platform::display::Stage> stage;
    std::unique_ptr<theme::Theme> theme;
    theme::menus::MenusTheme menusTheme;
    theme::menus::MenuInteractionPanelTheme barTheme;
    theme::panels::NavigationBarTheme breadcrumbTheme;  // the breadcrumb inside the bar
    theme::menus::MenuDisciplineTheme disciplineTheme;
    theme::menus::MenuLevelTheme levelTheme;
    theme::menus::MenuModuleTheme moduleTheme;
    theme::panels::AppPanelTheme appsBarTheme;

private:
    std::unique_ptr<platform::render::Renderer> renderer_;
};

class MenuRig : public StageRig {
public:
    MenuRig();
    ~MenuRig();

    // Starts the container and adds the menu view (which initialises and opens the stores).
    void start();
    // Logs "login" in as the login command would leave the model, then "menuview_activate".
    void loginAndActivate(const std::string& login);
    void dispatch(platform::events::Event& e) { container.dispatcher().dispatchEvent(e); }

    settings::StoreDirectories dirs() const { return {tmp.path() / "storage", tmp.path() / "install"}; }

    testsupport::TempDir tmp;
    std::shared_ptr<model::Model> model = std::make_shared<model::Model>();
    platform::ioc::Container container;
    mediator::MenuMediator* mediator = nullptr;
    view::menus::Menu* menu = nullptr;
    std::vector<std::string> busLog;  // types heard on the bus
    std::function<void()> confirmOk;  // the last exit confirmation's OK

private:
    std::vector<platform::events::Subscription> subs_;
};

}  // namespace vindel::menutest
