#pragma once
// The address of a server whose ping was answered by a fault.

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class UpdateServerStatusEvent final : public RequestEvent<UpdateServerStatusEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "UpdateServerStatusEvent";
    static inline const std::string ID = "udp.UPDATE_SERVER_INFO_EVENT";

    explicit UpdateServerStatusEvent(std::string urlWithIp)
        : RequestEvent<UpdateServerStatusEvent>(ID, nullptr, false, {}) {
        this->URLwithIp = std::move(urlWithIp);
    }

    std::string URLwithIp;

    static const std::vector<EventField<UpdateServerStatusEvent>>& fields() {
        static const std::vector<EventField<UpdateServerStatusEvent>> table = {
            field<UpdateServerStatusEvent>("URLwithIp", &UpdateServerStatusEvent::URLwithIp)};
        return table;
    }
};

}  // namespace vindel::control::event
