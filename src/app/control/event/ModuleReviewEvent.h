/*
 * Sends a request that names its module by a text code, together with the user and school ids. The
 * event type is fixed, the responder goes to the base, and the payload is read back through the
 * named entries of fields().
 */
#pragma once
// The questions to review in a module.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ModuleReviewEvent final : public RequestEvent<ModuleReviewEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ModuleReviewEvent";
    static inline const std::string MODULE_REVIEW_EVENT = "VDL1.MODULE_REVIEW_EVENT";

    // The user comes before the school and both are int, so the compiler does not notice a swap.
    ModuleReviewEvent(int idUsuario, int idEscola, std::string codigoModulo, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ModuleReviewEvent>(MODULE_REVIEW_EVENT, std::move(responder), false, {}) {
        // The parameters hide the fields of the same name; without this-> the parameter would be
        // assigned to itself and the field would keep its default.
        this->idUsuario = idUsuario;
        this->idEscola = idEscola;
        this->codigoModulo = std::move(codigoModulo);
    }

    int idUsuario = 0;
    std::string codigoModulo;
    int idEscola = 0;

    static const std::vector<EventField<ModuleReviewEvent>>& fields() {
        static const std::vector<EventField<ModuleReviewEvent>> table = {
            field<ModuleReviewEvent>("idUsuario", &ModuleReviewEvent::idUsuario),
            field<ModuleReviewEvent>("codigoModulo", &ModuleReviewEvent::codigoModulo),
            field<ModuleReviewEvent>("idEscola", &ModuleReviewEvent::idEscola)};
        return table;
    }
};

}  // namespace vindel::control::event
