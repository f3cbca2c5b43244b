#pragma once
// The app host as its roles see it. The host (AppMediator) owns the frame: its life, its lock, the
// busy overlay, the app popups over it and the ends of a failure (an alert whose close closes the
// frame). Each role serves the requests of one kind of app through this and keeps its own state:
// AppHostAchievements, AppHostIndex, AppHostTasks, AppHostPractices (with AppHostLaunch, the launches
// they share), AppHostSession, AppHostReview and AppHostViewer, each derived from AppHostRole.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/business/service/ServiceResponder.h"
#include "platform/events/LifeGuard.h"

namespace vindel::brevio::core { class BrevioControl; }
namespace vindel::business::service { struct ServiceFault; }
namespace vindel::model { class Model; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class Event; }
namespace vindel::platform::ioc { class EventMap; }
namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::tracker { class Tracker; }
namespace vindel::view { class App; }
namespace vindel::view::apps { class AppPopup; class InternalApp; }

namespace vindel::mediator {

class AppHost {
public:
    virtual ~AppHost() = default;

    // ---- The frame and its apps -----------------------------------------------------------------
    virtual view::App* frame() const = 0;
    virtual brevio::core::BrevioControl* mainApp() const = 0;
    virtual brevio::core::BrevioControl* topApp() const = 0;  // the top app popup's app, else the main app
    virtual view::apps::AppPopup* topAppPopup() const = 0;
    // Opens `app` over the open frame in a new AppPopup (nothing without a frame).
    virtual void addApp(const std::shared_ptr<view::apps::InternalApp>& app) = 0;
    // The host's listeners on the frame and its apps; they end with the frame.
    virtual platform::ioc::EventMap& listeners() = 0;
    virtual platform::display::Stage* stage() const = 0;

    // ---- What the host shares -------------------------------------------------------------------
    virtual const std::shared_ptr<model::Model>& appModel() const = 0;
    virtual const std::shared_ptr<tracker::Tracker>& appTracker() const = 0;
    virtual platform::runtime::EventLoop& loop() const = 0;
    virtual std::string text(const std::string& key) const = 0;  // a text of the "locale" bundle
    virtual void send(platform::events::Event& request) = 0;    // on the bus
    // On close, the menu goes back to the skill screen / reloads the module's contents.
    virtual void setBackToSkill(bool value) = 0;
    virtual void setMustUpdateContentMenu(bool value) = 0;
    // When the menu shows a module's contents, it re-checks the module's evaluation.
    virtual void recheckEvaluationOverContents() = 0;

    // ---- Input and the busy overlay ---------------------------------------------------------------
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void showBusy() = 0;
    virtual void removeBusy(std::function<void()> handler = {}) = 0;  // handler: once the overlay is gone
    virtual bool busy() const = 0;

    // ---- Ends ---------------------------------------------------------------------------------------
    // Runs the thrower on a later loop turn: the error reaches the loop's boundary after the current
    // handler (a request command, a tween) has finished its own work.
    virtual void raiseLater(std::function<void()> thrower) = 0;
    virtual void raiseAfterBusy(std::function<void()> thrower) = 0;  // raiseLater once the overlay is gone
    // A request's fault: the overlay goes, the host unlocks, and the fault's alert closes the frame.
    virtual void onDefaultRequestFault(const business::service::ServiceFault& fault) = 0;
    // The frame's close, as its close button starts it (event: the button's, stopped there).
    virtual void closeApp(platform::events::Event* event = nullptr) = 0;
    // The deep link to a module's contents; `deactivateView` runs last. A failure leaves the frame up.
    virtual void openModule(const std::string& moduleCode, std::function<void()> deactivateView) = 0;
};

// A responder taking the record T (null when the answer held none), run only while `owner` lives.
template <class T>
business::service::ServiceResponderPtr responderWhileAlive(const platform::events::Weakable& owner,
                                                           std::function<void(const std::shared_ptr<T>&)> result,
                                                           std::function<void(const business::service::ServiceFault&)> fault) {
    auto r = business::service::recordResponder<T>(std::move(result));
    if (r->result) r->result = platform::events::whileAlive(owner, std::move(r->result));
    if (fault) r->fault = platform::events::whileAlive(owner, std::move(fault));
    return r;
}

}  // namespace vindel::mediator
