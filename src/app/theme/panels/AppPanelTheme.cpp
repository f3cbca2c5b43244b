/*
 * Registers the looks of the apps bar, its item renderers, their inner buttons and the task-count
 * label. Registration only stores lambdas; each one reads the assets, textures and fonts when a
 * matching control is styled. The renderers also get a callback into pressed(), which makes and
 * keeps the darker copies of their skins, so this object must outlive the renderers it has styled.
 */
#include "app/theme/panels/AppPanelTheme.h"

#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"

namespace vindel::theme::panels {

using platform::controls::Button;
using platform::controls::Label;
using resources::Fonts;
using resources::T;
using view::panels::AppPanel;
using view::renderers::AppListItemRenderer;

// The source texture's address is the key, so renderers that share a skin also share one darkened
// copy. The slot is a reference into the map: the first request finds it empty and fills it in
// place, and later ones return it without copying pixels again. A null texture is handed back
// before the lookup, so it adds no entry.
platform::display::TexturePtr AppPanelTheme::pressed(const platform::display::TexturePtr& texture) {
    if (!texture) return texture;
    auto& slot = pressed_[texture.get()];
    if (!slot) {
        platform::display::ColorMatrixFilter darker;
        darker.adjustBrightness(-0.1);
        slot = platform::display::Texture::fromBitmap(darker.apply(texture->copyPixels()));
    }
    return slot;
}

void AppPanelTheme::postConstruct() {
    Theme* t = theme;
    // The asset manager is looked up on each call, not captured at registration. Without one the
    // result is null, so the bar background is skipped and the renderer fields below receive null
    // textures.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };

    t->registerInitializer<AppPanel>([texture](AppPanel& bar) {
        if (auto bg = texture(T::MENU_CB_FOLHAS)) bar.backgroud = std::make_unique<platform::display::Image>(bg);
        auto layout = std::make_unique<platform::controls::HorizontalLayout>();
        layout->paddingLeft = layout->paddingRight = 20;
        layout->paddingTop = layout->paddingBottom = 0;
        layout->gap = 20;
        // A handful of buttons: every one exists, each keeps its own width (a virtual row would take
        // the bar's width).
        layout->useVirtualLayout = false;
        layout->horizontalAlign = platform::controls::HorizontalAlign::Center;
        layout->verticalAlign = platform::controls::VerticalAlign::Justify;
        bar.layout = std::move(layout);
        bar.itemRendererType = [] { return std::make_unique<AppListItemRenderer>(); };
        bar.itensHeight = 55;
        bar.rightReserve = 72;  // the version label's corner
        bar.minGap = 8;
    });

    t->registerInitializer<AppListItemRenderer>([this, t, texture](AppListItemRenderer& r) {
        r.preferredWidth = 180;
        r.setWidth(180);
        r.titleFormat = [t](double size) { return t->fonts.bitmapFont(Fonts::MyriadProSemiBold, size, 0xFFFFFF); };
        r.titleSize = 22;
        r.minTitleSize = 14;
        const auto& x = t->textures;
        r.backgroundTexture1 = x.appButtonTexture1;
        r.backgroundTexture2 = x.appButtonTexture2;
        r.backgroundTexture3 = x.appButtonTexture3;
        r.backgroundTexture4 = x.appButtonTexture4;
        r.backgroundTexture5 = x.appButtonTexture5;
        r.backgroundTexture6 = x.appButtonTexture6;
        r.backgroundTexture7 = x.appButtonTexture7;
        r.backgroundTextureDefault = x.appButtonTextureDefault;
        r.taskCounter = texture(T::MENU_TASK_COUNTER);
        // Icons are chosen by number, and 10 and 11 share one icon. Without an asset manager the
        // keys are still present but hold null textures.
        r.iconSelector = {{3, texture(T::MENU_APP_BAR_ICON_PONTUACAO)},
                          {4, texture(T::MENU_APP_BAR_ICON_CONQUISTAS)},
                          {5, texture(T::MENU_APP_BAR_ICON_TAREFAS)},
                          {10, texture(T::MENU_APP_BAR_ICON_INDICE)},
                          {11, texture(T::MENU_APP_BAR_ICON_INDICE)},
                          {16, texture(T::MENU_APP_BAR_ICON_ACADEMIA)}};
        // The renderer asks for a darkened skin through this callback, so a copy is made on the
        // first request for it and not while styling.
        r.pressedTexture = [this](const platform::display::TexturePtr& tex) { return pressed(tex); };
    });

    t->registerInitializer<Button>(
        [t](Button& b) {
            b.setLabelFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
            b.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 22, 0xFFFFFF));
            b.labelOffsetY = -1;
            b.iconPosition = platform::controls::IconPosition::Left;
            b.iconOffsetX = -10;
            b.useHandCursor = true;
        },
        AppListItemRenderer::BTN_NAME);

    t->registerInitializer<Label>(
        [t](Label& l) {
            l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProRegular, 19, 0xFFFFFF));
        },
        AppListItemRenderer::taskCountLabelID);
}

}  // namespace vindel::theme::panels
