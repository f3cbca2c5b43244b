#pragma once
// Question-view base of the apps group; never built by itself.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event::apps {

class GetQuestionEvent : public AbstractEvent {
public:
    static constexpr std::string_view CLASS_NAME = "GetQuestionEvent";

protected:
    GetQuestionEvent(std::string type, int idQuestion, int width, int height, ServiceResponderPtr responder = nullptr)
        : AbstractEvent(std::move(type), std::move(responder), false, {}) {
        this->idQuestion = idQuestion;
        this->width = width;
        this->height = height;
    }

public:
    int idQuestion = 0;
    int width = 0;
    int height = 0;

    // The fields of this base, for the tables of its subclasses (request-id order).
    template <class T>
    static std::vector<EventField<T>> baseFields() {
        return {field<T>("idQuestion", &GetQuestionEvent::idQuestion), field<T>("width", &GetQuestionEvent::width),
                field<T>("height", &GetQuestionEvent::height)};
    }
    // Payloads by name, for handlers bound by property names.
    std::optional<std::any> property(std::string_view name) const override {
        for (const auto& f : baseFields<GetQuestionEvent>())
            if (f.name == name) return f.get(*this);
        return AbstractEvent::property(name);
    }
    std::string_view className() const override { return CLASS_NAME; }
};

}  // namespace vindel::control::event::apps
