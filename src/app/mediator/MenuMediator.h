#pragma once
// The menu mediator: the bean that drives the menu view. It walks the curriculum tree (the steps,
// their requests and back paths, the work at each screen transition: MenuMediatorNavigation.cpp),
// takes a module to its contents and opens contents, evaluations and apps (MenuMediatorModule.cpp),
// and sets the view up and ends the session (MenuMediator.cpp). Its other roles are objects of
// their own, each holding its own state: the stores (MenuStores), the pupil's place in the menu
// (MenuPath), the breadcrumb (MenuBreadcrumb), the page indicator and the bar's arrows
// (MenuPaging) and the apps bar's list (MenuAppsBar).
//
// Per-login state never outlives its login: logout forgets the navigation objects of the path, and
// activation reads only the row of the login that is entering.
//
// Install it with install(container, options): the bean (also as MenuLink and EvaluationRecheck),
// the Menu view class and the view hooks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control/command/EvaluationRecheck.h"
#include "app/mediator/AbstractMediator.h"
#include "app/mediator/MenuAppsBar.h"
#include "app/mediator/MenuBreadcrumb.h"
#include "app/mediator/MenuPaging.h"
#include "app/mediator/MenuPath.h"
#include "app/mediator/MenuStores.h"
#include "app/view/panels/ProficiencyChartCallout.h"
#include "app/mediator/ViewManager.h"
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

    struct Options {
        MenuStores::Options stores;
        std::optional<ViewClass> loginView;  // sent with "add_view" at logout (none: nothing is sent)
    };
    // Longest wait, in seconds of the frame clock (it stands still while the app is in the
    // background), for an outside app from the apps bar to take the window before the menu unlocks.
    // A bean of this type in the container sets it, read at each tap (tests shorten it).
    struct OutsideAppWait {
        double seconds = 30;
    };

    // The screens by id, in registration order. Static: a fixed table of the screen classes, the
    // same for every menu and written by no one.
    using ScreenFactory = std::function<std::unique_ptr<view::menus::AbstractMenu>()>;
    static const std::vector<std::pair<std::string, ScreenFactory>>& screenFactories();

    explicit MenuMediator(Options options = {});
    ~MenuMediator() override;

    static std::shared_ptr<MenuMediator> install(platform::ioc::Container& container, Options options = {});

    void inject(platform::ioc::Container& container) override;

    // ---- View hooks -------------------------------------------------------------------------
    void viewAdded(view::menus::Menu& menu);
    void viewRemoved(view::menus::Menu& menu);
    view::menus::Menu* view() const { return view_.get(); }
    view::menus::AbstractMenu* getCurrent() const;

    // ---- What other classes call (MenuLink, EvaluationRecheck; the app host: checkEvaluation) -----
    settings::RecoverSettings* recoverSettings() override { return stores_.recoverSettings(); }
    void setMustRecoverNavigationBar(bool value) override { path_.setMustRecoverBar(value); }
    bool showsContents() const override;
    bool inRecoverMode() const override { return path_.resuming(); }
    void unblockAndUnlock() override;
    void checkEvaluation() override;
    void addActiveEvent() override;
    void outsideEvaluationEnded() override;

    // ---- Entry points the tests drive as the view would ---------------------------------------
    // The fault callback of the menu's requests (see the .cpp for the decision table).
    void onContentFault(const business::service::ServiceFault& fault);
    void onQuitConfirm();
    void onNotificationTriggered();
    // The callout (a display object that offers the charts) is held weakly while the request runs.
    void onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout,
                                             std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    // Opens both stores again (as the view's initialisation does).
    void openStores();

    // ---- The roles, for tests to read (and to set the path's remembered pages) --------------------
    const MenuStores& stores() const { return stores_; }
    const MenuPath& path() const { return path_; }
    MenuPath& path() { return path_; }
    const MenuAppsBar& appsBar() const { return appsBar_; }
    // The groups last handed to the skill screen.
    const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>>& skillGroups() const {
        return lastSkillGroups_;
    }

    // ---- Pure rules -------------------------------------------------------------------------------
    // Modules per row of the skill screen for a list of that inner width.
    static int modulesPerRow(double width);
    // The contents screen's scroll position for these cards.
    static double contentScrollPosition(const std::vector<std::shared_ptr<business::service::vo::navigation::ConteudoVO>>& cards);
    // The stage point of a tap's origin; (0, 0) once the tapped object is gone.
    static platform::display::Point tapOriginOnStage(const control::event::TapOrigin& origin);
    // The homework launch data of a module (JSON, then Base64).
    static std::string homeworkLaunchData(const business::service::vo::navigation::ModuloVO& module);

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;
    void onMenuModuleFault(const business::service::ServiceFault& fault) override { onContentFault(fault); }

