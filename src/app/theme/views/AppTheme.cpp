/*
 * Registers the looks of the app frame and its parts: background, header band, panel icon, title,
 * close button and description. postConstruct() only stores callbacks on the theme; textures and
 * fonts are read when a callback runs, for the control it is given. All but the App callback are
 * tied to a style name. A missing texture leaves out that picture while the rest of the look still
 * applies.
 */
#include "app/theme/views/AppTheme.h"

#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/App.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Label.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::views {

using platform::controls::Button;
using platform::controls::Header;
using platform::controls::Label;
using resources::Fonts;
using resources::T;
using view::App;
using view::panels::AppInteractionPanel;

namespace {
// Makes a new quad per call, because the header takes ownership of its background.
std::unique_ptr<platform::display::DisplayObject> flat(std::uint32_t color) {
    return std::make_unique<platform::display::Quad>(10, 10, color);
}
}  // namespace

void AppTheme::postConstruct() {
    // The callbacks copy this pointer rather than capture this, so they depend on the Theme
    // staying alive and not on the AppTheme object.
    Theme* t = theme;
    // Yields null when the theme has no asset manager or the name is unknown, so callers test the
    // result before making an image.
    auto texture = [t](const std::string& name) { return t->assets ? t->assets->texture(name) : nullptr; };

    t->registerInitializer<App>([t](App& frame) {
        if (t->textures.appTileTextures.texture)
            frame.bg = std::make_unique<platform::display::Scale9Image>(t->textures.appTileTextures);
    });

    t->registerInitializer<Header>(
        [t](Header& band) {
            band.gap = 10;
            band.paddingTop = band.paddingRight = band.paddingBottom = 0;
            band.paddingLeft = 15;
            // The popup frame's title: the frame title's look, without the shadow.
            band.titleFormat = t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 31, 0xFFFFFF);
            band.titleAlign = platform::controls::TitleAlign::PreferLeft;
            const auto& x = t->textures;
            // Returns null for an empty skin, which then counts as no background at the check
            // further down.
            auto scale3 = [](const resources::Scale3Set& skin) -> std::unique_ptr<platform::display::DisplayObject> {
                if (!skin.texture) return nullptr;
                return std::make_unique<platform::display::Scale3Image>(skin);
            };
            std::unique_ptr<platform::display::DisplayObject> bg;
            // The first matching style name wins, so the order matters if a header carries
            // several: one with both HEADER_ACHIEVEMENT and HEADER_TASK gets 0x55C267.
            if (band.hasStyleName(App::HEADER_ACHIEVEMENT)) bg = flat(0x55C267);
            else if (band.hasStyleName(App::HEADER_TASK)) bg = flat(0x26B7C9);
            else if (band.hasStyleName(App::HEADER_EVALUATION)) bg = scale3(x.appEvaluationCoreTopBarTextures);
            else if (band.hasStyleName(App::HEADER_REVIEW)) bg = scale3(x.appReviewCoreTopBarTextures);
            else if (band.hasStyleName(App::HEADER_CONTENTVIEWER)) bg = scale3(x.appContentViewerCoreTopBarTextures);
            else if (band.hasStyleName(App::HEADER_INDEX_VINDEL)) bg = flat(0xDC5341);
            else if (band.hasStyleName(App::HEADER_INDEX_SCHOOL)) bg = flat(0x9F50D2);
            else if (band.hasStyleName(App::HEADER_RANKING)) bg = flat(0x3B59A2);
            else if (band.hasStyleName(App::HEADER_ACADEMY)) bg = flat(0x905197);
            // A header with no matching style, or whose skin has no texture, keeps whatever
            // background it had.
            if (bg) band.setBackgroundSkin(std::move(bg));
        },
        App::HEADER);

    t->registerInitializer<AppInteractionPanel>(
        [texture](AppInteractionPanel& panel) {
            panel.headerHeight = 55;
            // Points at one of T's static strings, so no copy is made; null means the id has no
            // icon.
            const std::string* name = nullptr;
            // The panel's id picks the icon: 5 gives the task icon, and 10 and 11 share the index
            // icon. An id not listed, such as 4, leaves panel.icon untouched, though the header
            // height above is still set.
            switch (panel.id) {
                case 5: name = &T::APPS_TASK_BAR_ICON; break;
                case 3: name = &T::APPS_RANKING_ICON; break;
                case 16: name = &T::APPS_ACADEMY_ICON; break;
                case 10:
                case 11: name = &T::APPS_INDEX_ICON; break;
                default: break;
            }
            if (!name) return;
            if (auto tex = texture(*name)) panel.icon = std::make_unique<platform::display::Image>(tex);
        },
        App::INTERACTION_PANEL_NAME);

    t->registerInitializer<Label>(
        [t](Label& l) {
            // The factory outlives this callback, so it captures the theme pointer by value and
            // not the label reference.
            l.setTextRendererFactory([t] {
                auto r = t->fonts.dropShadowRendererFactory();
                r->dropShadowColor = 0x000000;
                r->dropShadowAlpha = 0.3;
                // Equal offsets push the faint black shadow two units along both axes.
                r->dropShadowOffsetX = 2;
                r->dropShadowOffsetY = 2;
                return r;
            });
            l.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 31, 0xFFFFFF));
        },
        App::HEADER_TITLE_LABEL);

    t->registerInitializer<Button>(
        [texture](Button& b) {
            // The square's side equals the headerHeight of 55 given to the panel above; change the
            // two together to keep them matched.
            auto square = std::make_unique<platform::display::Quad>(55, 55, 0x000000);
            // The alpha is set on the square alone, so the icon added next is not faded with it.
            square->setAlpha(0.3);
            b.setDefaultSkin(std::move(square));
            // Without the texture the button still shows its dark square.
            if (auto tex = texture(T::APPS_BT_FECHAR_TOPBAR)) b.setDefaultIcon(std::make_unique<platform::display::Image>(tex));
            b.iconPosition = platform::controls::IconPosition::Left;
            b.horizontalAlign = platform::controls::HorizontalAlign::Center;
            b.useHandCursor = true;
        },
        App::HEADER_BTN_CLOSE);

    t->registerInitializer<Label>(
        [t](Label& l) {
            // The description uses the plain smoothed renderer, so unlike the title it has no
            // shadow.
            l.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProItalic, 23, 0x483E27));
        },
        App::HEADER_DESCRIPTION_LABEL);
}

}  // namespace vindel::theme::views
