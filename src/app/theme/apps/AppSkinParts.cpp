#include "app/theme/apps/AppSkinParts.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/Theme.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::apps {

std::unique_ptr<platform::display::Image> imageOf(const Theme& theme, const std::string& name) {
    if (!theme.assets) return nullptr;
    auto t = theme.assets->texture(name);
    return t ? std::make_unique<platform::display::Image>(t) : nullptr;
}

std::unique_ptr<platform::display::DisplayObject> scale3Of(const platform::display::Scale3Textures& t) {
    if (!t.texture) return nullptr;
    return std::make_unique<platform::display::Scale3Image>(t);
}

std::unique_ptr<platform::display::DisplayObject> scale9Of(const platform::display::Scale9Textures& t) {
    if (!t.texture) return nullptr;
    return std::make_unique<platform::display::Scale9Image>(t);
}

std::unique_ptr<platform::display::BitmapTextRenderer> shadowRenderer(double dx, double dy, std::uint32_t color,
                                                                      double alpha) {
    auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    r->dropShadowOffsetX = dx;
    r->dropShadowOffsetY = dy;
    r->dropShadowColor = color;
    r->dropShadowAlpha = alpha;
    return r;
}

void hideScrollBars(platform::controls::Scroller& scroller) {
    auto hidden = [] {
        auto bar = std::make_unique<platform::controls::ScrollBar>();
        bar->setVisible(false);
        return bar;
    };
    scroller.setVerticalScrollBarFactory(hidden);
    scroller.setHorizontalScrollBarFactory(hidden);
}

void setListBackground(platform::controls::Scroller& list, std::unique_ptr<platform::display::DisplayObject> background) {
    if (!background) return;
    background->setTouchable(false);
    auto* bg = &list.addChildAt(std::move(background), 0);
    auto fit = [&list, bg](platform::events::Event&) {
        bg->setWidth(list.actualWidth());
        bg->setHeight(list.actualHeight());
    };
    list.addEventListener(platform::controls::ControlEvents::RESIZE, fit);
}

std::string localeText(const Theme& theme, const char* key) {
    return theme.locale ? theme.locale->getString("locale", key) : std::string();
}

}  // namespace vindel::theme::apps
