/*
 * Keeps the table behind stageService(), keyed by stage address and service type, and sweeps out
 * services whose stage has died.
 */
#include "platform/controls/StageService.h"

namespace vindel::platform::controls::detail {

std::map<std::pair<const display::Stage*, std::type_index>, StageServiceEntry>& stageServices() {
    static std::map<std::pair<const display::Stage*, std::type_index>, StageServiceEntry> services;
    return services;
}

// Runs before the lookup, so a new stage at a dead one's address gets no stale service.
void pruneStageServices() {
    auto& all = stageServices();
    for (auto it = all.begin(); it != all.end();) {
        if (it->second.service && it->second.life.expired()) {
            auto dead = std::move(it->second.service);  // destroyed after the map no longer holds it
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vindel::platform::controls::detail
