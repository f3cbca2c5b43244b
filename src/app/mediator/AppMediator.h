#pragma once
// The host of the internal apps: the single bean mediator of the app frame (view::App). From the
// frame's "add_view" to its removal it wires the app's events to server requests and back into the
// app (by the app's class), runs the frame's zoom in and out, tells the menu and the background what
// to do at each end, runs the host side of the app close handshake, and turns failures into errors
// whose alert closes the app.
//
// Life of a frame: viewAdded -> "initialize" (wire, zoom in; locked) -> "viewadd_transition_end"
// (unlocked, "menuview_hide", "app-activate" on the app, "BG_DEACTIVATE") -> a close request
// (handshake for the apps that have one) -> onAppReadyToClose (zoom out) -> "viewremove_transition_end"
// (app destroyed, "remove_view", "menu_unlock") -> viewRemoved (every recorded listener detached).
//
// Answers of requests arrive while the frame may already be gone: every responder holds the host's
// life token and re-reads the frame through its weak reference. Errors raised from an answer are
// raised on the next loop turn, so the request command finishes its own clean-up first.
//
// Install with wire(container, bean) after adding the bean.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/business/service/ServiceResponder.h"
#include "app/control/command/AchievementInfoHost.h"
#include "app/control/command/AppBusy.h"
#include "app/mediator/AbstractMediator.h"
#include "app/mediator/ViewManager.h"
#include "platform/events/LifeGuard.h"
#include "platform/events/LifeGuard.h"
#include "platform/events/WeakRef.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::business::service { struct ServiceFault; }
namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::brevio::utils { class LocaleManager; }
namespace vindel::view { class App; }
namespace vindel::view::apps { class AppPopup; class InternalApp; }
namespace vindel::view::popups { class PopupBox; }
namespace vindel::business::service::vo::apps::index {
class LevelIndexResponseVO;
class ClientIndexItemResponseVO;
class ClientIndexResponseVO;
}  // namespace vindel::business::service::vo::apps::index
namespace vindel::business::service::vo::apps::academy { struct PracticeVO; class PracticeResponseVO; }
namespace vindel::business::service::vo::apps::achievements {
struct AchievementVO;
struct ListAchievementResponseVO;
class ModuleAchievementResponseVO;
}  // namespace vindel::business::service::vo::apps::achievements
namespace vindel::business::service::vo::apps::task { class ListTasksResponseVO; }
namespace vindel::business::service::vo::evaluation { struct NextResponseVO; }
namespace vindel::apps::evaluation { class AppEvaluation; class AppEvaluationReview; }
namespace vindel::view::panels { class QuestionReviewPanel; }

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::mediator {

class AppPerformanceMediator;

class AppMediator : public AbstractMediator, public control::command::AppBusy,
                    public control::command::AchievementInfoHost {
public:
    static constexpr const char* INVALIDATION_FLAG_APP_ACTIVATE = "app-activate";
    static constexpr int BACK_KEY = 16777238;
    static constexpr double CRUMB_FADE_SECONDS = 0.25;

    AppMediator();
    ~AppMediator() override;

    static void wire(platform::ioc::Container& container, AppMediator* bean);
    static AppMediator* instance() { return _instance; }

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
    void onDefaultRequestFault(const business::service::ServiceFault& fault);
    void onPopupClose();

    // ---- Popups and the back key ----------------------------------------------------------------
    void keyDown(platform::events::Event& event);
    void onAndroidBackButtonTriggered();
    void onInternalAppOpenedAsPopup(const ViewHandoff& handoff);
    // Opens `app` over the open frame in a new AppPopup (nothing without a frame).
    void addApp(const std::shared_ptr<view::apps::InternalApp>& app);
    void removeApp(view::apps::AppPopup& popup);
    void onAppPopupInitialized(platform::events::Event& event);
    void onAppPopupActivateTransitionEnd(platform::events::Event& event);
    void onAppPopupDeactivateTransitionEnd(platform::events::Event& event);
    void onAppPopupCloseTriggered(platform::events::Event* event = nullptr);
    void onAppPopupReadyToClose(platform::events::Event* event = nullptr);
    // Shows an achievement's information popup in a box and pushes the box on popupStack.
    void showAchievementInfoPopup(const std::string& styleName,
                                  const std::shared_ptr<business::service::vo::apps::achievements::ModuleAchievementResponseVO>& info, bool allowModuleNavigation,
                                  std::function<void()> callback, double animationSeconds);

    // ---- Content viewer ------------------------------------------------------------------------
    void onAppContentViewerRequestURL(platform::events::Event& event);
    void onAppURLResult(const std::string& url);
    void onAppURLFault(const business::service::ServiceFault& fault);
    void onAppContentViewerContentReady(platform::events::Event& event);
    void onAppContentViewerError(platform::events::Event& event);
    void onAppContentViewerTimeoutTryError(platform::events::Event& event);
    void onAppContentCloseByUser(platform::events::Event& event);

    // ---- Achievements ---------------------------------------------------------------------------
    void onAppAchievementRequestData(platform::events::Event& event);
    void onAppAchievementRequestResult(const std::shared_ptr<business::service::vo::apps::achievements::ListAchievementResponseVO>& result);
    void onAppAchievementListAnimationFinished(platform::events::Event& event);
    void onAppAchievementInformationTriggered(const std::shared_ptr<business::service::vo::apps::achievements::AchievementVO>& achievement);
    void onAppAchievementShowModule(const std::shared_ptr<business::service::vo::apps::achievements::AchievementVO>& achievement);

    // ---- Tasks --------------------------------------------------------------------------------
    void onAppTaskRequest(platform::events::Event& event);
    void onAppTaskResult(const std::shared_ptr<business::service::vo::apps::task::ListTasksResponseVO>& vo);
    void onAppTaskVisualized(platform::events::Event& event);

    // ---- Index --------------------------------------------------------------------------------
    void onAppIndexSchoolRequestLevel(platform::events::Event& event);
    void onAppIndexVindelRequestLevel(platform::events::Event& event);
    void onIndexResult(const std::shared_ptr<business::service::vo::apps::index::ClientIndexResponseVO>& answer);
    void onIndexFault(const business::service::ServiceFault& fault);
    business::service::ServiceResponderPtr indexResponder();  // the index answer's responder, while this host lives
    void onAppIndexToScreenSearchModules(platform::events::Event& event);
    void onAppIndexRequestOpenModule(platform::events::Event& event);
    void onAppIndexNavigateAnimationEnd(platform::events::Event& event);
    void onAppIndexToScreenAxisSkills(platform::events::Event& event);
    void onAppIndexToScreenModules(platform::events::Event& event);
    void onAppIndexBackToScreenLevels();
    void onAppIndexBackToScreenAxisSkills();
    void onAppIndexBackToScreenModules();
    void appIndexStartNavigationBack();
    void appIndexNavigateBack();

    // ---- Practices ----------------------------------------------------------------------------
    void onAppAcademyRequestPractices(platform::events::Event& event);
    void onAppAcademyRequestPracticesResult(const std::shared_ptr<business::service::vo::apps::academy::PracticeResponseVO>& result);
    void onAppAcademyOpenPractice(platform::events::Event& event);

    // ---- Question session (apps 1 and 12) ------------------------------------------------------
    void onAppEvaluationStart(platform::events::Event& event);
    void onAppEvaluationNext(platform::events::Event* event = nullptr);
    void onAppEvaluationResult(const std::shared_ptr<business::service::vo::evaluation::NextResponseVO>& result);
    void onAppEvaluationContentReady(platform::events::Event& event);
    void onAppEvaluationConfirm(platform::events::Event& event);
    void onAppEvaluationRefreshData(platform::events::Event& event);
    void onAppEvaluationError(platform::events::Event& event);
    void onAppEvaluationRedirectError(platform::events::Event& event);
    void onRetryQuestionRequest();
    void onQuitAvaluation();
    void onAppEvaluationShowAchievement(platform::events::Event& event);

    // ---- Review (app 12) and its bar -----------------------------------------------------------
    void onAppReviewStart(platform::events::Event* event = nullptr);
    void requestQuestion();
    void onAppReviewLoad(platform::events::Event& event);
    void onAppReviewReload(platform::events::Event& event);
    void onAppReviewNext(platform::events::Event& event);
    void onAppReviewPrevious(platform::events::Event& event);
    void onPickerListClosedTriggered(platform::events::Event& event);
    void onPickerListButtonTriggered(platform::events::Event& event);
    void onSnapShotTaken();

    // ---- State --------------------------------------------------------------------------------
    brevio::utils::LocaleManager* locale = nullptr;
    bool isBusy = false;                 // an answer of the question session is in flight
    bool backToSkill = false;            // on close, send the menu back to the skill screen
    bool mustUpdateContentMenu = false;  // on close, reload the module's contents
    std::unique_ptr<AppPerformanceMediator> _performanceMediator;
    bool _nextPreviousPressed = false;   // a review step's own selection change is still to come
    bool appIndexisNavigationBarAnimating = false;
    std::string appIndexBackNavigationEvent;
    int appIndexBackNavigationIndex = 0;
    std::vector<platform::events::WeakRef<view::popups::PopupBox>> popupStack;  // achievement info boxes
    platform::events::WeakRef<view::popups::PopupBox> popAlertTimeout;          // the viewer's slow-load prompt
    // Epoch milliseconds of the device (tests replace it).
    std::function<double()> nowMs;

    using AbstractMediator::busy;

protected:
    void initialize(platform::events::Event& event) override;
    void lock() override;
    void unlock() override;
    // A deep link out of the frame that failed: the frame and its popups stay, with the alert.
    void onMenuModuleFault(const business::service::ServiceFault& fault) override;

private:
    platform::runtime::EventLoop* loop_ = nullptr;  // the diagnostics strip's hold timer
    brevio::core::BrevioControl* mainApp() const;
    brevio::core::BrevioControl* topApp() const;  // the top app popup's app, else the main app
    bool hasAppPopups() const;
    std::string text(const std::string& key) const;
    void send(platform::events::Event& request);
    // A responder taking the record T (null when the answer held none), run only while this host lives.
    template <class T>
    business::service::ServiceResponderPtr guarded(std::function<void(const std::shared_ptr<T>&)> result,
                                                   std::function<void(const business::service::ServiceFault&)> fault) {
        auto r = business::service::recordResponder<T>(std::move(result));
        if (r->result) r->result = platform::events::whileAlive(*this, std::move(r->result));
        if (fault) r->fault = platform::events::whileAlive(*this, std::move(fault));
        return r;
    }
    // Runs the thrower after the busy overlay is gone, on a later loop turn.
    void raiseAfterBusy(std::function<void()> thrower);
    static void raiseLater(std::function<void()> thrower);

    // Parts that depend on classes of other subsystems (AppMediatorKinds.cpp).
    void wireHeader(view::App& frame);
    void initializeOtherApp(brevio::core::BrevioControl* app);
    static bool isQuestionSession(const brevio::core::BrevioControl* app);
    static bool isContentViewer(const brevio::core::BrevioControl* app);
    bool closeWithHandshake(brevio::core::BrevioControl* app);  // true: the app's close-ready event follows
    void questionSessionError(brevio::core::BrevioControl* app);
    void closeTopAppPopup();
    view::apps::AppPopup* topAppPopup() const;
    void openViewerApp(const std::string& b64, int indicationType);  // Open64 launch of app 14
    void openPractice(std::shared_ptr<business::service::vo::apps::academy::PracticeVO> practice);
    // "AchievementData" after the busy overlay; its alert closes the app.
    void raisePracticesError(const char* operation, const std::string& message);
    void openExternalApp(int id);
    void raiseIndexInvalidAppType(const char* operation);

    // Question session helpers (AppMediatorEvaluation.cpp).
    void initializeEvaluation(apps::evaluation::AppEvaluation& app);
    void initializeReviewBar(apps::evaluation::AppEvaluationReview& app);
    void raiseEvaluationNext(const std::string& operation, const std::string& cause);
    void confirmRetry(const std::string& type);
    std::string viewerBaseUrl() const;  // the "Viewer" service's base URL, "" when unknown
    void stepReview(int delta);
    apps::evaluation::AppEvaluationReview* reviewApp() const;
    view::panels::QuestionReviewPanel* reviewBar() const;

    void onActivateTransitionInit(platform::events::Event& event);
    void onActivateTransitionEnd(platform::events::Event& event);
    void onDeactivateTransitionInit(platform::events::Event& event);
    void onDeactivateTransitionEnd(platform::events::Event& event);

    void addCrumb(const std::string& label, std::function<void()> triggered);
    void navigateToScreenAxisSkills(std::shared_ptr<business::service::vo::apps::index::LevelIndexResponseVO> level);
    void navigateToScreenModules(std::shared_ptr<business::service::vo::apps::index::ClientIndexItemResponseVO> item);
    void raiseOnActiveScreen(const std::string& type);

    static inline AppMediator* _instance = nullptr;

    platform::events::WeakRef<view::App> view_;
};

}  // namespace vindel::mediator
