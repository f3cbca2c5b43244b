/*
 * Registers the initialisers that style the practices app, its carousel, its cards and their
 * labels. The theme member must be set before postConstruct, which only stores lambdas; pictures,
 * texts and fonts are fetched through the theme later, when a control is styled. The app and the
 * card are matched by class alone, the labels, the button and the list by style name.
 */
#include "app/theme/apps/AppAcademyTheme.h"

#include "app/apps/academy/AppAcademy.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuList.h"
#include "app/view/renderers/AppAcademyListItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::apps {

namespace pc = platform::controls;
namespace pd = platform::display;
using ::vindel::apps::academy::AppAcademy;
using resources::Fonts;
using resources::T;
using view::renderers::AppAcademyListItemRenderer;

void AppAcademyTheme::postConstruct() {
    auto& t = *theme;
    // Gives null when there is no asset manager or no texture of that name. Each call makes a new
    // Image, because each target owns its picture.
    auto picture = [this](const std::string& name) -> std::unique_ptr<pd::Image> {
        auto tex = theme->assets ? theme->assets->texture(name) : nullptr;
        return tex ? std::make_unique<pd::Image>(tex) : nullptr;
    };
    auto text = [this](const char* key) {
        return theme->locale ? theme->locale->getString("locale", key) : std::string();
    };
    auto label = [this](pc::Label& l, double size, std::uint32_t color) {
        l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, size, color));
    };

    // The copy capture is needed: the helper lambdas are locals of postConstruct and are gone by
    // the time a control is styled.
    t.registerInitializer<AppAcademy>([=](AppAcademy& app) {
        app.background = std::make_unique<pd::Quad>(1, 1, 0xC9AAD0);
        app.listBackground = std::make_unique<pd::Quad>(1, 1, 0x7F6086);
        app.mirtoIcon = picture(T::APPS_ACADEMY_LOGO_MIRTO);
    });
    t.registerInitializer<pc::Label>([=](pc::Label& l) {
        label(l, 24, 0xFFFFFF);
        l.setText(text("app_academy_lbl_title"));
    }, AppAcademy::TITLE_LABEL_NAME);
    t.registerInitializer<pc::Label>([=](pc::Label& l) {
        label(l, 26, 0xFFFFFF);
        l.setText(text("app_academy_lbl_empty_list"));
    }, AppAcademy::EMPTY_LIST_LABEL_NAME);
    t.registerInitializer<pc::Button>([=](pc::Button& b) {
        b.setDefaultSkin(picture(T::APPS_ACADEMY_NEXT));
        b.useHandCursor = true;
    }, AppAcademy::NAVIGATION_BUTTON_NAME);

    t.registerInitializer<view::menus::MenuList>([](view::menus::MenuList& list) {
        auto layout = std::make_unique<pc::HorizontalLayout>();
        layout->useVirtualLayout = true;
        layout->paddingLeft = layout->paddingRight = 236;
        layout->gap = 20;
        layout->horizontalAlign = pc::HorizontalAlign::Center;
        layout->verticalAlign = pc::VerticalAlign::Middle;
        // Same size as the card set further down; change both together.
        layout->setTypicalItemSize(206, 260);
        list.setLayout(std::move(layout));
        // One page is one card plus the gap, 206 + 20 = 226, so a page step moves the list by
        // exactly one card.
        list.fixedPageWidth = 226;
        list.setSnapToPages(true);
        list.setItemRendererFactory([] { return std::make_unique<AppAcademyListItemRenderer>(); });
        list.verticalScrollPolicy = pc::ScrollPolicy::Off;
        // No scroll bars: the bar that scrolling asks for is never shown.
        list.setHorizontalScrollBarFactory(hiddenScrollBar);
    }, AppAcademy::LIST_NAME);

    t.registerInitializer<AppAcademyListItemRenderer>([this, picture](AppAcademyListItemRenderer& card) {
        // The skin is empty until the theme has cut its textures; a card styled before that gets
        // no background here.
        if (theme->textures.appAcademyBackground.texture) {
            card.bg = std::make_unique<pd::Scale9Image>(theme->textures.appAcademyBackground);
            card.bg->setSize(200, 205);
        }
        card.scaleFactor = 0.8;
        card.icon = picture(T::APPS_ACADEMY_CHECK);
        card.setSize(206, 260);
    });
    // The two card labels get only font and colour here, unlike the title and empty-list labels,
    // whose text is set as well.
    t.registerInitializer<pc::Label>([=](pc::Label& l) { label(l, 52, 0x905197); },
                                     AppAcademyListItemRenderer::LABEL_NAME_NAME);
    t.registerInitializer<pc::Label>([=](pc::Label& l) { label(l, 24, 0xFFFFFF); },
                                     AppAcademyListItemRenderer::LABEL_DATE_NAME);
}

}  // namespace vindel::theme::apps
