/*
 * Keeps listeners in one list sorted by priority and calls them synchronously. dispatchEvent fixes
 * the bubbling path, then invoke runs the matching listeners of each dispatcher on it. Records are
 * shared between the list and the snapshots of running dispatches, so the removed flag, not
 * absence from the list, is what stops a listener that a snapshot still holds.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace vindel::platform::events {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    // A handler may destroy this dispatcher while invoke is running; the flags reach the records
    // its snapshot keeps.
    for (auto& r : records_) r->removed = true;
}

ListenerId EventDispatcher::addEventListener(std::string type, Listener listener, int priority) {
    // Ids count up and are not reused, so removing by an old id cannot hit a newer listener.
    auto id = nextId_++;
    auto record = std::make_shared<Record>(Record{id, std::move(type), std::move(listener), false, priority});
    // After every listener of the same or a higher priority.
    auto at = std::find_if(records_.begin(), records_.end(), [priority](const auto& r) { return r->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 0 goes last and a new 3 goes between 5 and the
    // first 0.
    records_.insert(at, std::move(record));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    auto it = std::find_if(records_.begin(), records_.end(), [id](const auto& r) { return r->id == id; });
    if (it == records_.end()) return;
    (*it)->removed = true;
    records_.erase(it);
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(records_, [type](const auto& r) {
        if (r->type != type) return false;
        // Marked before the list lets go of it, for the sake of a dispatch that is still running.
        r->removed = true;
        return true;
    });
}

void EventDispatcher::removeEventListeners() {
    for (auto& r : records_) r->removed = true;
    records_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(records_.begin(), records_.end(), [type](const auto& r) { return r->type == type; });
}

Subscription EventDispatcher::on(std::string type, Listener listener, int priority) {
    auto id = addEventListener(std::move(type), std::move(listener), priority);
    // The weak reference makes a late cancel do nothing once the dispatcher is gone.
    WeakRef<EventDispatcher> self(this);
    return Subscription([self, id] {
        if (auto* d = self.get()) d->removeEventListener(id);
    });
}

void EventDispatcher::invoke(Event& event) {
    // Snapshot: listeners added now wait for the next dispatch; removed ones are skipped.
    std::vector<std::shared_ptr<Record>> snapshot;
    // The type is read afresh for each dispatcher on the path, so a handler that calls setType
    // changes which listeners match further up.
    for (const auto& r : records_)
        if (r->type == event.type()) snapshot.push_back(r);
    if (snapshot.empty()) return;
    WeakRef<EventDispatcher> self(this);
    for (const auto& r : snapshot) {
        // self is a local, so it can still be asked after a listener has destroyed this
        // dispatcher.
        if (r->removed || !self) continue;
        event.currentTarget_ = self;
        Listener fn = r->listener;  // the listener may remove itself while it runs
        fn(event);
        // Ends this dispatcher's listeners; stopImmediatePropagation sets stopped_ as well, which
        // ends the path in dispatchEvent.
        if (event.stoppedNow_) break;
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Clears what an earlier dispatch of the same event object left behind, which would otherwise
    // end this one after its first listener or dispatcher.
    event.stopped_ = event.stoppedNow_ = false;
    event.target_ = WeakRef<EventDispatcher>(this);
    // Weak references, because a handler may destroy or reparent ancestors; the route stays as it
    // was at the start.
    std::vector<WeakRef<EventDispatcher>> path{WeakRef<EventDispatcher>(this)};
    if (event.bubbles())
        for (auto* p = bubbleParent(); p; p = p->bubbleParent()) path.emplace_back(p);
    for (auto& ref : path) {
        auto* d = ref.get();
        if (!d) continue;
        d->invoke(event);
        if (event.stopped_) break;
    }
    // target_ stays set, so the sender can still read it after the dispatch.
    event.currentTarget_.reset();
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
    Event e(std::move(type), bubbles, std::move(data));
    dispatchEvent(e);
}

}  // namespace vindel::platform::events
