/*
 * Connects the menu view to the application's events and passes each request to the role that
 * carries it out, keeping for itself the locks, the overlay, failures and the session's end.
 * `install` registers one instance under three types, `inject` maps the bus events to the roles,
 * and `viewAdded` leads to `initialize`, which registers the screens, then the button listeners,
 * then the stores. `followNavigator` must run for a session before the navigator's changes reach
 * the walk. From then on `quitting_` decides whether those changes drive the walk or finish a
 * logout. Most code here tolerates a missing view, but `configureControls`, `addListeners` and
 * `mapNavigatorListeners` need one.
 */
#include "app/mediator/MenuMediator.h"

#include <chrono>

#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/base/EventPayload.h"
#include "app/error/ServiceFault.h"
#include "app/error/ErrorCodes.h"
#include "app/error/ServerError.h"
#include "app/control/command/OpenContentCommand.h"
#include "app/error/VDLError.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/TapOrigin.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/settings/Settings.h"
#include "app/tracker/Tracker.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/EmptyMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/menus/MenuDiscipline.h"
#include "app/view/menus/MenuLevel.h"
#include "app/view/menus/MenuModule.h"
#include "app/view/menus/MenuSkill.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/popups/MenuContentAchievementsPopup.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/base/Trace.h"
#include "platform/runtime/EventLoop.h"
#include "platform/controls/ControlEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/events/LifeGuard.h"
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
namespace nav = business::service::vo::navigation;
using platform::events::whileAlive;

namespace {
// Compares the whole code, so "004" or "004.10" does not match. `onContentFault` stays silent for
// a match, which makes a looser test here hide real errors from the pupil.
bool isSessionEndCode(const std::string& code) { return code == "004.1" || code == "004.2" || code == "004.3"; }

// The fault's code: the detail's text before its first "#", else the error number; "" without a detail.
std::string faultCode(const business::service::ServiceFault& fault) {
    // "004.2#expired" gives "004.2", and a detail that begins with "#" gives an empty code. A
    // detail without "#" is ignored in favour of the number, even if its text reads "004.2".
    if (!fault.faultDetail || fault.faultDetail->empty()) return {};
    const auto& detail = *fault.faultDetail;
    if (auto hash = detail.find('#'); hash != std::string::npos) return detail.substr(0, hash);
    return std::to_string(fault.errorID);
}
}  // namespace

// Gives the tap's place in stage coordinates, whichever way the sender described it. An explicit
// point wins over a button, and an origin with neither gives (0, 0).
platform::display::Point MenuMediator::tapOriginOnStage(const control::event::TapOrigin& origin) {
    // A point is given in its parent's space; an object stands where its parent puts it.
    if (origin.point) return origin.stagePoint();
    const auto* object = origin.button.get();
    if (!object) return {0, 0};
    // x and y are measured in the parent's space, so the parent does the conversion; asking the
    // object itself would count its own offset twice. A button at (10, 20) in an unscaled parent
    // placed at (100, 50) gives (110, 70). Without a parent the object's own position is returned
    // as it is.
    const platform::display::Point at{object->x(), object->y()};
    return object->parent() ? object->parent()->localToGlobal(at) : at;
}

