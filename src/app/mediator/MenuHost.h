#pragma once
// The menu as its roles see it. The host (MenuMediator) owns the menu view, the bus, input, the
// busy overlay, the time-out and the ends of a failure (the fault table of the menu's requests, the
// view's error callback). Each role keeps its own state and reaches the host and the other roles
// only through this: MenuWalk (the walk of the tree and its transitions), MenuContents (a module's
// contents and their opening), MenuEvaluation (the contents screen's evaluation, its re-check,
// reset and review, a module's proficiency charts) and MenuApps (the indications and their
// notification buttons, the apps bar and the apps the menu opens), each derived from MenuRole. The
// roles that only hold state (MenuStores, MenuPath, MenuBreadcrumb, MenuPaging, MenuAppsBar) are
// reached here too.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace vindel::business::service { struct ServiceFault; }
namespace vindel::model { class Model; }
namespace vindel::platform::display { class Stage; }
namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::runtime { class EventLoop; }
namespace vindel::tracker { class Tracker; }
namespace vindel::view::menus { class AbstractMenu; class Menu; }

namespace vindel::mediator {

class MenuApps;
class MenuBreadcrumb;
class MenuContents;
class MenuEvaluation;
class MenuPaging;
class MenuPath;
class MenuStores;
class MenuWalk;

class MenuHost {
public:
    virtual ~MenuHost() = default;

    // ---- What the host shares -----------------------------------------------------------------
    virtual const std::shared_ptr<model::Model>& menuModel() const = 0;
    virtual const std::shared_ptr<tracker::Tracker>& menuTracker() const = 0;
    virtual platform::events::EventDispatcher* bus() const = 0;  // null until injected
    // Where "engine.REACTIVATE" (the window back from an outside program) comes from: the
    // container's "engine" bean, else the bus.
    virtual platform::events::EventDispatcher* reactivation() const = 0;
    virtual platform::display::Stage* stage() const = 0;
    // The container's loop (null without one) and its clock in ms (the steady clock without one):
    // the Khan popup's countdown and the age of a module's contents.
    virtual platform::runtime::EventLoop* loop() const = 0;
    virtual std::int64_t nowMs() const = 0;
    virtual std::string text(const std::string& key, const std::string& fallback) const = 0;  // "locale" bundle
    // The bound of the wait for an outside app of the apps bar, read at each tap.
    virtual double outsideAppWaitSeconds() const = 0;

    // ---- The view and its navigator -----------------------------------------------------------
    virtual view::menus::Menu* view() const = 0;
    virtual view::menus::AbstractMenu* activeMenu() const = 0;  // the navigator's screen
    virtual std::string activeScreenId() const = 0;
    // The navigator's change and transitions go to the walk from now on (a new session).
    virtual void followNavigator() = 0;

    // ---- The roles ----------------------------------------------------------------------------
    virtual MenuStores& menuStores() = 0;
    virtual MenuPath& menuPath() = 0;
    virtual MenuBreadcrumb& menuBreadcrumb() = 0;
    virtual MenuPaging& menuPaging() = 0;
    virtual MenuWalk& menuWalk() = 0;
    virtual MenuContents& menuContents() = 0;
    virtual MenuEvaluation& menuEvaluation() = 0;
    virtual MenuApps& menuApps() = 0;

    // ---- Input, the busy overlay, the time-out --------------------------------------------------
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void showBusy() = 0;
    virtual void removeBusy(std::function<void()> handler = {}) = 0;  // handler: once the overlay is gone
    virtual void forceShowBusy() = 0;
    virtual void forceRemoveBusy() = 0;
    virtual bool busy() const = 0;
    virtual void addTimeout(std::function<void()> handler, double seconds) = 0;
    virtual void removeTimeout() = 0;

    // ---- Ends ---------------------------------------------------------------------------------
    // The fault callback of the menu's requests (the decision table is in MenuMediator.cpp).
    virtual void onContentFault(const business::service::ServiceFault& fault) = 0;
    virtual void onContentOpenFault(const business::service::ServiceFault& fault) = 0;
    virtual void onViewErrorCallbackHandler() = 0;  // the error callback of the view and of openings
    virtual void unblockAndUnlock() = 0;           // the contents screen's block lifted, the menu unlocked
    virtual void cleanRecoverData() = 0;           // forgets the pupil's saved path
    // The deep link to a module (its code or its node id); `deactivateView` runs last.
    virtual void openModule(const std::variant<std::string, int>& module, std::function<void()> deactivateView = {}) = 0;
};

}  // namespace vindel::mediator
