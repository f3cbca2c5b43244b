#pragma once
// The one registry of control initialisers, and the holder of what they need: the asset manager,
// the locale texts, the skin textures, the fonts and the display scale.
//
// Initialisers are registered per exact control class, with an optional style name, and run when
// a control first enters the display tree under the root (see DisplayListWatcher): the first
// named initialiser whose style name the control carries, else the class default, once per
// control. "init_theme" sets the scale and cuts the skins; skins read before it are empty.

#include <limits>

#include "app/theme/resources/Fonts.h"
#include "app/theme/resources/Textures.h"
#include "platform/controls/DisplayListWatcher.h"

namespace vindel::platform::display {
class AssetManager;
}
namespace vindel::platform::events {
class Event;
}
namespace vindel::brevio::utils {
class LocaleManager;
}

namespace vindel::theme {

class Theme : public platform::controls::DisplayListWatcher {
public:
    explicit Theme(platform::display::DisplayObjectContainer& root);

    platform::display::AssetManager* assets = nullptr;  // injected; outlives the theme
    brevio::utils::LocaleManager* locale = nullptr;     // injected
    resources::Textures textures;
    resources::Fonts fonts;
    double scale = std::numeric_limits<double>::quiet_NaN();  // set by "init_theme"

    // Handler of "init_theme": sets scale = max(0, min(HSCALE, VSCALE)), then cuts the skins.
    void initialize(const platform::events::Event& event);
    void initialize();
};

}  // namespace vindel::theme