namespace {
// A MenuEvent's `extra` as T, or null (another kind, or not a MenuEvent).
template <class T>
const T* extraAs(platform::events::Event& e) {
    auto* m = dynamic_cast<MenuEvent*>(&e);
    return m ? m->extraAs<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> extraRecord(platform::events::Event& e) {
    // The extra carries a shared pointer, so the lookup asks for that pointer type and not for T.
    // An absent extra, one of another kind and an empty pointer all come out as null, and the
    // roles that receive the result must allow for it.
    const auto* p = extraAs<std::shared_ptr<T>>(e);
    return p ? *p : nullptr;
}
}  // namespace

const std::vector<std::pair<std::string, MenuMediator::ScreenFactory>>& MenuMediator::screenFactories() {
    // Built once, on the first call, and shared afterwards. Each factory creates a new screen when
    // called, so no screen state is kept in the table. `configureControls` registers these ids
    // with the navigator, and a screen missing here cannot be shown by its id.
    static const std::vector<std::pair<std::string, ScreenFactory>> table = {
        {AbstractMenu::MENU_DISCIPLINE, [] { return std::make_unique<view::menus::MenuDiscipline>(); }},
        {AbstractMenu::MENU_LEVEL, [] { return std::make_unique<view::menus::MenuLevel>(); }},
        {AbstractMenu::MENU_SKILL, [] { return std::make_unique<view::menus::MenuSkill>(); }},
        {AbstractMenu::MENU_MODULE, [] { return std::make_unique<view::menus::MenuModule>(); }},
        {AbstractMenu::MENU_CONTENT, [] { return std::make_unique<view::menus::MenuContent>(); }},
    };
    return table;
}

// The breadcrumb's callbacks reach `walk_` when they are called, not while this constructor builds
// them. `text` answers with its fallback until `inject` has found the locale bean, so labels asked
// for earlier are the fallbacks.
MenuMediator::MenuMediator(Options options)
    : loginView_(std::move(options.loginView)),
      stores_(std::move(options.stores)),
      breadcrumb_({.toAreas = whileAlive(*this, [this] { walk_.onBackTriggered(); }),
                   .toLevels = whileAlive(*this, [this] { walk_.onBackToMenuLevel(); }),
                   .toSkills = whileAlive(*this, [this] { walk_.onBackToMenuSkill(); }),
                   .toModules = whileAlive(*this, [this] { walk_.onBackToMenuModule(); })},
                  [this](const std::string& key, const std::string& fallback) { return text(key, fallback); }) {}

MenuMediator::~MenuMediator() = default;

std::shared_ptr<MenuMediator> MenuMediator::install(platform::ioc::Container& c, Options options) {
    // The pointer returned and the three beans below are the same object, so every caller shares
    // one menu state whichever type it looks up.
    auto menu = std::make_shared<MenuMediator>(std::move(options));
    c.addBean(menu);
    // The deep link, the app host and the achievements panel reach the menu as MenuLink; a content
    // opened outside the app, and the attempts popup, re-check the evaluation here.
    c.addBean(std::shared_ptr<MenuLink>(menu));
    c.addBean(std::shared_ptr<control::command::EvaluationRecheck>(menu));
    c.registerViewClass<Menu>();
    c.onViewAdded<MenuMediator, Menu>(&MenuMediator::viewAdded);
    c.onViewRemoved<MenuMediator, Menu>(&MenuMediator::viewRemoved);
    return menu;
}

std::int64_t MenuMediator::nowMs() const {
    // `loop_` is set in `inject`, so a time read before that may count from another starting point
    // than one read after it. Do not subtract one from the other.
    if (loop_) return loop_->nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void MenuMediator::inject(platform::ioc::Container& c) {
    AbstractMediator::inject(c);
    // The three beans below are optional: a member stays unset when its bean is not found, and
    // `text` and `nowMs` have their own answer for that case. Only the bare pointer is taken, so
    // the beans have to stay alive elsewhere for as long as the menu uses them.
    if (auto found = c.find<brevio::utils::LocaleManager>()) locale_ = found.get();
    if (auto found = c.find<platform::events::EventDispatcher>("engine")) engine_ = found.get();
    if (auto found = c.find<platform::runtime::EventLoop>()) loop_ = found.get();
    // Shorthand for events whose type says everything. Handlers that need the event's data or
    // extra are mapped directly with `mapHandler`.
    auto on = [&](const std::string& type, std::function<void()> fn) {
        c.mapHandler(this, type, [fn = std::move(fn)](platform::events::Event&) { fn(); });
    };
    on(MenuEvent::ACTIVATE, [this] { walk_.activate(); });
    on(MenuEvent::HIDE, [this] { hideMenu(); });
    on(MenuEvent::SHOW, [this] { showMenu(); });
    on(MenuEvent::LOCK, [this] { lock(); });
    on(MenuEvent::UNLOCK, [this] { unlock(); });
    on(MenuEvent::REMOVE_TIMEOUT, [this] { removeTimeoutHandler(); });
    on(MenuEvent::INVALID_SESSION, [this] { onInvalidSession(); });
    c.mapHandler(this, MenuEvent::SET_USERNAME_VISIBILITY, [this](platform::events::Event& e) {
        // A missing payload, or one that is not a bool, counts as false and hides the name.
        const bool* visible = payloadAs<bool>(e.data);
        showUsername(visible && *visible);
    });
    on(MenuEvent::BACKTOMENUMODULES, [this] { walk_.onBackToMenuModule(); });
    on(MenuEvent::SHOW_MODULE, [this] { contents_.showMenuModule(); });
    on(MenuEvent::REFRESH_MODULE, [this] { contents_.refreshMenuModule(); });
    on(MenuEvent::ANIMATE_INDICATION, [] {});
    on(MenuEvent::MODULEREVIEWSELECTED, [this] { evaluation_.onMenuModuleReviewTriggered(); });
    on(MenuEvent::VERIFY_RECOVERMODE, [this] { walk_.verifyRecoverMode(); });
    on(AppEvent::EVALUATION_CLOSED, [this] { evaluation_.onEvaluationClosed(); });
    c.mapHandler(this, MenuEvent::DISCIPLINESELECTED, [this](platform::events::Event& e) {
        walk_.onMenuDisciplineItemTriggered(recordIn<nav::DisciplinaVO>(e.data));
    });
    c.mapHandler(this, MenuEvent::LEVELSELECTED, [this](platform::events::Event& e) {
        walk_.onMenuLevelItemTriggered(recordIn<nav::DisciplinaSerieEixoVO>(e.data), extraRecord<nav::DisciplinaSerieVO>(e));
    });
    c.mapHandler(this, MenuEvent::SKILLSELECTED, [this](platform::events::Event& e) {
        // The extra marks a selection made on the way back. Without it the selection counts as an
        // ordinary step forward.
        const bool* back = extraAs<bool>(e);
        walk_.onMenuSkillItemTriggered(recordIn<nav::HabilidadeVO>(e.data), back && *back);
    });
    c.mapHandler(this, MenuEvent::MODULESELECTED, [this](platform::events::Event& e) {
        contents_.onMenuModuleItemTriggered(recordIn<nav::ModuloVO>(e.data));
    });
    c.mapHandler(this, MenuEvent::CONTENTSELECTED, [this](platform::events::Event& e) {
        // Every sender gives the tap's origin; without one the zoom starts at (0, 0).
        const auto* origin = extraAs<control::event::TapOrigin>(e);
        contents_.onMenuContentItemTriggered(recordIn<nav::ConteudoVO>(e.data),
                                   origin ? std::optional(tapOriginOnStage(*origin)) : std::nullopt);
    });
    c.mapHandler(this, MenuEvent::CONTENT_EVALUATION_START, [this](platform::events::Event& e) {
        // The extra is itself a MenuEvent, the prepared one, and that is what the role receives
        // instead of the event being handled. It is null when the sender attached none.
        evaluation_.onMenuContentEvaluationStartTriggered(extraRecord<MenuEvent>(e));
    });
    c.mapHandler(this, MenuEvent::APPSELECTED, [this](platform::events::Event& e) {
        auto* renderer = payloadAs<platform::display::DisplayObject*>(e.data);
        // Both the payload and the pointer inside it are tested, because the role takes a
        // reference and has no way to see a null.
        if (renderer && *renderer) apps_.onMenuAppItemTriggered(**renderer);
    });
    c.mapHandler(this, MenuEvent::MODULEPROFICIENCYCHARTREQUEST, [this](platform::events::Event& e) {
        // data: the callout (a display object that offers the charts), extra: the module.
        ProficiencyChartCallout* callout = nullptr;
        // An object that does not offer the charts leaves the callout null, and the request still
        // goes on with its module.
        if (auto* object = payloadAs<platform::display::DisplayObject*>(e.data); object && *object)
            callout = dynamic_cast<ProficiencyChartCallout*>(*object);
        onMenuModuleProficiencyChartRequest(callout, extraRecord<nav::ModuloVO>(e));
    });
    c.mapHandler(this, MenuEvent::SHOW_ACHIEVEMENT, [this](platform::events::Event& e) {
        if (auto* button = payloadAs<platform::display::DisplayObject*>(e.data); button && *button)
            apps_.onAchievementTriggered(**button);
    });
    // The notification buttons follow Model.notifications, checked once a frame.
    c.bind(this, [m = model] { return m->notifications; },
           [this](std::shared_ptr<nav::IndicationResponseVO> value) { apps_.currentUser(std::move(value)); });
}

// ---- View wiring --------------------------------------------------------------------------------

void MenuMediator::viewAdded(Menu& menu) {
    // The menu starts hidden and appears when `showMenu` runs.
    view_ = &menu;
    menu.setVisible(false);
    // A view that is already initialized is set up at once, with an event made by hand because
    // `initialize` expects one. Otherwise the setup waits for the view's own event.
    if (menu.isInitialized()) {
        platform::events::Event e(ControlEvents::INITIALIZE);
        initialize(e);
        return;
    }
    eventMap.addMap(menu, ControlEvents::INITIALIZE, "MenuMediator.initialize",
                    [this](platform::events::Event& e) { initialize(e); });
}

void MenuMediator::viewRemoved(Menu&) {
    // Everything that points into the view is let go before `view_` is cleared: mapped events,
    // button and navigator subscriptions, breadcrumb and paging. The walk's current screen is
    // forgotten too, as it belonged to this view's navigator.
    eventMap.removeAllMappedEvents();
    viewSubs_.clear();
    navChangeSub_ = {};
    navStartSub_ = {};
    navCompleteSub_ = {};
    breadcrumb_.detach();
    paging_.detach();
    view_ = nullptr;
    walk_.forgetCurrent();
}

void MenuMediator::initialize(platform::events::Event&) {
    configureControls();
    addListeners();
    openStores();
}

void MenuMediator::configureControls() {
    auto* menu = view_.get();
    for (const auto& [id, factory] : screenFactories()) {
        platform::controls::ScreenNavigatorItem item;
        // The inner capture copies the factory, so the navigator's item does not depend on the
        // loop variable. The lambda also turns each concrete screen pointer into the display
        // object type that the navigator takes.
        item.factory = [factory = factory] { return std::unique_ptr<platform::display::DisplayObject>(factory()); };
        menu->navigator->addScreen(id, std::move(item));
    }
    breadcrumb_.attach(*menu, model);
    paging_.attach(*menu);
    menu->errorCallbackHandler = whileAlive(*this, [this] { onViewErrorCallbackHandler(); });
    menu->installTransitionManager(dispatcher);
    // The list belongs to the apps role and not to the view, so one built earlier is handed to a
    // newly added view here.
    if (apps_.bar().list()) menu->setAppsDataProvider(apps_.bar().list());
}

void MenuMediator::addListeners() {
    auto* menu = view_.get();
    // Emptied first so that a second call replaces the listeners. Otherwise one tap on Next would
    // turn two pages.
    viewSubs_.clear();
    viewSubs_.push_back(menu->on(AppEvent::ACTIVATE_TRANSITION_INIT, [this](platform::events::Event&) { lock(); }));
    viewSubs_.push_back(menu->on(AppEvent::DEACTIVATE_TRANSITION_INIT, [this](platform::events::Event&) { lock(); }));
    if (auto* bar = menu->interaction) {
        auto tap = [this](platform::controls::Button* button, std::function<void()> fn) {
            // A bar may lack some of these buttons, and those are skipped. The subscription is
            // stored because the listener lasts only as long as it does.
            if (button)
                viewSubs_.push_back(button->on(ControlEvents::TRIGGERED, [fn = std::move(fn)](platform::events::Event&) { fn(); }));
        };
        tap(bar->btnQuit, [this] { onQuitTriggered(); });
        tap(bar->btnNext, [this] { paging_.next(); });
        tap(bar->btnNextIndicator, [this] { paging_.next(); });
        tap(bar->btnPrevious, [this] { paging_.previous(); });
        tap(bar->btnPreviousIndicator, [this] { paging_.previous(); });
        tap(bar->btnNotification, [this] { apps_.onNotificationTriggered(); });
    }
}

std::string MenuMediator::text(const std::string& key, const std::string& fallback) const {
    if (!locale_) return fallback;
    // An empty translation counts as missing, so the pupil sees the fallback and not a blank
    // label.
    auto value = locale_->getString("locale", key);
    return value.empty() ? fallback : value;
}

// ---- Stores -------------------------------------------------------------------------------------

void MenuMediator::openStores() { stores_.open(*model); }

void MenuMediator::cleanRecoverData() {
    if (model->loginUser) stores_.forgetSavedPath(*model->loginUser);
}

double MenuMediator::outsideAppWaitSeconds() const {
    // Looked up at each call, so a bean added later is used from the next tap on. Without a
    // container or a bean, the default of `OutsideAppWait` applies.
    const auto bound = container() ? container()->find<OutsideAppWait>() : nullptr;
    return bound ? bound->seconds : OutsideAppWait{}.seconds;
}

// ---- Navigator listeners ---------------------------------------------------------------------

void MenuMediator::followNavigator() {
    // Cleared before the listeners are mapped. If the flag stayed set from an earlier logout, the
    // new session's first completed transition would go to `onQuitTransition` and hide the menu.
    quitting_ = false;
    mapNavigatorListeners();
}

void MenuMediator::mapNavigatorListeners() {
    auto* navigator = view_->navigator;
    // Clearing the screen sends only "change"; a new screen sends "change", then "transitionStart".
    navChangeSub_ = navigator->on(ControlEvents::CHANGE, [this](platform::events::Event&) {
        // During a logout, a change that leaves no active screen means the clearing is done. A
        // change that still has a screen is left to the completion listener below.
        if (quitting_ && (!view_ || !view_->navigator->activeScreen())) onQuitTransition();
    });
    navStartSub_ = navigator->on(ControlEvents::TRANSITION_START, [this](platform::events::Event&) {
        if (!quitting_) walk_.onMenuTransitionStart();
    });
    navCompleteSub_ = navigator->on(ControlEvents::TRANSITION_COMPLETE, [this](platform::events::Event&) {
        if (quitting_) onQuitTransition();
        else walk_.onMenuTransitionComplete();
    });
}

std::string MenuMediator::activeScreenId() const {
    auto* menu = view_.get();
    return menu ? menu->navigator->activeScreenID() : std::string();
}

AbstractMenu* MenuMediator::activeMenu() const {
    auto* menu = view_.get();
    // Null means no view, no screen, or a screen that is not a menu. `onContentFault` relies on
    // this to notice that a resumed path has put nothing on display.
    return menu ? dynamic_cast<AbstractMenu*>(menu->navigator->activeScreen()) : nullptr;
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
    if (auto* menu = view_.get()) {
        menu->setVisible(false);
        menu->refreshAppsBar();
    }
}

void MenuMediator::showMenu() {
    if (auto* menu = view_.get()) {
        menu->setVisible(true);
        menu->refreshAppsBar();
    }
    // Showing the menu also makes it touchable again, whatever lock was left on it while it was
    // hidden.
    unlock();
}

void MenuMediator::removeTimeoutHandler() {
    // The timer goes first, so it cannot fire against a menu that has just been freed.
    removeTimeout();
    removeBusy();
    unlock();
}

void MenuMediator::showUsername(bool visible) {
    if (auto* menu = view_.get(); menu && menu->interaction) menu->interaction->setUserBoxVisible(visible);
}

bool MenuMediator::showsContents() const {
    return dynamic_cast<view::menus::MenuContent*>(getCurrent()) != nullptr;
}

void MenuMediator::unblockAndUnlock() {
    // Lifts the block that `onContentFault` sets on the contents screen, and runs when that alert
    // ends.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;
    removeBusy();
    unlock();
}

void MenuMediator::onViewErrorCallbackHandler() {
    if (model) model->showAchievementPopup = false;  // the app asked for did not open
    // Has to come before the throw, which leaves the function; otherwise the menu would stay
    // untouchable behind the alert. No call to this handler returns normally, so a caller must not
    // put needed work after it.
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
    path_.setBack(false);  // the failed step changes no screen
    // The fault is captured by copy because this handler may run after the call has returned. The
    // errors below are thrown from the handler, so the caller of `onContentFault` should not count
    // on catching them.
    removeBusy(whileAlive(*this, [this, fault] {
        unlock();
        const std::string code = faultCode(fault);
        // The two recoveries come before every throw and return below, which would otherwise skip
        // them and leave the bar, or an empty navigator, as the failed step left it.
        if (path_.mustRecoverBar()) walk_.recoverNavigationBar();
        if (path_.resuming() && !activeMenu()) walk_.recoverFallback();
        // Tested before the code, so with the flag set even a "004.1" fault shows the alert. With
        // the flag clear, the same fault returns silently at the next line.
        if (Constants::NEEDED_LOGOUT) throw ServerError(fault, whileAlive(*this, [this] { onErrorInvalidSessionPopupClosed(); }));
        if (isSessionEndCode(code)) return;
        auto* menu = view_.get();
        if (menu && menu->navigator->activeScreenID() == AbstractMenu::MENU_CONTENT) {
            // Set before the throw and lifted only through the callback given to the error.
            // Dropping that callback would leave the block in place after the alert.
            Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
            throw ServerError(fault, whileAlive(*this, [this] { unblockAndUnlock(); }));
        }
        throw ServerError(fault);
    }));
}

void MenuMediator::onContentOpenFault(const business::service::ServiceFault& fault) {
    model->clearPendingLaunch();  // the content, an evaluation maybe, does not open
    removeBusy(whileAlive(*this, [this, fault] {
        unlock();
        // Looks at the start of the raw detail, not at `faultCode`, so "004.2#x" and a plain "004"
        // both lead to the alert that ends the session. Any other detail, or none, gives the plain
        // error.
        if (fault.faultDetail && fault.faultDetail->rfind("004", 0) == 0)
            throw ServerError(fault, whileAlive(*this, [this] { onErrorInvalidSessionPopupClosed(); }));
        throw ServerError(fault);
    }));
}

// ---- Session end --------------------------------------------------------------------------------

void MenuMediator::onErrorInvalidSessionPopupClosed() {
    // The end goes through the bus and comes back to `onInvalidSession`, which `inject` mapped, so
    // an alert and any other sender of this event end the session the same way.
    if (dispatcher) dispatcher->dispatchEvent(MenuEvent(MenuEvent::INVALID_SESSION));
}

void MenuMediator::onQuitTriggered() {
    if (!view_ || !dispatcher) return;
    // Nothing is ended here. The logout runs from the callback that travels with the event, so a
    // pupil who declines keeps the session as it was.
    dispatcher->dispatchEvent(ConfirmEvent(ConfirmEvent::CONFIRM_EXIT_EVENT, whileAlive(*this, [this] { onQuitConfirm(); })));
}

void MenuMediator::onQuitConfirm() {
    model->stayConnected = false;
    if (model->settings) model->settings->saveStayConnected(false);
    // Needs the logged-in user to find the saved path, so it has to stay ahead of `logout`.
    cleanRecoverData();
    if (auto* screen = walk_.current(); screen && screen->lblVersion()) screen->lblVersion()->setVisible(false);
    // Must be set before `clearScreen` below, whose change event is what brings
    // `onQuitTransition`. Set later, that change would pass unnoticed and the menu would stay
    // visible.
    quitting_ = true;
    model->logout();
    path_.forget();
    if (tracker) tracker->trackEvent(tracker::TrackEventVO("login", "logout").withValue(1));
    if (dispatcher) {
        dispatcher->dispatchEvent(LoginEvent(LoginEvent::LOGOUT_EVENT));
        // The login view is requested only if the options supplied one; the logout event is sent
        // either way.
        if (loginView_) dispatcher->dispatchEvent(AppEvent(AppEvent::ADDVIEW, false, *loginView_));
    }
    if (auto* menu = view_.get()) {
        menu->deactivate();
        menu->navigator->clearScreen();
    }
    breadcrumb_.clear();  // the bar shows this pupil's path
    path_.forgetPages();
    apps_.bar().forget();  // the next session builds its own
    paging_.stop();
    evaluation_.forgetReactivation();
}

void MenuMediator::onQuitTransition() {
    // Hiding waits until the screen is gone. The navigator subscriptions are dropped as well, so
    // the next session gets its transitions only after `followNavigator` maps them again.
    if (auto* menu = view_.get()) menu->setVisible(false);
    navChangeSub_ = {};
    navStartSub_ = {};
    navCompleteSub_ = {};
    walk_.forgetCurrent();
    quitting_ = false;
}

void MenuMediator::onInvalidSession() {
    // Reset even when there is nothing to quit, since a flag left set would turn the next ordinary
    // fault into an alert that ends the session.
    Constants::NEEDED_LOGOUT = false;
    // Without a current screen there is no menu session to close. `onQuitTransition` forgets that
    // screen, so an event repeated after the logout does not run it a second time.
    if (walk_.current()) onQuitConfirm();
}

}  // namespace vindel::mediator
