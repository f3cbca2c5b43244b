/*
 * Carries the user, module and school ids of one request, plus an optional responder that is
 * handed to the base. The constructor copies the ids into public fields, and fields() publishes
 * them by name as member pointers, so generic code can read the payload.
 */
#pragma once
// Registers that a module was opened.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ModuleOpenEvent final : public RequestEvent<ModuleOpenEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ModuleOpenEvent";
    static inline const std::string MODULE_OPEN_EVENT = "VDL1.MODULE_OPEN_EVENT";

    // All three ids are int, so swapped arguments still compile: (7, 12, 3) means user 7, module
    // 12, school 3, while the table lists them as 12, 3, 7.
    ModuleOpenEvent(int idUsuario, int idModulo, int idEscola, ServiceResponderPtr responder = nullptr)
        : RequestEvent<ModuleOpenEvent>(MODULE_OPEN_EVENT, std::move(responder), false, {}) {
        this->idUsuario = idUsuario;
        this->idModulo = idModulo;
        this->idEscola = idEscola;
    }

    int idModulo = 0;
    int idEscola = 0;
    int idUsuario = 0;

    static const std::vector<EventField<ModuleOpenEvent>>& fields() {
        static const std::vector<EventField<ModuleOpenEvent>> table = {
            field<ModuleOpenEvent>("idModulo", &ModuleOpenEvent::idModulo),
            field<ModuleOpenEvent>("idEscola", &ModuleOpenEvent::idEscola),
            field<ModuleOpenEvent>("idUsuario", &ModuleOpenEvent::idUsuario)};
        return table;
    }
};

}  // namespace vindel::control::event
