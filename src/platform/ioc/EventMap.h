#pragma once
// A listener map: adds listeners to dispatchers and remembers them, so that their owner can
// detach them all at once (removeAllMappedEvents(), usually in its dispose).
//
// A listener is identified by (target, type, handler key). The key is given explicitly (a name),
// or made from an owner and a member function; std::function objects are never compared. Adding
// a triple that is already recorded does nothing, so each triple is listened to once.
//
// removeAllForDispatcher() forgets records only: those listeners stay on the target until the
// target dies, so what they capture must outlive the target (or be held weakly).
// A target that dies first is fine: its records are skipped. The map detaches whatever is still
// recorded when it is destroyed.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::ioc {

class EventMap {
public:
    EventMap() = default;
    ~EventMap();
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;

    void addMap(events::EventDispatcher& target, std::string type, std::string handlerKey, events::Listener listener);
    void removeMap(events::EventDispatcher& target, std::string_view type, std::string_view handlerKey);

    // Member-function form: the key is (owner, method), as a bound method would compare.
    template <typename Owner>
    void addMap(events::EventDispatcher& target, std::string type, Owner* owner, void (Owner::*method)(events::Event&)) {
        addMap(target, std::move(type), methodKey(owner, method), [owner, method](events::Event& e) { (owner->*method)(e); });
    }
    template <typename Owner>
    void removeMap(events::EventDispatcher& target, std::string_view type, Owner* owner, void (Owner::*method)(events::Event&)) {
        removeMap(target, type, methodKey(owner, method));
    }

    void removeAllForDispatcher(const events::EventDispatcher& target);  // records only, last first
    void removeAllMappedEvents();                                        // detaches, last first

private:
    struct Record {
        events::WeakRef<events::EventDispatcher> target;
        const void* address;  // compared even after the target died
        std::string type;
        std::string key;
        events::ListenerId id;
    };

    template <typename Owner, typename Method>
    static std::string methodKey(Owner* owner, Method method) {
        auto bytes = std::bit_cast<std::array<unsigned char, sizeof(Method)>>(method);
        std::string key = typeid(Method).name();
        key += '@' + std::to_string(reinterpret_cast<std::uintptr_t>(owner)) + ':';
        for (unsigned char b : bytes) key += std::to_string(b) + ',';
        return key;
    }

    std::vector<Record> records_;
};

}  // namespace vindel::platform::ioc
