#pragma once
// The menu mediator: the single bean that drives the menu view. This file holds its set-up (the
// screens, the breadcrumb slots, the bar's listeners), the opening of the two encrypted stores with
// their key chain, the view-level handlers, the common request-fault handlers and the end of a
// session (quit with confirmation, logout, invalid session).
//
// Store key chain, when the view initialises: both stores open with the configured 16-byte key,
// each on its own. A file that cannot be read costs only itself: its readable rows are salvaged into
// a new file with the same key, and when none can be kept it is deleted and made anew; the other
// store keeps its rows. Only when the key cannot make even a new file (tried on a probe file, so the
// old file stays for the next key) are both stores opened again with the key derived from the
// configured password. A failure with that key too is not caught here.
//
// Per-login state never outlives its login: logout forgets the navigation objects of the path, and
// activation reads only the row of the login that is entering.
//
// Install it with install(container): the bean, the Menu view class and the view hooks.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control/command/EvaluationRecheck.h"
#include "app/mediator/AbstractMediator.h"
#include "app/view/panels/ProficiencyChartCallout.h"
#include "app/mediator/ViewManager.h"
#include "app/settings/RecoverSettings.h"
#include "app/settings/StoreFiles.h"
#include "app/settings/StoreKeys.h"
#include "platform/controls/ListCollection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::service { struct ServiceFault; struct ServiceResponder; }
namespace vindel::business::service::vo::navigation {
class DisciplinaVO;
class DisciplinaSerieVO;
class DisciplinaSerieEixoVO;
class HabilidadeVO;
class ModuloVO;
class ConteudoVO;
struct NavigationVO;
class IndicationResponseVO;
struct HabilidadeModuloVO;
class NavigationResponseContentVO;
}  // namespace vindel::business::service::vo::navigation
namespace vindel::business::service::vo::apps::achievements { class ModuleAchievementResponseVO; }
namespace vindel::control::event { class MenuEvent; class OpenContentEvent; struct TapOrigin; }
namespace vindel::platform::display { class DisplayObject; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::view::menus { class AbstractMenu; class Menu; }
namespace vindel::view::apps { class AbstractApp; }

namespace vindel::mediator {

class MenuMediator : public AbstractMediator, public MenuLink, public control::command::EvaluationRecheck {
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
    void checkEvaluation() override;
    void addActiveEvent() override;
    void outsideEvaluationEnded() override;
    void onKhanPopupClosed();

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
    // Opens both stores with the store key (the derived key when no store can be made with it); a
    // store file that cannot be read is traced once and repaired on its own (see openRepairing).
    void SQLiteInitializer();

    // ---- State ------------------------------------------------------------------------------
    bool recoverMode = false;
    bool mustRecoverNavigationBar = false;
    bool isBackNavigation = false;
    std::optional<settings::RecoverSettings::Entries> recoverDictionary;
    std::shared_ptr<business::service::vo::navigation::NavigationVO> disciplineNavigation, axisNavigation, levelNavigation,
        skillNavigation, moduleNavigation;
    std::map<std::string, int> menuProperties;  // screen id -> page last shown (scrollIndex)
    std::shared_ptr<std::vector<int>> indicationPages, notificationPages, reinforcementPages;
    brevio::utils::LocaleManager* locale = nullptr;

    // ---- Navigation (the tree walk and its back paths) -------------------------------------
    void onMenuDisciplineItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void onMenuLevelItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaSerieEixoVO> axis,
                                  std::shared_ptr<business::service::vo::navigation::DisciplinaSerieVO> level);
    void onMenuSkillItemTriggered(std::shared_ptr<business::service::vo::navigation::HabilidadeVO> skill, bool back);
    void onBackTriggered();
    void onBackToMenuLevel();
    void onBackToMenuSkill();
    void onBackToMenuModule();
    void onBackToMenuModuleFromMenuContent() { onBackToMenuModule(); }
    void onNextTriggered();
    void onPreviousTriggered();
    // Modules per row of the skill screen for a list of that inner width.
    static int modulesPerRow(double width);
    // The contents screen's scroll position for these cards.
    static double contentScrollPosition(const std::vector<std::shared_ptr<business::service::vo::navigation::ConteudoVO>>& cards);
    void refreshIndicationPages();

