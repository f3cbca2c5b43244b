#include "app/control/command/ServerStatusCommand.h"

#include "app/control/event/AppEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
#include "app/model/Constants.h"
#include "app/model/Model.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/events/EventDispatcher.h"

namespace vindel::control::command {

using event::AppEvent;
using model::Constants;

void ServerStatusCommand::execute(platform::events::Event& event) {
    if (auto* notice = dynamic_cast<event::UpdateServerStatusEvent*>(&event))
        _updateServerStatus(notice->URLwithIp, notice->answered);
}

bool ServerStatusCommand::urlBelongsTo(std::string_view url, std::string_view ip) {
    if (ip.empty()) return false;
    if (ip.find("://") != std::string_view::npos) {  // an online base URL
        if (url.substr(0, ip.size()) != ip) return false;
        return url.size() == ip.size() || url[ip.size()] == '/';
    }
    std::size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    std::size_t end = url.find_first_of(":/?#", start);
    return url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start) == ip;
}

void ServerStatusCommand::_updateServerStatus(const std::string& urlWithIp, bool answered) {
    auto selected = model_->selectedEndpoint;
    if (!selected || !urlBelongsTo(urlWithIp, selected->ip)) return;
    if (answered) {
        // Only one that a failure notice turned off: its addresses are still set.
        if (!selected->failed || selected->selected || Constants::ENDPOINT.empty()) return;
        selected->selected = true;
        selected->failed = false;
        if (model_->offlineEndpoints)
            for (const auto& e : *model_->offlineEndpoints)
                if (e && e != selected && e->ip == selected->ip) {
                    e->selected = true;
                    e->failed = false;
                }
        AppEvent connected(AppEvent::ENDPOINT_CONNECTED);
        if (selected->name) connected.data = *selected->name;
        dispatcher_->dispatchEvent(connected);
        return;
    }
    // Inside a pupil's session a failed ping says nothing the session's own requests will not
    // tell; turning the server off there would leave the next pupil's login dead.
    if (model_->loginData) return;
    selected->selected = false;
    selected->failed = true;
    dispatcher_->dispatchEvent(AppEvent(AppEvent::ENDPOINT_FAILED));
}

}  // namespace vindel::control::command
