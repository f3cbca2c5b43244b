#pragma once
// The base of the per-app mediators that the app host makes for an internal app's frame. It keeps
// what the host hands over (the frame, the model, the host's listener map, the texts, the host's
// lock/unlock and busy-overlay operations, the app and the bus) and then runs _addEvents().
//
// The host's listener map ends the mediator's handlers when the frame goes; the mediator holds the
// frame and the app weakly, as either may be gone when a late answer arrives.

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::events { class EventDispatcher; }
namespace vindel::platform::ioc { class EventMap; }
namespace vindel::model { class Model; }
namespace vindel::brevio::utils { class LocaleManager; }

namespace vindel::mediator {

class AbstractInternalAppMediator {
public:
    using Operation = std::function<void()>;
    using RemoveBusy = std::function<void(std::function<void()> completion)>;

    AbstractInternalAppMediator(platform::display::DisplayObject* view, std::shared_ptr<model::Model> model,
                                platform::ioc::EventMap& map, const brevio::utils::LocaleManager* locale,
                                Operation lock, Operation unlock, platform::display::DisplayObject* app,
                                Operation showBusy, RemoveBusy removeBusy, platform::events::EventDispatcher* dispatcher);
    virtual ~AbstractInternalAppMediator() = default;
    AbstractInternalAppMediator(const AbstractInternalAppMediator&) = delete;
    AbstractInternalAppMediator& operator=(const AbstractInternalAppMediator&) = delete;

protected:
    // Subclasses map their app's events here; called once, from init(), after the values are stored.
    virtual void _addEvents() {}
    // Construction is two-step so that the override of _addEvents runs: subclasses call it last.
    void init() { _addEvents(); }

    platform::display::DisplayObject* view() const { return view_.get(); }
    platform::display::DisplayObject* app() const { return app_.get(); }

    std::shared_ptr<model::Model> model;
    platform::ioc::EventMap& map;
    const brevio::utils::LocaleManager* locale;
    Operation lock, unlock, showBusy;
    RemoveBusy removeBusy;
    platform::events::EventDispatcher* dispatcher;

private:
    platform::events::WeakRef<platform::display::DisplayObject> view_;
    platform::events::WeakRef<platform::display::DisplayObject> app_;
};

}  // namespace vindel::mediator