    // ---- Module and contents ----------------------------------------------------------------
    void onMenuModuleItemTriggered(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void showMenuModule();
    void refreshMenuModule();
    // origin: the tap's origin on the stage (the zoom anchor); none: (0, 0).
    void onMenuContentItemTriggered(std::shared_ptr<business::service::vo::navigation::ConteudoVO> content,
                                    std::optional<platform::display::Point> origin);
    // The stage point of a tap's origin; (0, 0) once the tapped object is gone.
    static platform::display::Point tapOriginOnStage(const control::event::TapOrigin& origin);
    void onContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    // The homework launch data of a module (JSON, then Base64).
    static std::string homeworkLaunchData(const business::service::vo::navigation::ModuloVO& module);

    // ---- Evaluation ---------------------------------------------------------------------------
    void onMenuContentEvaluationStartTriggered(std::shared_ptr<control::event::MenuEvent> prepared);
    void onMenuModuleReviewTriggered();
    void onEvaluationClosed();
    void unblockAndResetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void resetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);

    // ---- Notifications and the apps bar --------------------------------------------------------
    void currentUser(std::shared_ptr<business::service::vo::navigation::IndicationResponseVO> notifications);
    void onNotificationTriggered();
    void openVindelQuillo(int quilloType);
    void buildAppsProvider(bool withSchoolIndex = true);
    void checkIndexAndAppsProvider(std::function<void()> followUp = {});
    void verifyAppPanelDataProvider();
    void onMenuAppItemTriggered(const platform::display::DisplayObject& renderer, std::shared_ptr<view::apps::AbstractApp> app);
    // Longest wait, in seconds of the frame clock (it stands still while the app is in the
    // background), for an outside app from the apps bar to take the window before the menu unlocks.
    static inline double outsideAppWaitSeconds = 30;
    void onAchievementTriggered(const platform::display::DisplayObject& button);
    // The callout is held weakly while the request runs (a callout gone by then gets nothing).
    void onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout,
                                             std::shared_ptr<business::service::vo::navigation::ModuloVO> module,
                                             std::function<bool()> calloutAlive = {});
    // The apps bar's list (the bar itself is the app host's; the list is kept here too).
    std::shared_ptr<platform::controls::ListCollection> appsProvider;

    // Called with each new list of the apps bar (the app host's bar takes it from here).
    std::function<void(const std::shared_ptr<platform::controls::ListCollection>&)> onAppsProvider;
    // The app an apps-bar renderer stands for (set by the bar's wiring).
    std::function<std::shared_ptr<view::apps::AbstractApp>(const platform::display::DisplayObject&)> appOfRenderer;
    // The groups last handed to the skill screen.
    std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>> lastSkillGroups;
    // Where "engine.REACTIVATE" comes from: the container's "engine" bean (null: the bus).
    platform::events::EventDispatcher* engine = nullptr;
    // Shows the lost-connection alert of the evaluation re-check: its try-again runs `retry`, its way
    // out `leave` (back to a usable contents screen). Unset, the mediator opens its own AlertPopup.
    std::function<void(std::function<void()> retry, std::function<void()> leave)> recheckAlert;

