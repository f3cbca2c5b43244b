#pragma once
// A panel's skin part, set by its theme, moved under `parent`: the part as added, or null when the
// theme gave none (the slot is left empty either way).

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace vindel::apps::performance::view::panels {

inline platform::display::DisplayObject* adoptSkin(platform::display::DisplayObjectContainer& parent,
                                                   std::unique_ptr<platform::display::DisplayObject>& skin) {
    if (!skin) return nullptr;
    return &parent.addChild(std::move(skin));
}

}  // namespace vindel::apps::performance::view::panels
