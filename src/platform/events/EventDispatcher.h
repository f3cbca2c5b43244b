#pragma once
// A synchronous, re-entrant event dispatcher with optional bubbling.
//
// Guarantees:
//  - listeners run by priority (higher first), equal priorities in registration order;
//  - a listener added during a dispatch is not called by that dispatch; one removed during it
//    is not called afterwards;
//  - the dispatcher, or any ancestor on the bubbling path, may be destroyed by a handler: the
//    path is collected first and dead members are skipped;
//  - bubbling events go to bubbleParent() after the target, up to the top.
// Listeners are removed by their Subscription, by id, or all at once; never by comparing functions.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::events {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

class EventDispatcher : public Weakable {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Adds a listener; returns its id (for removeEventListener). The listener lives until removed.
    ListenerId addEventListener(std::string type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    void removeEventListeners(std::string_view type);  // every listener of that type
    void removeEventListeners();                       // every listener
    bool hasEventListener(std::string_view type) const;

    // Adds a listener that ends with the returned Subscription.
    [[nodiscard]] Subscription on(std::string type, Listener listener, int priority = 0);

    // Typed form: the listener only sees events of class E (others of the same type are skipped).
    template <typename E>
    [[nodiscard]] Subscription on(std::string type, std::function<void(E&)> listener) {
        return on(std::move(type), [fn = std::move(listener)](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
        });
    }

    // Dispatches to this object's listeners and, when the event bubbles, to every bubbleParent().
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(static_cast<Event&>(event)); }
    void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

    // The next dispatcher on the bubbling path (display objects answer their parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Record {
        ListenerId id;
        std::string type;
        Listener listener;
        bool removed = false;
        int priority = 0;
    };
    void invoke(Event& event);

    std::vector<std::shared_ptr<Record>> records_;
    ListenerId nextId_ = 1;
};

}  // namespace vindel::platform::events