    // ---- Recover mode -------------------------------------------------------------------------
    void verifyRecoverMode();
    // A resume that showed no screen (its request failed or never ended) falls back to the areas.
    void recoverFallback();
    void remakeNavigations(int depth);

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;
    void onMenuModuleFault(const business::service::ServiceFault& fault) override { onContentFault(fault); }

private:
    void configureControls();
    void addListeners();
    void createSQLiteFiles(const settings::StoreKey& key);
    // Runs open(); a file it cannot read is reported (a trace line) and repaired, keeping the rows
    // that can still be read, and opened again. Raises when not even a new file works with the key.
    void openRepairing(std::string_view fileName, const settings::StoreKey& key, const std::function<void()>& open,
                       const std::function<void()>& drop);
    void forgetNavigation();
    void cleanRecoverData();
    std::string text(const std::string& key, const std::string& fallback) const;

    void activate();
    void resume();
    void mapNavigatorListeners();
    void onMenuTransitionStart();
    void onMenuTransitionComplete();
    void onMenuScrollComplete();
    void onQuitTransition();

    // Navigation steps.
    void toMenuDiscipline();
    void toMenuLevel();
    void toMenuSkill();
    void toMenuContent();
    void refreshMenuContent();
    void playAchievementsAnimations();
    void checkContentListNewItemAnimation();
    void checkMandatoryDiagnostic(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void requestIndications();
    void requestOpenModule(bool forced);
    void storeContents(business::service::vo::navigation::ModuloVO& module,
                       const std::shared_ptr<business::service::vo::navigation::NavigationResponseContentVO>& answer,
                       const char* step);
    void requestModuleAchievements(
        const business::service::vo::navigation::ModuloVO& module,
        std::function<void(const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>&)>
            onAchievements,
                                   std::function<void(const business::service::ServiceFault&)> fault,
                                   std::function<void()> finish);
    void finishContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    void onLoadingTimerComplete();
    void onEngineReactivate();
    void endOutsideAppWait(int wait);
    void showRecheckAlert();
    void leaveRecheck();
    // Breadcrumb: the slots as the bar's list (forward), cut to a count (back), or one appended.
    void setBreadcrumb(std::initializer_list<int> slots, bool onlyWhenHeld = false);
    void cutBreadcrumb(std::size_t count);
    void appendBreadcrumb(int slot);
    bool breadcrumbHeld() const;
    std::string activeScreenId() const;
    // Shows a screen of the navigator for a step; the back flag ends with it.
    view::menus::AbstractMenu* showMenuScreen(const std::string& id);
    view::menus::AbstractMenu* activeMenu() const;
    void recoverNavigationBar();
    void rebuildSelections();
    void mapScreenListeners(view::menus::AbstractMenu& screen);

    void hideMenu();
    void showMenu();
    void removeTimeoutHandler();
    void showUsername(bool visible);

    static inline MenuMediator* _instance = nullptr;

    platform::ioc::Container* container_ = nullptr;
    platform::events::WeakRef<view::menus::Menu> view_;
    platform::events::WeakRef<view::menus::AbstractMenu> current_;
    std::string currentId_;  // the screen id of current_
    std::shared_ptr<settings::RecoverSettings> recoverSettings_;
    std::vector<platform::events::Subscription> viewSubs_;  // the view's and the bar's listeners
    platform::events::Subscription navChangeSub_, navStartSub_, navCompleteSub_;
    std::shared_ptr<platform::display::DelayedCall> menuReady_;
    bool quitting_ = false;  // the navigator's change means "back to no screen"
    std::vector<platform::events::Subscription> screenSubs_;  // the current list's and the indicator's
    platform::events::Subscription reactivateSub_;             // "engine.REACTIVATE" while armed
    // The wait for an outside app from the apps bar: its serial, the window's return, its bound.
    int outsideAppWait_ = 0;
    platform::events::Subscription outsideAppSub_;
    std::shared_ptr<platform::display::DelayedCall> outsideAppBound_;
    std::shared_ptr<platform::display::DelayedCall> refreshAfter_, recheckDelay_;
    std::shared_ptr<business::service::vo::navigation::IndicationResponseVO> lastNotifications_;
    bool notificationsBound_ = false;
};

}  // namespace vindel::mediator
