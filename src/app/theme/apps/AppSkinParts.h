#pragma once
// Small builders the app skins share: images by texture name, scale-3 and scale-9 images of the
// sliced skins, the drop-shadow renderer, hidden scroll bars and a list background that follows
// the list's size.

#include <cstdint>
#include <memory>
#include <string>

#include "app/theme/HiddenScrollBars.h"
#include "platform/controls/List.h"
#include "platform/display/BitmapTextRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/ScaleTextures.h"

namespace vindel::theme {
class Theme;
}
namespace vindel::view::panels {
class NavigationButtons;
}

namespace vindel::theme::apps {

std::unique_ptr<platform::display::Image> imageOf(const Theme& theme, const std::string& textureName);
std::unique_ptr<platform::display::DisplayObject> scale3Of(const platform::display::Scale3Textures& textures);
std::unique_ptr<platform::display::DisplayObject> scale9Of(const platform::display::Scale9Textures& textures);
std::unique_ptr<platform::display::BitmapTextRenderer> shadowRenderer(double dx, double dy, std::uint32_t color,
                                                                      double alpha = 1);
using theme::hideScrollBars;  // scroll bars never shown
// A background under the list's rows, sized with the list.
void setListBackground(platform::controls::Scroller& list, std::unique_ptr<platform::display::DisplayObject> background);
// A crumb bar of the apps: one row, crumbs overlapping by 28 px, first crumb and the others with
// their own skins (pressed as resting), labels in `fontName` 24 white with a shadow above.
void skinCrumbBar(const Theme& theme, view::panels::NavigationButtons& bar, const std::string& fontName);
std::string localeText(const Theme& theme, const char* key);

}  // namespace vindel::theme::apps
