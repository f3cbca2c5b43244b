#pragma once
// The menu mediator: the single bean that drives the menu view. This file holds its set-up (the
// screens, the breadcrumb slots, the bar's listeners), the opening of the two encrypted stores with
// their key chain, the view-level handlers, the common request-fault handlers and the end of a
// session (quit with confirmation, logout, invalid session).
//
// Store key chain, when the view initialises: the configured 16-byte key; on any failure both store
// files are deleted and the same key is tried again (the remembered login and the menu positions
// are lost together, deliberately: one cannot be trusted without the other); on a second failure
// the key derived from the configured password. A third failure reaches the loop's boundary.
//
// Per-login state never outlives its login: logout forgets the navigation objects of the path, and
// activation reads only the row of the login that is entering.
//
// Install it with install(container) (the shape of ObjectProvider::MENU_MEDIATOR_FACTORY): the bean,
// the Menu view class and the view hooks.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mediator/AbstractMediator.h"
#include "app/mediator/ViewManager.h"
#include "app/settings/RecoverSettings.h"
#include "app/settings/StoreFiles.h"
#include "app/settings/StoreKeys.h"
#include "platform/display/Geometry.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service { struct ServiceFault; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::view::menus { class AbstractMenu; class Menu; }

namespace vindel::mediator {

class MenuMediator : public AbstractMediator, public MenuLink {
public:
    static constexpr int DISCIPLINE = 0, AXIS = 1, LEVELS = 2, SKILL = 3, MODULE = 4, CONTENT = 5;
    static constexpr double buttonWidth = 192.8;
    static constexpr double gap = 10;
    static constexpr int maxCardsOnScreen = 5;

    static inline platform::display::Point HELPER_POINT;  // zoom anchor of the next opening

    // The screens by id, in registration order. Entries whose screen class is not installed make an
    // EmptyMenu of the same depth; the screens' own issues replace them.
    using ScreenFactory = std::function<std::unique_ptr<view::menus::AbstractMenu>()>;
    static std::vector<std::pair<std::string, ScreenFactory>>& screenFactories();
    // The login view class sent with "add_view" at logout (set by the login's wiring).
    static inline std::optional<ViewClass> LOGIN_VIEW_CLASS;

    MenuMediator();
    ~MenuMediator() override;

    static void install(platform::ioc::Container& container);
    static MenuMediator* getInstance() { return _instance; }
    static bool inRecoverMode() { return _instance && _instance->recoverMode; }

    void inject(platform::ioc::Container& container) override;

    // ---- View hooks -------------------------------------------------------------------------
    void viewAdded(view::menus::Menu& menu);
    void viewRemoved(view::menus::Menu& menu);
    view::menus::Menu* view() const { return view_.get(); }
    view::menus::AbstractMenu* getCurrent() const;

    // ---- What other classes call ------------------------------------------------------------
    settings::RecoverSettings* recoverSettings() override { return recoverSettings_.get(); }
    void setMustRecoverNavigationBar(bool value) override { mustRecoverNavigationBar = value; }
    void unblockAndUnlock();
    void onErrorInvalidSessionPopupClosed();
    void toMenuModule() {}

    // The fault callbacks of the menu's requests (see the .cpp for the decision table).
    void onContentFault(const business::service::ServiceFault& fault);
    void onContentOpenFault(const business::service::ServiceFault& fault);
    // The error callback handed to the view and to app and content openings.
    void onViewErrorCallbackHandler();

    // ---- Session end ------------------------------------------------------------------------
    void onQuitTriggered();
    void onQuitConfirm();
    void onInvalidSession();

    // ---- Store opening (public for the wiring and tests) ------------------------------------
    settings::StoreDirectories storeDirectories = settings::StoreDirectories::runtime();
    std::function<settings::StoreKey()> storeKey = [] { return settings::StoreKeys::storeKey(); };
    std::function<std::string()> keyPassword = [] { return settings::StoreKeys::keyPassword(); };
    void SQLiteInitializer();

    // ---- State ------------------------------------------------------------------------------
    bool recoverMode = false;
    bool mustRecoverNavigationBar = false;
    bool isBackNavigation = false;
    std::optional<settings::RecoverSettings::Entries> recoverDictionary;
    std::any disciplineNavigation, axisNavigation, levelNavigation, skillNavigation, moduleNavigation;
    std::map<std::string, int> menuProperties;  // screen id -> page last shown
    std::shared_ptr<std::vector<int>> indicationPages, notificationPages, reinforcementPages;
    brevio::utils::LocaleManager* locale = nullptr;

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;

private:
    void configureControls();
    void addListeners();
    void createSQLiteFiles(const settings::StoreKey& key);
    void deleteStoreFiles();
    void forgetNavigation();
    void cleanRecoverData();
    std::string text(const std::string& key, const std::string& fallback) const;

    void activate();
    void showDisciplineStep();
    void mapNavigatorListeners();
    void onMenuTransitionStart();
    void onMenuTransitionComplete();
    void onQuitTransition();

    void hideMenu();
    void showMenu();
    void removeTimeoutHandler();
    void showUsername(bool visible);

    static inline MenuMediator* _instance = nullptr;

    platform::ioc::Container* container_ = nullptr;
    platform::events::WeakRef<view::menus::Menu> view_;
    platform::events::WeakRef<view::menus::AbstractMenu> current_;
    std::shared_ptr<settings::RecoverSettings> recoverSettings_;
    std::vector<platform::events::Subscription> viewSubs_;  // the view's and the bar's listeners
    platform::events::Subscription navChangeSub_, navCompleteSub_;
    std::shared_ptr<platform::display::DelayedCall> menuReady_;
    bool quitting_ = false;  // the navigator's change means "back to no screen"
};

}  // namespace vindel::mediator
