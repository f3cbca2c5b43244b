#pragma once
// The question web view's own notices. They do not bubble and cannot be cancelled.

#include <any>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"

namespace vindel::brevio::events {

class QuestionWebViewEvent : public platform::events::Event {
public:
    static constexpr const char* DEVICE_READY = "QuestionWebViewEvent.DEVICE_READY";      // the page's bridge is ready
    static constexpr const char* DOM_LOADED = "QuestionWebViewEvent.DOM_LOADED";          // the page's DOM is loaded
    static constexpr const char* ON_GET_SNAPSHOT = "QuestionWebViewEvent.ON_GET_SNAPSHOT";  // getSnapShot()'s picture is in

    explicit QuestionWebViewEvent(std::string type, std::optional<nlohmann::json> domLoadedData = std::nullopt)
        : Event(std::move(type)), domLoadedData(std::move(domLoadedData)) {}

    std::optional<nlohmann::json> domLoadedData;  // the first argument of the page call; none without one

    // Handlers bound by property name read payloads type-erased (an empty value for none).
    std::optional<std::any> property(std::string_view name) const override {
        if (name == "domLoadedData") return domLoadedData ? std::any(*domLoadedData) : std::any();
        return Event::property(name);
    }
    std::string_view className() const override { return "QuestionWebViewEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<QuestionWebViewEvent>(*this); }
};

}  // namespace vindel::brevio::events
