/*
 * Builds the fixtures the menu tests run on: a stage whose time moves only when a test advances
 * the loop, and on top of it a container holding the model, the stage, the loop, the locale and
 * the menu mediator. The base rig is enough for tests of single views. The derived rig also logs
 * chosen bus events, and its mediator and menu pointers stay null until start has run, so call
 * that before loginAndActivate.
 */
#include "MenuRig.h"

#include "StageTaps.h"

#include "AppResources.h"

#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/view/AppFrameMaker.h"
#include "platform/display/AssetManager.h"
#include "platform/display/TouchEvent.h"

namespace vindel::menutest {

using namespace control::event;

namespace {
using apptest::appDir;

using apptest::sharedAssets;

using apptest::sharedLocale;
}  // namespace

// Assets and locale go into the theme before it initialises, and each skin gets its theme pointer
// before its postConstruct. With themed false the Theme object exists but is never initialised.
StageRig::StageRig(bool themed) : stage(std::make_shared<platform::display::Stage>(1024, 768, 0x9FD3F0)) {
    theme = std::make_unique<theme::Theme>(*stage);
    if (themed) {
        theme->assets = &sharedAssets();
        theme->locale = &sharedLocale();
        theme->initialize();
        menusTheme.theme = theme.get();
        barTheme.theme = theme.get();
        breadcrumbTheme.theme = theme.get();
        breadcrumbTheme.assetsDir = theme::resources::EmbeddedResources::assetsDir(appDir());
        for (auto* bean : {&disciplineTheme.theme, &levelTheme.theme, &moduleTheme.theme, &appsBarTheme.theme})
            *bean = theme.get();
        menusTheme.postConstruct();
        barTheme.postConstruct();
        breadcrumbTheme.postConstruct();
        disciplineTheme.postConstruct();
        levelTheme.postConstruct();
        moduleTheme.postConstruct();
        appsBarTheme.postConstruct();
    }
    // Ties stage time to the loop, so one advanceMs call moves both in steps of 16 ms.
    loop.setFrameCallback([this](double seconds) { stage->advanceTime(seconds); });
}

// Members die in reverse order of declaration, so the skins and the theme go before the stage.
// Disposing the views here lets them go while their theme still exists.
StageRig::~StageRig() { stage->removeChildren(platform::display::Dispose::Yes); }

// The renderer is created on the first call and kept for later ones. If none can be created the
// result is false and no picture is written.
bool StageRig::snapshot(const std::string& name) {
    if (!renderer_) renderer_ = platform::render::Renderer::createHeadless(1024, 768);
    if (!renderer_) return false;
    return stage->snapshot(*renderer_, testsupport::testOutputDir("menu") / (name + ".png"));
}

mediator::MenuStores::Options storeOptions(std::function<settings::StoreDirectories()> dirs) {
    return {.directories = std::move(dirs),
            .storeKey = [] { return settings::StoreKeys::storeKey(std::filesystem::path("/nonexistent/config.xml")); },
            .keyPassword = [] { return std::string(settings::StoreKeys::DEFAULT_KEY_PASSWORD); }};
}

void StageRig::tap(platform::display::Point p) { apptest::tapAt(*stage, p); }

void StageRig::tapCentreOf(const platform::display::DisplayObject& o) { apptest::tapCentreOf(*stage, o); }

MenuRig::MenuRig() {
    container.addBean(model);
    // The empty deleter lets the container share the stage without ever freeing it; the rig stays
    // the owner. The loop and the locale are lent the same way.
    container.addBean(std::shared_ptr<platform::display::Stage>(stage.get(), [](auto*) {}));
    container.addBean(std::shared_ptr<platform::runtime::EventLoop>(&loop, [](auto*) {}));
    vindel::view::addCommandViews(container);
    container.addBean(std::shared_ptr<brevio::utils::LocaleManager>(&sharedLocale(), [](auto*) {}));
    mediator::MenuMediator::install(container, {.stores = storeOptions([this] { return dirs(); })});
    // Subscribing in the constructor means events sent during start are logged too.
    for (const auto* type : {&ConfirmEvent::CONFIRM_EXIT_EVENT, &LoginEvent::LOGOUT_EVENT, &AppEvent::MENU_READY,
                             &AppEvent::ADDVIEW, &MenuEvent::INVALID_SESSION})
        subs_.push_back(container.dispatcher().on(*type, [this](platform::events::Event& e) {
            busLog.push_back(e.type());
            if (auto* c = dynamic_cast<ConfirmEvent*>(&e)) confirmOk = c->okHandler;
        }));
}

// Subscriptions go first, so nothing sent during teardown reaches busLog. The views then leave
// while the container is still running. The base destructor repeats the removal on a stage that is
// already empty.
MenuRig::~MenuRig() {
    subs_.clear();
    stage->removeChildren(platform::display::Dispose::Yes);
    container.shutdown();
}

// The container must run before the mediator is looked up, and the menu must be on the stage
// before the container is told of it. Both pointers are borrowed: the stage owns the menu.
void MenuRig::start() {
    container.start();
    mediator = container.find<mediator::MenuMediator>().get();
    menu = &stage->addChild(std::make_unique<view::menus::Menu>());
    container.viewAdded(*menu);
    advanceMs(50);
}

// The model is filled before the event goes out, so listeners already find the user and a default
// login response.
void MenuRig::loginAndActivate(const std::string& login) {
    model->loginUser = login;
    model->loginData = std::make_shared<business::service::vo::user::LoginResponseVO>();
    MenuEvent activate(MenuEvent::ACTIVATE);
    dispatch(activate);
    advanceMs(kTransitionMs);
}

}  // namespace vindel::menutest
