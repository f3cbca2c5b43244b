#pragma once
// The base of the four long-lived mediators (login, background, menu, app host).
//
// What it gives them:
//  - `dispatcher` (the bus), `model` and `tracker`, pulled in inject(); a subclass that overrides
//    inject() calls the base first;
//  - `eventMap`, for the listeners a mediator puts on its view and other dispatchers;
//  - one busy overlay shared by every mediator of the stage: a show by one mediator and a remove
//    by another act on the same BusyPanel. It lives on the stage's popup layer while shown and
//    while its "out" animation plays; otherwise the shared holder keeps it;
//  - one pending time-out per mediator, a delayed call on the stage's frame clock (so it stands
//    still while the app is in the background);
//  - lock()/unlock() for input and the deep link openMenuModule() into a module's contents.
//
// The stage comes from the container (the engine stage is a bean); without one, the overlay
// calls become plain handler calls and time-outs never fire. Everything runs on the loop thread.

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/events/WeakRef.h"
#include "platform/ioc/EventMap.h"
#include "app/control/command/MenuLink.h"
#include "platform/ioc/Injectable.h"

namespace vindel::platform::display {
class DelayedCall;
class Stage;
}  // namespace vindel::platform::display
namespace vindel::platform::events { class EventDispatcher; class Event; }
namespace vindel::model { class Model; }
namespace vindel::tracker { class Tracker; }
namespace vindel::view::panels { class BusyPanel; }
namespace vindel::business::service { struct ServiceFault; }

namespace vindel::mediator {
using control::command::MenuLink;

class AbstractMediator : public platform::ioc::Injectable, public platform::events::Weakable {
public:
    ~AbstractMediator() override;
    AbstractMediator(const AbstractMediator&) = delete;
    AbstractMediator& operator=(const AbstractMediator&) = delete;

    void inject(platform::ioc::Container& container) override;

    // The overlay this stage's mediators share (made on first use).
    static view::panels::BusyPanel& sharedBusyPanel(platform::display::Stage& stage);

    platform::events::EventDispatcher* dispatcher = nullptr;
    std::shared_ptr<model::Model> model;
    std::shared_ptr<tracker::Tracker> tracker;

protected:
    AbstractMediator();  // abstract: only subclasses are built

    virtual void initialize(platform::events::Event& event) {}
    virtual void onLoadingPanelDeativated(platform::events::Event& event);  // takes the overlay off the layer

    bool busy() const;  // the overlay is shown and animating
    virtual void forceShowBusy();
    virtual void forceRemoveBusy();
    virtual void showBusy();
    virtual void removeBusy(std::function<void()> handler = {});

    // module: a module code or a module node id. `deactivateView` is the given view's deactivate(),
    // called last (empty: no view). A fault of either request, or an error while its answer is
    // handled, goes to onMenuModuleFault().
    virtual void openMenuModule(const std::variant<std::string, int>& module, std::function<void()> deactivateView = {});
    // The deep link ended without reaching the module: the overlay goes, the mediator unlocks and
    // the fault's alert shows over the screen the pupil was on.
    virtual void onMenuModuleFault(const business::service::ServiceFault& fault);

    virtual void addTimeout(std::function<void()> timeoutHandler, double timeoutSeconds = 15);
    virtual void removeTimeout();
    bool hasPendingTimeout() const;

    virtual void lock();
    virtual void removeFocus();
    virtual void unlock() {}

    // The menu mediator, as the container holds it; null without a container or a menu.
    std::shared_ptr<MenuLink> menuLink() const;
    platform::ioc::Container* container() const { return container_; }  // null until injected

    platform::display::Stage* stage() const { return stage_.get(); }
    void setStage(platform::display::Stage* stage);  // tests and hosts without a container

    platform::ioc::EventMap eventMap;

private:
    void trace(const char* operation) const;
    view::panels::BusyPanel* panel() const;

    platform::events::WeakRef<platform::display::Stage> stage_;
    std::shared_ptr<platform::display::DelayedCall> timeout_;
    platform::ioc::Container* container_ = nullptr;  // where the menu is found (see menuLink())
};

}  // namespace vindel::mediator
