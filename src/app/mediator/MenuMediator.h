#pragma once
// The menu mediator: the bean that drives the menu view and the one face the rest of the app sees.
// It sets the view up, registers the menu's events and hands each to the role that serves it,
// follows the navigator, locks and unlocks the menu, decides what a failed request shows, and ends
// the session. Its roles are objects of their own, each holding its own state, and reach it only
// through MenuHost (MenuHost.h): the walk of the tree and its transitions (MenuWalk), a module's
// contents and their opening (MenuContents), the contents screen's evaluation and a module's charts
// (MenuEvaluation), the indications, the apps bar and the apps the menu opens (MenuApps, which holds
// the bar's list, MenuAppsBar), the stores (MenuStores), the pupil's place in the menu (MenuPath),
// the breadcrumb (MenuBreadcrumb) and the page indicator and the bar's arrows (MenuPaging).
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
#include "app/mediator/MenuApps.h"
#include "app/mediator/MenuBreadcrumb.h"
#include "app/mediator/MenuContents.h"
#include "app/mediator/MenuEvaluation.h"
#include "app/mediator/MenuHost.h"
#include "app/mediator/MenuPaging.h"
#include "app/mediator/MenuPath.h"
#include "app/mediator/MenuStores.h"
#include "app/mediator/MenuWalk.h"
#include "app/view/panels/ProficiencyChartCallout.h"
#include "app/mediator/ViewManager.h"
#include "platform/display/Geometry.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::business::service { struct ServiceFault; }
namespace vindel::business::service::vo::navigation { class ModuloVO; class ConteudoVO; struct HabilidadeModuloVO; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::control::event { struct TapOrigin; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::view::menus { class AbstractMenu; class Menu; }

namespace vindel::mediator {

class MenuMediator : public AbstractMediator, public MenuLink, public control::command::EvaluationRecheck,
                     private MenuHost {
public:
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
    view::menus::Menu* view() const override { return view_.get(); }
    view::menus::AbstractMenu* getCurrent() const { return walk_.current(); }

    // ---- What other classes call (MenuLink, EvaluationRecheck; the app host: checkEvaluation) -----
    settings::RecoverSettings* recoverSettings() override { return stores_.recoverSettings(); }
    void setMustRecoverNavigationBar(bool value) override { path_.setMustRecoverBar(value); }
    bool showsContents() const override;
    bool inRecoverMode() const override { return path_.resuming(); }
    void unblockAndUnlock() override;
    void checkEvaluation() override { evaluation_.checkEvaluation(); }
    void addActiveEvent() override { evaluation_.addActiveEvent(); }
    void outsideEvaluationEnded() override { evaluation_.outsideEvaluationEnded(); }

    // ---- Entry points the tests drive as the view would ---------------------------------------
    // The fault callback of the menu's requests (see the .cpp for the decision table).
    void onContentFault(const business::service::ServiceFault& fault) override;
    void onQuitConfirm();
    void onNotificationTriggered() { apps_.onNotificationTriggered(); }
    // The callout (a display object that offers the charts) is held weakly while the request runs.
    void onMenuModuleProficiencyChartRequest(ProficiencyChartCallout* callout,
                                             std::shared_ptr<business::service::vo::navigation::ModuloVO> module) {
        evaluation_.onMenuModuleProficiencyChartRequest(callout, std::move(module));
    }
    // Opens both stores again (as the view's initialisation does).
    void openStores();

    // ---- The roles, for tests to read (and to set the path's remembered pages) --------------------
    const MenuStores& stores() const { return stores_; }
    const MenuPath& path() const { return path_; }
    MenuPath& path() { return path_; }
    const MenuAppsBar& appsBar() const { return apps_.bar(); }
    // The groups last handed to the skill screen.
    const std::vector<std::shared_ptr<business::service::vo::navigation::HabilidadeModuloVO>>& skillGroups() const {
        return walk_.skillGroups();
    }

    // ---- Pure rules (each kept by its role) -----------------------------------------------------
    static int modulesPerRow(double width) { return MenuWalk::modulesPerRow(width); }
    static double contentScrollPosition(const std::vector<std::shared_ptr<business::service::vo::navigation::ConteudoVO>>& cards) {
        return MenuContents::contentScrollPosition(cards);
    }
    // The stage point of a tap's origin; (0, 0) once the tapped object is gone.
    static platform::display::Point tapOriginOnStage(const control::event::TapOrigin& origin);
    static std::string homeworkLaunchData(const business::service::vo::navigation::ModuloVO& module) {
        return MenuApps::homeworkLaunchData(module);
    }

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;
    void onMenuModuleFault(const business::service::ServiceFault& fault) override { onContentFault(fault); }

private:
    // ---- Set-up, view-level handlers, faults, session end -----------------------------------------
    void configureControls();
    void addListeners();
    void mapNavigatorListeners();
    void hideMenu();
    void showMenu();
    void removeTimeoutHandler();
    void showUsername(bool visible);
    void onErrorInvalidSessionPopupClosed();
    void onQuitTriggered();
    void onQuitTransition();
    void onInvalidSession();

    // ---- MenuHost, as the roles ask it --------------------------------------------------------------
    const std::shared_ptr<model::Model>& menuModel() const override { return model; }
    const std::shared_ptr<tracker::Tracker>& menuTracker() const override { return tracker; }
    platform::events::EventDispatcher* bus() const override { return dispatcher; }
    platform::events::EventDispatcher* reactivation() const override { return engine_ ? engine_ : dispatcher; }
    platform::display::Stage* stage() const override { return AbstractMediator::stage(); }
    platform::runtime::EventLoop* loop() const override { return loop_; }
    std::int64_t nowMs() const override;
    std::string text(const std::string& key, const std::string& fallback) const override;
    double outsideAppWaitSeconds() const override;
    view::menus::AbstractMenu* activeMenu() const override;
    std::string activeScreenId() const override;
    void followNavigator() override;
    MenuStores& menuStores() override { return stores_; }
    MenuPath& menuPath() override { return path_; }
    MenuBreadcrumb& menuBreadcrumb() override { return breadcrumb_; }
    MenuPaging& menuPaging() override { return paging_; }
    MenuWalk& menuWalk() override { return walk_; }
    MenuContents& menuContents() override { return contents_; }
    MenuEvaluation& menuEvaluation() override { return evaluation_; }
    MenuApps& menuApps() override { return apps_; }
    void showBusy() override { AbstractMediator::showBusy(); }
    void removeBusy(std::function<void()> handler = {}) override { AbstractMediator::removeBusy(std::move(handler)); }
    void forceShowBusy() override { AbstractMediator::forceShowBusy(); }
    void forceRemoveBusy() override { AbstractMediator::forceRemoveBusy(); }
    bool busy() const override { return AbstractMediator::busy(); }
    void addTimeout(std::function<void()> handler, double seconds) override {
        AbstractMediator::addTimeout(std::move(handler), seconds);
    }
    void removeTimeout() override { AbstractMediator::removeTimeout(); }
    void onContentOpenFault(const business::service::ServiceFault& fault) override;
    void onViewErrorCallbackHandler() override;  // the error callback handed to the view and to openings
    void cleanRecoverData() override;
    void openModule(const std::variant<std::string, int>& module, std::function<void()> deactivateView) override {
        openMenuModule(module, std::move(deactivateView));
    }

    const std::optional<ViewClass> loginView_;
    brevio::utils::LocaleManager* locale_ = nullptr;
    // Where "engine.REACTIVATE" comes from: the container's "engine" bean (null: the bus).
    platform::events::EventDispatcher* engine_ = nullptr;
    platform::runtime::EventLoop* loop_ = nullptr;
    platform::events::WeakRef<view::menus::Menu> view_;
    std::vector<platform::events::Subscription> viewSubs_;  // the view's and the bar's listeners
    platform::events::Subscription navChangeSub_, navStartSub_, navCompleteSub_;
    bool quitting_ = false;  // the navigator's change means "back to no screen"

    // The roles (the walk's back paths are the breadcrumb's taps).
    MenuStores stores_;
    MenuPath path_;
    MenuBreadcrumb breadcrumb_;
    MenuPaging paging_;
    MenuWalk walk_{*this};
    MenuContents contents_{*this};
    MenuEvaluation evaluation_{*this};
    MenuApps apps_{*this};
};

}  // namespace vindel::mediator
