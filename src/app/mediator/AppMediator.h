#pragma once
// The host of the internal apps: the single bean mediator of the app frame (view::App). From the
// frame's "add_view" to its removal it runs the frame's zoom in and out, hands each app to the role
// of its kind (AppHost.h: the roles wire the app's events to server requests and back), tells the
// menu and the background what to do at each end, runs the host side of the app close handshake,
// opens app popups over the frame, keeps the stack of boxes the back key closes, and turns
// failures into errors whose alert closes the app.
//
// Life of a frame: viewAdded -> "initialize" (wire, zoom in; locked) -> "viewadd_transition_end"
// (unlocked, "menuview_hide", "app-activate" on the app, "BG_DEACTIVATE") -> a close request
// (handshake for the apps that have one) -> onAppReadyToClose (zoom out) -> "viewremove_transition_end"
// (app destroyed, "remove_view", "menu_unlock") -> viewRemoved (every recorded listener detached).
//
// Answers of requests arrive while the frame may already be gone: every responder holds its
// owner's life token and re-reads the frame through its weak reference. Errors raised from an
// answer are raised on a later turn of the loop, so the request command finishes its own clean-up
// first.
//
// Install with wire(container, bean) after adding the bean.

#include <functional>
#include <memory>
#include <string>

#include "app/control/command/AchievementInfoHost.h"
#include "app/control/command/AppBusy.h"
#include "app/mediator/AbstractMediator.h"
#include "app/mediator/AppHost.h"
#include "app/mediator/AppHostAchievements.h"
#include "app/mediator/AppHostIndex.h"
#include "app/mediator/AppHostLaunch.h"
#include "app/mediator/AppHostPractices.h"
#include "app/mediator/AppHostReview.h"
#include "app/mediator/AppHostSession.h"
#include "app/mediator/AppHostTasks.h"
#include "app/mediator/AppHostViewer.h"
#include "app/mediator/ViewManager.h"
#include "app/view/popups/PopupBoxStack.h"
#include "platform/events/WeakRef.h"

namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::business::service::vo::apps::achievements { class ModuleAchievementResponseVO; }
namespace vindel::view { class App; }
namespace vindel::view::apps { class AppPopup; class InternalApp; }