private:
    // ---- Set-up, view-level handlers, session end (MenuMediator.cpp) --------------------------
    void configureControls();
    void addListeners();
    std::string text(const std::string& key, const std::string& fallback) const;
    void cleanRecoverData();
    void mapNavigatorListeners();
    void hideMenu();
    void showMenu();
    void removeTimeoutHandler();
    void showUsername(bool visible);
    void onViewErrorCallbackHandler();  // the error callback handed to the view and to openings
    void onContentOpenFault(const business::service::ServiceFault& fault);
    void onErrorInvalidSessionPopupClosed();
    void onQuitTriggered();
    void onQuitTransition();
    void onInvalidSession();

    // ---- The walk, the transitions, recover mode (MenuMediatorNavigation.cpp) -----------------
    void activate();
    void resume();
    void toMenuDiscipline();
    void toMenuLevel();
    void toMenuSkill();
    void toMenuModule() {}
    void onMenuDisciplineItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void onMenuLevelItemTriggered(std::shared_ptr<business::service::vo::navigation::DisciplinaSerieEixoVO> axis,
                                  std::shared_ptr<business::service::vo::navigation::DisciplinaSerieVO> level);
    void onMenuSkillItemTriggered(std::shared_ptr<business::service::vo::navigation::HabilidadeVO> skill, bool back);
    void checkMandatoryDiagnostic(std::shared_ptr<business::service::vo::navigation::DisciplinaVO> discipline);
    void requestIndications();
    void onBackTriggered();
    void onBackToMenuLevel();
    void onBackToMenuSkill();
    void onBackToMenuModule();
    // Shows a screen of the navigator for a step; the back flag ends with it.
    view::menus::AbstractMenu* showMenuScreen(const std::string& id);
    view::menus::AbstractMenu* activeMenu() const;
    std::string activeScreenId() const;
    void onMenuTransitionStart();
    void onMenuTransitionComplete();
    void remakeNavigations(int depth);
    void verifyRecoverMode();
    // A resume that showed no screen (its request failed or never ended) falls back to the areas.
    void recoverFallback();
    void recoverNavigationBar();

    // ---- Module, contents, evaluation, notifications, apps (MenuMediatorModule.cpp) -----------
    void onMenuModuleItemTriggered(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void showMenuModule();
    void refreshMenuModule();
    void requestOpenModule(bool forced);
    void storeContents(business::service::vo::navigation::ModuloVO& module,
                       const std::shared_ptr<business::service::vo::navigation::NavigationResponseContentVO>& answer,
                       const char* step);
    void requestModuleAchievements(
        const business::service::vo::navigation::ModuloVO& module,
        std::function<void(const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>&)>
            onAchievements,
        std::function<void(const business::service::ServiceFault&)> fault, std::function<void()> finish);
    void toMenuContent();
    void refreshMenuContent();
    void playAchievementsAnimations();
    void checkContentListNewItemAnimation();
    // origin: the tap's origin on the stage (the zoom anchor); none: (0, 0).
    void onMenuContentItemTriggered(std::shared_ptr<business::service::vo::navigation::ConteudoVO> content,
                                    std::optional<platform::display::Point> origin);
    void onKhanPopupClosed();
    void onContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    void finishContentOpen(const std::shared_ptr<control::event::OpenContentEvent>& order);
    void onLoadingTimerComplete();
    void onMenuContentEvaluationStartTriggered(std::shared_ptr<control::event::MenuEvent> prepared);
    void onMenuModuleReviewTriggered();
    void onEngineReactivate();
    void showRecheckAlert();
    void leaveRecheck();
    void onEvaluationClosed();
    void unblockAndResetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void resetModule(std::shared_ptr<business::service::vo::navigation::ModuloVO> module);
    void currentUser(std::shared_ptr<business::service::vo::navigation::IndicationResponseVO> notifications);
    void openVindelQuillo(int quilloType);
    void checkIndexAndAppsProvider(std::function<void()> followUp = {});
    void verifyAppPanelDataProvider();
    void onMenuAppItemTriggered(const platform::display::DisplayObject& renderer);
    void endOutsideAppWait(int wait);
    void onAchievementTriggered(const platform::display::DisplayObject& button);

    const std::optional<ViewClass> loginView_;
    MenuStores stores_;
    MenuPath path_;
    MenuBreadcrumb breadcrumb_;
    MenuAppsBar appsBar_;
    MenuPaging paging_;

    brevio::utils::LocaleManager* locale_ = nullptr;
    // Where "engine.REACTIVATE" comes from: the container's "engine" bean (null: the bus).
    platform::events::EventDispatcher* engine_ = nullptr;
    platform::events::WeakRef<view::menus::Menu> view_;
    platform::events::WeakRef<view::menus::AbstractMenu> current_;
    std::string currentId_;  // the screen id of current_
    std::vector<platform::events::Subscription> viewSubs_;  // the view's and the bar's listeners
    platform::events::Subscription navChangeSub_, navStartSub_, navCompleteSub_;
    std::shared_ptr<platform::display::DelayedCall> menuReady_;
    bool quitting_ = false;  // the navigator's change means "back to no screen"
    std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>> lastSkillGroups_;
    platform::display::Point openingAnchor_;       // the zoom anchor of the next opening
    platform::events::Subscription reactivateSub_;  // "engine.REACTIVATE" while armed
    // The wait for an outside app from the apps bar: its serial, the window's return, its bound.
    int outsideAppWait_ = 0;
    platform::events::Subscription outsideAppSub_;
    std::shared_ptr<platform::display::DelayedCall> outsideAppBound_;
    std::shared_ptr<platform::display::DelayedCall> refreshAfter_, recheckDelay_;
};

}  // namespace vindel::mediator
