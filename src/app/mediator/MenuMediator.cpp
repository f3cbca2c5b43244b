#include "app/mediator/MenuMediator.h"

#include <filesystem>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/ServiceFault.h"
#include "app/control/error/ErrorCodes.h"
#include "app/control/error/ServerError.h"
#include "app/control/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/tracker/Tracker.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/EmptyMenu.h"
#include "app/view/menus/Menu.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/ioc/Container.h"

namespace vindel::mediator {

using control::error::ServerError;
using control::error::VDLError;
using control::event::AppEvent;
using control::event::ConfirmEvent;
using control::event::LoginEvent;
using control::event::MenuEvent;
using model::Constants;
namespace ControlEvents = platform::controls::ControlEvents;
using view::menus::AbstractMenu;
using view::menus::EmptyMenu;
using view::menus::Menu;

namespace {
constexpr double kMenuReadyDelaySeconds = 0.1;

bool isSessionEndCode(const std::string& code) { return code == "004.1" || code == "004.2" || code == "004.3"; }

// The fault's code: the detail's text before its first "#", else the error number; "" without a detail.
std::string faultCode(const business::service::ServiceFault& fault) {
    if (!fault.faultDetail || fault.faultDetail->empty()) return {};
    const auto& detail = *fault.faultDetail;
    if (auto hash = detail.find('#'); hash != std::string::npos) return detail.substr(0, hash);
    return std::to_string(fault.errorID);
}
}  // namespace

std::vector<std::pair<std::string, MenuMediator::ScreenFactory>>& MenuMediator::screenFactories() {
    static std::vector<std::pair<std::string, ScreenFactory>> table = {
        {AbstractMenu::MENU_DISCIPLINE, [] { return std::make_unique<EmptyMenu>(1); }},
        {AbstractMenu::MENU_LEVEL, [] { return std::make_unique<EmptyMenu>(2); }},
        {AbstractMenu::MENU_SKILL, [] { return std::make_unique<EmptyMenu>(3, true, true); }},
        {AbstractMenu::MENU_MODULE, [] { return std::make_unique<EmptyMenu>(4); }},
        {AbstractMenu::MENU_CONTENT, [] { return std::make_unique<EmptyMenu>(5, false, true); }},
    };
    return table;
}

MenuMediator::MenuMediator() {
    if (!_instance) {
        _instance = this;
        setMenuLink(this);
    }
}

MenuMediator::~MenuMediator() {
    if (_instance == this) {
        _instance = nullptr;
        if (menuLink() == this) setMenuLink(nullptr);
    }
}

void MenuMediator::install(platform::ioc::Container& c) {
    c.addBean(std::make_shared<MenuMediator>());
    c.registerViewClass<Menu>();
    c.onViewAdded<MenuMediator, Menu>(&MenuMediator::viewAdded);
    c.onViewRemoved<MenuMediator, Menu>(&MenuMediator::viewRemoved);
}

void MenuMediator::inject(platform::ioc::Container& c) {
    AbstractMediator::inject(c);
    container_ = &c;
    if (auto found = c.find<brevio::utils::LocaleManager>()) locale = found.get();
    auto on = [&](const std::string& type, std::function<void()> fn) {
        c.mapHandler(this, type, [fn = std::move(fn)](platform::events::Event&) { fn(); });
    };
    on(MenuEvent::ACTIVATE, [this] { activate(); });
    on(MenuEvent::HIDE, [this] { hideMenu(); });
    on(MenuEvent::SHOW, [this] { showMenu(); });
    on(MenuEvent::LOCK, [this] { lock(); });
    on(MenuEvent::UNLOCK, [this] { unlock(); });
    on(MenuEvent::REMOVE_TIMEOUT, [this] { removeTimeoutHandler(); });
    on(MenuEvent::INVALID_SESSION, [this] { onInvalidSession(); });
    c.mapHandler(this, MenuEvent::SET_USERNAME_VISIBILITY, [this](platform::events::Event& e) {
        const bool* visible = std::any_cast<bool>(&e.data);
        showUsername(visible && *visible);
    });
}

// ---- View wiring --------------------------------------------------------------------------------

void MenuMediator::viewAdded(Menu& menu) {
    view_ = &menu;
    menu.setVisible(false);
    if (menu.isInitialized()) {
        platform::events::Event e(ControlEvents::INITIALIZE);
        initialize(e);
        return;
    }
    eventMap.addMap(menu, ControlEvents::INITIALIZE, "MenuMediator.initialize",
                    [this](platform::events::Event& e) { initialize(e); });
}

void MenuMediator::viewRemoved(Menu&) {
    eventMap.removeAllMappedEvents();
    viewSubs_.clear();
    navChangeSub_ = {};
    navCompleteSub_ = {};
    view_ = nullptr;
    current_ = nullptr;
}

AbstractMenu* MenuMediator::getCurrent() const { return current_.get(); }

void MenuMediator::initialize(platform::events::Event&) {
    configureControls();
    addListeners();
    SQLiteInitializer();
}

void MenuMediator::configureControls() {
    auto* menu = view_.get();
    for (const auto& [id, factory] : screenFactories()) {
        platform::controls::ScreenNavigatorItem item;
        item.factory = [factory = factory] { return std::unique_ptr<platform::display::DisplayObject>(factory()); };
        menu->navigator->addScreen(id, std::move(item));
    }
    // Slots 5, 1, 3, 4, 0; slot 2 is never used. The callbacks lead back along the path (the
    // navigation steps install them; until then a tap does nothing).
    auto slots = std::make_shared<std::map<int, model::NavigationBarDataPtr>>();
    const std::pair<int, std::pair<const char*, const char*>> table[] = {
        {5, {"lbl_module", "Módulo"}}, {1, {"lbl_axis", "Eixos"}}, {3, {"lbl_skills", "Habilidades"}},
        {4, {"lbl_modules", "Módulos"}}, {0, {"lbl_disciplines", "Áreas"}}};
    for (const auto& [slot, label] : table)
        (*slots)[slot] = std::make_shared<model::NavigationBarData>(text(label.first, label.second), std::function<void()>{});
    model->navigationData = slots;
    menu->errorCallbackHandler = [this] { onViewErrorCallbackHandler(); };
}

void MenuMediator::addListeners() {
    auto* menu = view_.get();
    viewSubs_.clear();
    viewSubs_.push_back(menu->on(AppEvent::ACTIVATE_TRANSITION_INIT, [this](platform::events::Event&) { lock(); }));
    viewSubs_.push_back(menu->on(AppEvent::DEACTIVATE_TRANSITION_INIT, [this](platform::events::Event&) { lock(); }));
    if (auto* bar = menu->interaction)
        viewSubs_.push_back(bar->btnQuit->on(ControlEvents::TRIGGERED, [this](platform::events::Event&) { onQuitTriggered(); }));
}

std::string MenuMediator::text(const std::string& key, const std::string& fallback) const {
    if (!locale) return fallback;
    auto value = locale->getString("locale", key);
    return value.empty() ? fallback : value;
}

// ---- Stores -------------------------------------------------------------------------------------

void MenuMediator::SQLiteInitializer() {
    const settings::StoreKey key = storeKey();
    settings::registerNavigationAliases();
    try {
        createSQLiteFiles(key);
        return;
    } catch (const std::exception&) {
        // A file this key cannot open: start both stores afresh.
    }
    deleteStoreFiles();
    try {
        createSQLiteFiles(key);
        return;
    } catch (const std::exception&) {
        // Files from a build that used the derived key.
    }
    createSQLiteFiles(settings::StoreKeys::generateKey(keyPassword()));
}

void MenuMediator::createSQLiteFiles(const settings::StoreKey& key) {
    model->settings = nullptr;
    recoverSettings_ = nullptr;
    recoverDictionary.reset();
    model->createSettings(key, storeDirectories);
    auto store = std::make_shared<settings::RecoverSettings>(key, storeDirectories);
    store->getSettings([this](const std::optional<settings::RecoverSettings::Entries>& rows) {
        if (rows && !rows->empty()) recoverDictionary = *rows;
    });
    recoverSettings_ = std::move(store);
}

void MenuMediator::deleteStoreFiles() {
    model->settings = nullptr;  // closed before their files go
    recoverSettings_ = nullptr;
    std::error_code ignored;
    for (auto name : {settings::Settings::FILE_NAME, settings::RecoverSettings::FILE_NAME}) {
        auto path = storeDirectories.storage / std::string(name);
        if (std::filesystem::exists(path, ignored)) std::filesystem::remove(path, ignored);
    }
}

void MenuMediator::cleanRecoverData() {
    if (!model->loginUser) return;
    if (recoverSettings_) recoverSettings_->deleteState(*model->loginUser);
    if (recoverDictionary) {
        recoverDictionary->erase(*model->loginUser);
        if (recoverDictionary->empty()) recoverDictionary.reset();
    }
}

void MenuMediator::forgetNavigation() {
    disciplineNavigation.reset();
    axisNavigation.reset();
    levelNavigation.reset();
    skillNavigation.reset();
    moduleNavigation.reset();
}

// ---- Activation (the session entering the menu) ------------------------------------------------

void MenuMediator::activate() {
    auto* menu = view_.get();
    if (!menu) return;
    // Only the entering login's own saved path counts; nothing of an earlier login survives.
    forgetNavigation();
    if (recoverDictionary && model->loginUser) {
        if (auto it = recoverDictionary->find(*model->loginUser); it != recoverDictionary->end()) {
            disciplineNavigation = it->second.disciplineNavigation;
            axisNavigation = it->second.axisNavigation;
            levelNavigation = it->second.levelNavigation;
            skillNavigation = it->second.skillNavigation;
            moduleNavigation = it->second.moduleNavigation;
        }
    }
    isBackNavigation = false;
    quitting_ = false;
    mapNavigatorListeners();
    menu->setVisible(true);
    showDisciplineStep();
    menu->activate();
}

void MenuMediator::showDisciplineStep() {
    auto* menu = view_.get();
    menuProperties.erase(AbstractMenu::MENU_LEVEL);
    menu->setCurrentState(Menu::STATE_DISCIPLINE);
    int score = 0;
    std::shared_ptr<platform::controls::ListCollection> items;
    if (model->loginDisciplines) {
        auto array = std::make_shared<platform::controls::Array>();
        for (const auto& d : *model->loginDisciplines) array->push_back(std::any(d));
        items = std::make_shared<platform::controls::ListCollection>(array);
    }
    if (model->loginData) menu->setUsername(model->loginUser.value_or(std::string()));
    menu->setScore(score);
    auto* shown = dynamic_cast<AbstractMenu*>(menu->navigator->showScreen(AbstractMenu::MENU_DISCIPLINE));
    if (shown) shown->setDataProvider(items ? items : std::make_shared<platform::controls::ListCollection>());
}

void MenuMediator::mapNavigatorListeners() {
    auto* navigator = view_->navigator;
    navChangeSub_ = navigator->on(ControlEvents::CHANGE, [this](platform::events::Event&) {
        if (quitting_) {
            if (!view_ || !view_->navigator->activeScreen()) onQuitTransition();
            return;
        }
        onMenuTransitionStart();
    });
    navCompleteSub_ = navigator->on(ControlEvents::TRANSITION_COMPLETE, [this](platform::events::Event&) {
        if (quitting_) onQuitTransition();
        else onMenuTransitionComplete();
    });
}

void MenuMediator::onMenuTransitionStart() {
    auto* menu = view_.get();
    if (!menu || !menu->navigator->activeScreen()) return;
    lock();
    if (!isBackNavigation && (menu->navigator->activeScreenID() == AbstractMenu::MENU_DISCIPLINE || recoverMode)) {
        recoverMode = false;
        removeBusy();
        if (menu->interaction) menu->interaction->showQuitButton();
        auto* bus = dispatcher;
        auto ready = [bus] {
            if (bus) bus->dispatchEvent(AppEvent(AppEvent::MENU_READY));
        };
        if (auto* s = stage()) menuReady_ = s->juggler().delayCall(ready, kMenuReadyDelaySeconds);
        else ready();
    }
    isBackNavigation = false;
    menu->refreshStateBefore();
}

void MenuMediator::onMenuTransitionComplete() {
    auto* menu = view_.get();
    if (!menu) return;
    unlock();
    auto* active = dynamic_cast<AbstractMenu*>(menu->navigator->activeScreen());
    if (!active)
        throw control::error::MenuError("[MenuMediator.onMenuTransitionComplete] Menu inválido, não foi possível concluir a transição.",
                                        control::error::ErrorCodes::REFERENCE);
    current_ = active;
    active->activate();
    if (menu->navigator->activeScreenID() == AbstractMenu::MENU_DISCIPLINE) cleanRecoverData();
    menu->refreshStateAfter();
}

// ---- View-level handlers ------------------------------------------------------------------------

void MenuMediator::lock() {
    AbstractMediator::lock();
    if (auto* menu = view_.get()) menu->setTouchable(false);
}

void MenuMediator::unlock() {
    if (auto* menu = view_.get()) menu->setTouchable(true);
}

void MenuMediator::hideMenu() {
    if (auto* menu = view_.get()) menu->setVisible(false);
}

void MenuMediator::showMenu() {
    if (auto* menu = view_.get()) menu->setVisible(true);
    unlock();
}

void MenuMediator::removeTimeoutHandler() {
    removeTimeout();
    removeBusy();
    unlock();
}

void MenuMediator::showUsername(bool visible) {
    if (auto* menu = view_.get(); menu && menu->interaction) menu->interaction->setUserBoxVisible(visible);
}

void MenuMediator::unblockAndUnlock() {
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    removeBusy();
    unlock();
}

void MenuMediator::onViewErrorCallbackHandler() {
    unlock();
    throw VDLError("[MenuMediator.onViewErrorCallbackHandler]", control::error::ErrorCodes::TYPE_UNDEFINED, {}, false);
}

// ---- Request faults -----------------------------------------------------------------------------

// Decision table (after the overlay is gone):
//   NEEDED_LOGOUT set                      -> ServerError, its alert ends the session
//   code 004.1 / 004.2 / 004.3             -> nothing (the command sets NEEDED_LOGOUT after this)
//   any other code, contents screen        -> ServerError with unblockAndUnlock (and the block set)
//   any other code, other screens          -> plain ServerError
void MenuMediator::onContentFault(const business::service::ServiceFault& fault) {
    removeBusy([this, fault] {
        unlock();
        const std::string code = faultCode(fault);
        if (mustRecoverNavigationBar) mustRecoverNavigationBar = false;  // the rebuild itself comes with the resume
        if (Constants::NEEDED_LOGOUT) throw ServerError(fault, [this] { onErrorInvalidSessionPopupClosed(); });
        if (isSessionEndCode(code)) return;
        auto* menu = view_.get();
        if (menu && menu->navigator->activeScreenID() == AbstractMenu::MENU_CONTENT) {
            Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
            throw ServerError(fault, [this] { unblockAndUnlock(); });
        }
        throw ServerError(fault);
    });
}

void MenuMediator::onContentOpenFault(const business::service::ServiceFault& fault) {
    removeBusy([this, fault] {
        unlock();
        if (fault.faultDetail && fault.faultDetail->rfind("004", 0) == 0)
            throw ServerError(fault, [this] { onErrorInvalidSessionPopupClosed(); });
        throw ServerError(fault);
    });
}

// ---- Session end --------------------------------------------------------------------------------

void MenuMediator::onErrorInvalidSessionPopupClosed() {
    if (dispatcher) dispatcher->dispatchEvent(MenuEvent(MenuEvent::INVALID_SESSION));
}

void MenuMediator::onQuitTriggered() {
    if (!view_ || !dispatcher) return;
    dispatcher->dispatchEvent(ConfirmEvent(ConfirmEvent::CONFIRM_EXIT_EVENT, [this] { onQuitConfirm(); }));
}

void MenuMediator::onQuitConfirm() {
    model->stayConnected = false;
    if (model->settings) model->settings->saveStayConnected(false);
    cleanRecoverData();
    if (auto* screen = current_.get(); screen && screen->lblVersion()) screen->lblVersion()->setVisible(false);
    quitting_ = true;
    model->logout();
    forgetNavigation();
    if (tracker) tracker->trackEvent(tracker::TrackEventVO("login", "logout").withValue(1));
    if (dispatcher) {
        dispatcher->dispatchEvent(LoginEvent(LoginEvent::LOGOUT_EVENT));
        if (LOGIN_VIEW_CLASS) dispatcher->dispatchEvent(AppEvent(AppEvent::ADDVIEW, false, std::any(*LOGIN_VIEW_CLASS)));
    }
    if (auto* menu = view_.get()) {
        menu->deactivate();
        menu->navigator->clearScreen();
    }
    menuProperties.clear();
}

void MenuMediator::onQuitTransition() {
    if (auto* menu = view_.get()) menu->setVisible(false);
    navChangeSub_ = {};
    navCompleteSub_ = {};
    current_ = nullptr;
    quitting_ = false;
}

void MenuMediator::onInvalidSession() {
    Constants::NEEDED_LOGOUT = false;
    if (current_) onQuitConfirm();
}

}  // namespace vindel::mediator
