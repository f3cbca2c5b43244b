#pragma once
// Restarts a module: the one it names (its node code), never whatever is selected when it goes out.
// The constructor takes the school before the module, unlike the declaration.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class ModuleResetEvent final : public RequestEvent<ModuleResetEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "ModuleResetEvent";
    static inline const std::string MODULE_RESET_EVENT = "VDL1.MODULE_RESET_EVENT";

    ModuleResetEvent(int idUsuario, int idEscola, int idModulo, std::string codigoModulo,
                     ServiceResponderPtr responder = nullptr)
        : RequestEvent<ModuleResetEvent>(MODULE_RESET_EVENT, std::move(responder), false, {}) {
        this->idUsuario = idUsuario;
        this->idEscola = idEscola;
        this->idModulo = idModulo;
        this->codigoModulo = std::move(codigoModulo);
    }

    int idUsuario = 0;
    int idModulo = 0;
    std::string codigoModulo;  // the module's node code, what the reset request names
    int idEscola = 0;

    static const std::vector<EventField<ModuleResetEvent>>& fields() {
        static const std::vector<EventField<ModuleResetEvent>> table = {
            field<ModuleResetEvent>("idUsuario", &ModuleResetEvent::idUsuario),
            field<ModuleResetEvent>("idModulo", &ModuleResetEvent::idModulo),
            field<ModuleResetEvent>("codigoModulo", &ModuleResetEvent::codigoModulo),
            field<ModuleResetEvent>("idEscola", &ModuleResetEvent::idEscola)};
        return table;
    }
};

}  // namespace vindel::control::event
