#include "app/control/AppController.h"

#include "app/control/event/AppEvent.h"
#include "app/control/event/InitApplicationEvent.h"
#include "app/control/util/Trace.h"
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
    // The payload by name: a view class or a hand-off to add, a view or a weak reference to remove.
    c.mapTypedHandler<std::any>(this, AppEvent::ADDVIEW, {"data"}, [this](std::any data) { addView(data); });
    c.mapTypedHandler<std::any>(this, AppEvent::REMOVEVIEW, {"data"}, [this](std::any data) { removeView(data); });
    c.mapHandler(this, AppEvent::CHANGEVIEW, [this](platform::events::Event&) { changeView(); });
}

void AppController::postConstruct() { util::trace("AppController.postConstruct"); }
void AppController::preDestroy() { util::trace("AppController.preDestroy"); }

void AppController::initializeViews() {
    addView(mediator::ViewClass::of<view::BackgroundView>());
    addView(mediator::ViewClass::of<view::MenuView>());
    addView(mediator::ViewClass::of<view::LoginView>());
    if (dispatcher) dispatcher->dispatchEventWith(event::InitApplicationEvent::INIT_EVENT);
}

void AppController::addView(const std::any& data) {
    if (!viewManager) return;
    if (auto* cls = std::any_cast<mediator::ViewClass>(&data)) {
        viewManager->addView(cls->make());
    } else if (auto* handoff = std::any_cast<mediator::ViewHandoff>(&data)) {
        if (*handoff && **handoff && !viewManager->contains((*handoff)->get())) viewManager->addView(std::move(**handoff));
    }
    // Anything else (a text, a view already shown) adds nothing.
}

void AppController::removeView(const std::any& data) {
    if (!viewManager) return;
    DisplayObject* view = nullptr;
    if (auto* p = std::any_cast<DisplayObject*>(&data)) view = *p;
    else if (auto* w = std::any_cast<platform::events::WeakRef<DisplayObject>>(&data)) view = w->get();
    if (view) viewManager->removeView(*view);
}

}  // namespace vindel::control
