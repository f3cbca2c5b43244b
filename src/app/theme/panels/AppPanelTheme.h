#pragma once
// The looks of the apps bar (AppPanel) and of its buttons (AppListItemRenderer).

#include <map>

#include "platform/display/Texture.h"

namespace vindel::theme { class Theme; }

namespace vindel::theme::panels {

class AppPanelTheme {
public:
    Theme* theme = nullptr;  // injected

    void postConstruct();

private:
    // A skin texture darkened for the pressed state, made once per texture.
    platform::display::TexturePtr pressed(const platform::display::TexturePtr& texture);
    std::map<const platform::display::Texture*, platform::display::TexturePtr> pressed_;
};

}  // namespace vindel::theme::panels
