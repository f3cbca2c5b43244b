#pragma once
// One object of type T per stage (validation queue, popup manager, focus manager, touch claims),
// made on first use and destroyed with the stage... or rather, dropped the first time it is asked
// for after its stage died (stages are few and long-lived).

#include <map>
#include <memory>
#include <typeindex>

#include "platform/display/Stage.h"

namespace vindel::platform::controls {

namespace detail {
struct StageServiceEntry {
    std::weak_ptr<void> life;
    std::shared_ptr<void> service;
};
std::map<std::pair<const display::Stage*, std::type_index>, StageServiceEntry>& stageServices();
void pruneStageServices();
}  // namespace detail

template <typename T>
T& stageService(display::Stage& stage) {
    detail::pruneStageServices();
    auto& slot = detail::stageServices()[{&stage, std::type_index(typeid(T))}];
    if (!slot.service) {
        slot.life = stage.lifeToken();
        slot.service = std::make_shared<T>(stage);
    }
    return *static_cast<T*>(slot.service.get());
}

}  // namespace vindel::platform::controls
