/*
 * Covers two token requests with one payload; the type passed by the sender tells validation from
 * refresh.
 */
#pragma once
// Token service requests; the constructor's token fills `tk`.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class TokenEvent final : public RequestEvent<TokenEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "TokenEvent";
    static inline const std::string VALIDATE_EVENT = "VDL1.VALIDATE_EVENT";
    static inline const std::string REFRESH_EVENT = "VDL1.REFRESH_EVENT";

    // Type and token are both strings, so swapped arguments compile and would put the token in the
    // event type.
    TokenEvent(std::string type, std::string token, ServiceResponderPtr responder = nullptr)
        : RequestEvent<TokenEvent>(std::move(type), std::move(responder), false, {}) {
        this->tk = std::move(token);
    }

    std::string tk;

    static const std::vector<EventField<TokenEvent>>& fields() {
        // The published name is "tk"; a lookup for "token" finds no entry.
        static const std::vector<EventField<TokenEvent>> table = {field<TokenEvent>("tk", &TokenEvent::tk)};
        return table;
    }
};

}  // namespace vindel::control::event
