/*
 * Sends the overlay events to the bus and keeps the search lock in the shared Model. attach has to
 * run before the overlay and lock methods, which use both pointers without testing them.
 */
#include "app/control/command/EndpointBusy.h"

#include "app/control/event/AppEvent.h"
#include "app/model/Model.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::command {

using event::AppEvent;

void EndpointBusy::attach(platform::events::EventDispatcher* bus, std::shared_ptr<model::Model> model) {
    bus_ = bus;
    model_ = std::move(model);
}

void EndpointBusy::show() {
    if (shows_ && shows_()) bus_->dispatchEvent(AppEvent(AppEvent::SHOW_BUSY));
}

// Sent whatever the role says; removeOwn is the variant that asks first.
void EndpointBusy::remove() { bus_->dispatchEvent(AppEvent(AppEvent::REMOVE_BUSY)); }

void EndpointBusy::removeOwn() {
    if (shows_ && shows_()) remove();
}

bool EndpointBusy::searchLocked() const { return model_->serverSearchRunning; }
void EndpointBusy::lockSearch() { model_->serverSearchRunning = true; }
void EndpointBusy::unlockSearch() { model_->serverSearchRunning = false; }

}  // namespace vindel::control::command
