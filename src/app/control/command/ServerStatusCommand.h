#pragma once
// The failure notice (UpdateServerStatusEvent): what a ping of the chosen endpoint said. A failure
// marks the endpoint failed (ENDPOINT_FAILED); a later answer of the same server, after such a
// failure, chooses it again (ENDPOINT_CONNECTED).
//
// Hardening over the bare protocol: the notice compares the whole address, not a substring, and
// changes nothing while a pupil's session runs.

#include <string>
#include <string_view>

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class ServerStatusCommand : public AbstractCommand {
public:
    // The name the fault details and the analytics have always shown for the endpoint commands.
    std::string_view commandName() const override { return "UDPSocketCommand"; }
    void execute(platform::events::Event& event) override;

    // Whole-address match of a service URL against an endpoint address.
    static bool urlBelongsTo(std::string_view url, std::string_view ip);

private:
    void _updateServerStatus(const std::string& urlWithIp, bool answered);
};

}  // namespace vindel::control::command
