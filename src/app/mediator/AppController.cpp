/*
 * Turns bus events into calls on one shared ViewManager, which holds the views; this class keeps
 * just its pointers to the manager and the bus. inject() must run first, because both come from
 * the container there. Without a manager the add and remove calls do nothing, while INIT_EVENT
 * depends on the dispatcher alone.
 */
#include "app/mediator/AppController.h"

#include "app/control/event/AppEvent.h"
#include "app/control/event/InitApplicationEvent.h"
#include "app/base/Trace.h"
#include "app/base/EventPayload.h"
#include "app/mediator/ViewManager.h"
#include "app/view/ShellViews.h"
#include "platform/ioc/Container.h"

namespace vindel::control {

using platform::display::DisplayObject;

void AppController::inject(platform::ioc::Container& c) {
    dispatcher = &c.dispatcher();
    viewManager = c.get<mediator::ViewManager>();
    using event::AppEvent;
    c.mapHandler(this, AppEvent::INITVIEWS, [this](platform::events::Event&) { initializeViews(); });
    c.mapHandler(this, AppEvent::ADDVIEW, [this](platform::events::Event& e) {
        // The payload's type picks the overload: a ViewClass is built into a view on arrival, a
        // ViewHandoff brings one already made.
        if (const auto* cls = mediator::payloadAs<mediator::ViewClass>(e.data)) addView(*cls);
        else if (const auto* handoff = mediator::payloadAs<mediator::ViewHandoff>(e.data)) addView(*handoff);
    });
    c.mapHandler(this, AppEvent::REMOVEVIEW, [this](platform::events::Event& e) {
        if (const auto* view = mediator::payloadAs<DisplayObject*>(e.data)) removeView(*view);
    });
    c.mapHandler(this, AppEvent::CHANGEVIEW, [this](platform::events::Event&) { changeView(); });
}

void AppController::postConstruct() { util::trace("AppController.postConstruct"); }
void AppController::preDestroy() { util::trace("AppController.preDestroy"); }

void AppController::initializeViews() {
    addView(mediator::ViewClass::of<view::BackgroundView>());
    addView(mediator::ViewClass::of<view::MenuView>());
    addView(mediator::ViewClass::of<view::LoginView>());
    // Comes after the three addView() calls, so a listener can count on them having run.
    if (dispatcher) dispatcher->dispatchEventWith(event::InitApplicationEvent::INIT_EVENT);
}

void AppController::addView(const mediator::ViewClass& cls) {
    if (viewManager) viewManager->addView(cls.make());
}

// Moving the view out empties the hand-off. The checks come first, so a hand-off whose view is
// already shown keeps it.
void AppController::addView(const mediator::ViewHandoff& handoff) {
    // A view already shown adds nothing.
    if (viewManager && handoff && *handoff && !viewManager->contains(handoff->get())) viewManager->addView(std::move(*handoff));
}

void AppController::removeView(DisplayObject* view) {
    if (viewManager && view) viewManager->removeView(*view);
}

}  // namespace vindel::control
