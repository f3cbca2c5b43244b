#pragma once
// What a socket-library client tells its listeners. `data` (the Event payload) carries the value:
// a ServerFound for SERVER_FOUND, nothing otherwise.

#include <array>
#include <optional>
#include <string>

#include "platform/events/Event.h"

namespace vindel::sockwire::events {

// The announcement match: the whole matched text, the name and the guid.
using AnnouncementMatch = std::array<std::string, 3>;

struct ServerFound {
    std::string ip;                            // the sender's address
    std::optional<AnnouncementMatch> message;  // none when the answer holds no announcement
};

class ClientEvent : public platform::events::Event {
public:
    static inline const std::string CONNECTED = "br.com.korvel.sockwire.events.ClientEvent.Connected";
    static inline const std::string SERVER_FOUND = "br.com.korvel.sockwire.events.ClientEvent.ServerFound";
    static inline const std::string DATA_RECEIVED = "br.com.korvel.sockwire.events.ClientEvent.DataReceived";
    static inline const std::string SERVER_TIMEOUT = "br.com.korvel.sockwire.events.ClientEvent.ServerTimeout";
    static inline const std::string SERVER_DISCONNECTED =
        "br.com.korvel.sockwire.events.ClientEvent.ServerDisconnected";

    explicit ClientEvent(std::string type) : Event(std::move(type)) {}
    ClientEvent(std::string type, ServerFound found) : Event(std::move(type), false, std::move(found)) {}

    std::string_view className() const override { return "ClientEvent"; }
    std::unique_ptr<Event> clone() const override { return std::make_unique<ClientEvent>(*this); }
};

}  // namespace vindel::sockwire::events