namespace vindel::mediator {

class AppPerformanceMediator;
class MenuMediator;

class AppMediator : public AbstractMediator, public AppHost, public control::command::AppBusy,
                    public control::command::AchievementInfoHost {
public:
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr int BACK_KEY = 16777238;
    static constexpr double CRUMB_FADE_SECONDS = 0.25;

    // The loop runs the errors the host and its roles raise, each on a later turn.
    explicit AppMediator(platform::runtime::EventLoop& loop);
    ~AppMediator() override;

    static void wire(platform::ioc::Container& container, AppMediator* bean);

    void inject(platform::ioc::Container& container) override;
    void setAppBusy(bool busy) override { isBusy = busy; }
    // Shows the box and pushes it on popupStack.
    void showAchievementInfo(const control::command::AchievementInfoPopup& popup) override;

    // ---- View hooks ---------------------------------------------------------------------------
    void viewAdded(view::App& frame);
    void viewRemoved(view::App& frame);
    view::App* view() const { return view_.get(); }

    // ---- Frame life cycle and closing ---------------------------------------------------------
    void initializeApp(brevio::core::BrevioControl* app);
    void onBtnCloseTriggered(platform::events::Event* event = nullptr);
    void onAppReadyToClose(platform::events::Event* event = nullptr);
    void onInvalidSession();
    void onAppError(platform::events::Event& event);
    void onDefaultRequestFault(const business::service::ServiceFault& fault) override;
    void onPopupClose();

    // ---- Popups and the back key ----------------------------------------------------------------
    void keyDown(platform::events::Event& event);
    void onAndroidBackButtonTriggered();
    void onInternalAppOpenedAsPopup(const ViewHandoff& handoff);
    void addApp(const std::shared_ptr<view::apps::InternalApp>& app) override;
    void removeApp(view::apps::AppPopup& popup);
    void onAppPopupInitialized(platform::events::Event& event);
    void onAppPopupActivateTransitionEnd(platform::events::Event& event);
    void onAppPopupDeactivateTransitionEnd(platform::events::Event& event);
    void onAppPopupCloseTriggered(platform::events::Event* event = nullptr);
    void onAppPopupReadyToClose(platform::events::Event* event = nullptr);
    // Shows an achievement's information popup in a box and pushes the box on popupStack.
    void showAchievementInfoPopup(const std::string& styleName,
                                  const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>& info,
                                  bool allowModuleNavigation, std::function<void()> callback, double animationSeconds);

    // ---- The roles (tests reach their state here) ------------------------------------------------
    AppHostTasks& tasks() { return tasks_; }
    AppHostReview& review() { return review_; }
    AppHostViewer& viewer() { return viewer_; }

    // ---- AppHost, as the roles ask it --------------------------------------------------------------
    view::App* frame() const override { return view_.get(); }
    brevio::core::BrevioControl* mainApp() const override;
    brevio::core::BrevioControl* topApp() const override;
    view::apps::AppPopup* topAppPopup() const override;
    platform::ioc::EventMap& listeners() override { return eventMap; }
    platform::display::Stage* stage() const override { return AbstractMediator::stage(); }
    const std::shared_ptr<model::Model>& appModel() const override { return model; }
    const std::shared_ptr<tracker::Tracker>& appTracker() const override { return tracker; }
    platform::runtime::EventLoop& loop() const override { return loop_; }
    std::string text(const std::string& key) const override;
    void send(platform::events::Event& request) override;
    void setBackToSkill(bool value) override { backToSkill = value; }
    void setMustUpdateContentMenu(bool value) override { mustUpdateContentMenu = value; }
    void recheckEvaluationOverContents() override;
    void showBusy() override { AbstractMediator::showBusy(); }
    // The handler runs only while the host lives: the overlay is shared and may outlive it.
    void removeBusy(std::function<void()> handler = {}) override;
    bool busy() const override { return AbstractMediator::busy(); }
    void raiseLater(std::function<void()> thrower) override;
    void raiseAfterBusy(std::function<void()> thrower) override;
    void closeApp(platform::events::Event* event = nullptr) override { onBtnCloseTriggered(event); }
    void openModule(const std::string& moduleCode, std::function<void()> deactivateView) override;
    void lock() override;
    void unlock() override;

    // ---- State --------------------------------------------------------------------------------
    brevio::utils::LocaleManager* locale = nullptr;
    bool isBusy = false;                 // an answer of the question session is in flight
    bool backToSkill = false;            // on close, send the menu back to the skill screen
    bool mustUpdateContentMenu = false;  // on close, reload the module's contents
    std::unique_ptr<AppPerformanceMediator> _performanceMediator;
    view::popups::PopupBoxStack popupStack;  // achievement info boxes

protected:
    void initialize(platform::events::Event& event) override;
    // A deep link out of the frame that failed: the frame and its popups stay, with the alert.
    void onMenuModuleFault(const business::service::ServiceFault& fault) override;

private:
    void findMenu(platform::ioc::Container& container);  // AppMediatorMenu.cpp
    bool hasAppPopups() const;
    void wireHeader(view::App& frame);
    void closeTopAppPopup();

    void onActivateTransitionInit(platform::events::Event& event);
    void onActivateTransitionEnd(platform::events::Event& event);
    void onDeactivateTransitionInit(platform::events::Event& event);
    void onDeactivateTransitionEnd(platform::events::Event& event);

    platform::runtime::EventLoop& loop_;
    std::weak_ptr<MenuMediator> menu_;  // for its re-check of the module's evaluation
    platform::events::WeakRef<view::App> view_;

    // The roles; the launches come first and the review before the session, which they are handed.
    AppHostLaunch launch_{*this};
    AppHostTasks tasks_{*this, launch_};
    AppHostAchievements achievements_{*this};
    AppHostIndex index_{*this};
    AppHostPractices practices_{*this, launch_};
    AppHostReview review_{*this};
    AppHostSession session_{*this, review_};
    AppHostViewer viewer_{*this};
};

}  // namespace vindel::mediator
