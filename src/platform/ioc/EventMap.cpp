#include "platform/ioc/EventMap.h"

#include <algorithm>

namespace vindel::platform::ioc {

EventMap::~EventMap() { removeAllMappedEvents(); }

void EventMap::addMap(events::EventDispatcher& target, std::string type, std::string handlerKey,
                      events::Listener listener) {
    std::erase_if(records_, [](const Record& r) { return r.target.expired(); });
    const bool known = std::any_of(records_.begin(), records_.end(), [&](const Record& r) {
        return r.address == &target && r.type == type && r.key == handlerKey;
    });
    if (known) return;
    auto id = target.addEventListener(type, std::move(listener));
    records_.push_back(Record{events::WeakRef<events::EventDispatcher>(&target), &target, std::move(type),
                              std::move(handlerKey), id});
}

void EventMap::removeMap(events::EventDispatcher& target, std::string_view type, std::string_view handlerKey) {
    auto it = std::find_if(records_.begin(), records_.end(), [&](const Record& r) {
        return r.address == &target && !r.target.expired() && r.type == type && r.key == handlerKey;
    });
    if (it == records_.end()) return;
    target.removeEventListener(it->id);
    records_.erase(it);
}

void EventMap::removeAllForDispatcher(const events::EventDispatcher& target) {
    for (auto i = records_.size(); i-- > 0;)
        if (records_[i].address == &target) records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
}

void EventMap::removeAllMappedEvents() {
    // Popped before detaching, so the list is consistent whatever the removal does.
    while (!records_.empty()) {
        Record r = std::move(records_.back());
        records_.pop_back();
        if (auto* t = r.target.get()) t->removeEventListener(r.id);
    }
}

}  // namespace vindel::platform::ioc
