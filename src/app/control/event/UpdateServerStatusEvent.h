#pragma once
// The address of a server whose ping was answered: by a fault (the failure notice) or, with
// `answered`, by the server itself (which chooses a failed endpoint again).

#include <string>

#include "app/control/event/AbstractEvent.h"

namespace vindel::control::event {

class UpdateServerStatusEvent final : public RequestEvent<UpdateServerStatusEvent> {
public:
    static constexpr std::string_view CLASS_NAME = "UpdateServerStatusEvent";
    static inline const std::string ID = "udp.UPDATE_SERVER_INFO_EVENT";

    explicit UpdateServerStatusEvent(std::string urlWithIp, bool answered = false)
        : RequestEvent<UpdateServerStatusEvent>(ID, nullptr, false, {}), answered(answered) {
        this->URLwithIp = std::move(urlWithIp);
    }

    std::string URLwithIp;
    bool answered = false;

    static const std::vector<EventField<UpdateServerStatusEvent>>& fields() {
        static const std::vector<EventField<UpdateServerStatusEvent>> table = {
            field<UpdateServerStatusEvent>("URLwithIp", &UpdateServerStatusEvent::URLwithIp)};
        return table;
    }
};

}  // namespace vindel::control::event
