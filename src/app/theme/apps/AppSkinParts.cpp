/*
 * Builds skin pieces from the theme's textures and fonts, and applies two complete looks, a list
 * background and a crumb bar. The image builders answer null when their texture is missing, so a
 * caller can put a fallback in its place; setListBackground takes that null and leaves the list
 * alone. The button factories set here run after skinCrumbBar has returned and hold the theme by
 * reference, so the theme has to outlive the bar.
 */
#include "app/theme/apps/AppSkinParts.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/brevio/skins/Scale3ImageStateValueSelector.h"
#include "app/theme/Theme.h"
#include "app/view/panels/NavigationButtons.h"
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


// Index 0 puts the background behind the children already there, and with touch off it does not
// take touches meant for the list. After the move the list owns the background, so the raw pointer
// in the listener is valid only while that child stays in the list. Width and height are copied
// from the list at each RESIZE.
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

void skinCrumbBar(const Theme& th, view::panels::NavigationButtons& bar, const std::string& fontName) {
    bar.direction = platform::display::Direction::Horizontal;
    bar.gap = -28;
    bar.horizontalAlign = platform::controls::HorizontalAlign::Left;
    bar.paddingTop = bar.paddingBottom = 2;
    bar.verticalAlign = platform::controls::VerticalAlign::Justify;  // no alignment: on top, stretched
    auto crumb = [&th, fontName](const platform::display::Scale3Textures& skin, double leftPadding) {
        auto b = std::make_unique<platform::controls::Button>();
        b->setMinWidth(90);
        b->setMinHeight(42);
        b->setHeight(42);
        b->setLabelFactory([] { return shadowRenderer(0, -2, 0x000000); });
        b->setDefaultLabelFormat(th.fonts.bitmapFont(fontName, 24, 0xFFFFFF));
        b->paddingLeft = leftPadding;
        b->paddingRight = 25;
        b->labelOffsetY = -1;
        auto selector = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
        if (skin.texture) selector->defaultValue = skin;
        b->setStateToSkinFunction(selector->asStateFunction(selector));
        return b;
    };
    // With a gap of -28 a later crumb starts 28 px before the previous one ends, so of its 35 px
    // left padding only 7 px lie clear of the overlap. The first crumb has nothing before it and
    // manages with 15.
    bar.setFirstButtonFactory([&th, crumb] { return crumb(th.textures.appNavBarFirstBtnDefault, 15); });
    bar.setButtonFactory([&th, crumb] { return crumb(th.textures.appNavBarMiddleBtnDefault, 35); });
    bar.setLastButtonFactory([&th, crumb] { return crumb(th.textures.appNavBarMiddleBtnDefault, 35); });
}

std::string localeText(const Theme& theme, const char* key) {
    return theme.locale ? theme.locale->getString("locale", key) : std::string();
}

}  // namespace vindel::theme::apps
