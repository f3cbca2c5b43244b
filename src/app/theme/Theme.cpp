/*
 * Works out the display scale and then cuts the skin textures from the injected asset manager.
 */
#include "app/theme/Theme.h"

#include <algorithm>
#include <cassert>

#include "app/model/Constants.h"
#include "platform/display/AssetManager.h"
#include "platform/events/Event.h"

namespace vindel::theme {

Theme::Theme(platform::display::DisplayObjectContainer& root) : DisplayListWatcher(root) {}

void Theme::initialize(const platform::events::Event&) { initialize(); }

void Theme::initialize() {
    assert(assets && "the asset manager is injected before init_theme");
    // The smaller factor wins and a negative one becomes 0: 1.5 and 1.2 give 1.2.
    scale = std::max(0.0, std::min(model::Constants::HSCALE, model::Constants::VSCALE));
    textures.initialize(*assets);
}

}  // namespace vindel::theme
