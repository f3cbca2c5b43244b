/*
 * Registers the initializers for the two index apps, their crumb bar, search input, lists, rows
 * and labels. A few helper lambdas hold the looks that several registrations share, and each
 * registration adds what differs, such as a row class or a text key. Most entries are tied to a
 * style name, while the apps, the level and module rows and the grouped list go by class. Skill
 * rows and axis headers are dressed inside the factories of the grouped list, so their looks have
 * to be changed there.
 */
#include "app/theme/apps/AppIndexTheme.h"

#include "app/apps/index/AppIndex.h"
#include "app/apps/index/IndexRows.h"
#include "app/apps/index/ItemRenderModule.h"
#include "app/apps/index/ScreenAxisSkills.h"
#include "app/apps/index/ScreenLevel.h"
#include "app/apps/index/ScreenModule.h"
#include "app/brevio/controls/text/TextFieldTextEditorWithTab.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppSkinParts.h"
#include "app/theme/resources/T.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"

namespace vindel::theme::apps {

using namespace vindel::apps::index;
using platform::controls::Button;
using platform::controls::Label;
using platform::controls::List;
using platform::controls::VerticalLayout;
using resources::Fonts;
using resources::T;

void AppIndexTheme::postConstruct() {
    // The lambdas below capture this reference, which means the Theme object itself and not a
    // local. They therefore stay valid after this method returns, as long as the Theme lives.
    Theme& th = *theme;
    auto font = [&th](const std::string& name, double size, std::uint32_t color, const std::string& align = "left") {
        return th.fonts.bitmapFont(name, size, color, align);
    };

    // Both apps share these measures and differ in the title bar textures alone. The set is read
    // from the theme when an app is styled, not when the initializer is registered.
    auto appSkin = [&th](AppIndex& app, const platform::display::Scale3Textures& titleBar) {
        app.setPaddingLeft(10);
        app.setPaddingRight(10);
        app.setPaddingTop(15);
        app.setPaddingBottom(20);
        app.navBarHeight = 50;
        app.gapBottonNavBar = 5;
        app.bgNavBar = scale3Of(titleBar);
        app.lupaIcon = imageOf(th, T::COMMON_ICON_LUPA);
    };
    th.registerInitializer<AppIndexVindel>([&th, appSkin](AppIndexVindel& a) { appSkin(a, th.textures.appIndexVindelTitleBar); });
    th.registerInitializer<AppIndexSchool>([&th, appSkin](AppIndexSchool& a) { appSkin(a, th.textures.appIndexSchoolTitleBar); });

    th.registerInitializer<NavigationButtons>(
        [&th](NavigationButtons& bar) { skinCrumbBar(th, bar, Fonts::MyriadProSemiBold); }, AppIndex::NAV_BAR_INDEX);

    th.registerInitializer<platform::controls::TextInput>([&th](platform::controls::TextInput& in) {
        in.setBackgroundSkin(scale3Of(th.textures.appIndexSearchInputBox));
        in.setWidth(200);
        in.paddingLeft = in.paddingRight = 6;
        in.paddingTop = 5;
        in.paddingBottom = 6;
        in.setEditorFactory([&th] { return th.fonts.defaultTextEditor(); });
        // The system font has no bitmap here: the regular family stands in for it.
        in.textFormat = th.fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x000000);
    }, AppIndex::INPUT_SEARCH);

    // Shared by the level and module lists. Justify stretches the rows to the list's width, so the
    // rows set no width themselves; the row factory is left to the caller.
    auto listSkin = [&th](List& list) {
        auto layout = std::make_unique<VerticalLayout>();
        layout->gap = 0;
        layout->paddingTop = layout->paddingBottom = layout->paddingLeft = layout->paddingRight = 2;
        layout->verticalAlign = platform::controls::VerticalAlign::Top;
        layout->horizontalAlign = platform::controls::HorizontalAlign::Justify;
        list.setLayout(std::move(layout));
        hideScrollBars(list);
        setListBackground(list, scale9Of(th.textures.appEvaluationBgQuestion));
    };
    th.registerInitializer<List>([listSkin](List& list) {
        listSkin(list);
        list.setItemRendererFactory([] { return std::make_unique<ItemRenderLevel>(); });
    }, ScreenLevel::NAME_LIST_LEVELS);

    // Takes a Button so that level and skill rows can both use it. It sets the label, the height
    // and the alignments but no skin or icon; those come from the caller.
    auto rowLabel = [&th, font](Button& row) {
        row.setLabelFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        row.setDefaultLabelFormat(font(Fonts::MyriadProRegular, 24, 0x222222));
        row.labelOffsetX = 10;
        row.gap = 20;
        row.setHeight(55);
        row.horizontalAlign = platform::controls::HorizontalAlign::Left;
        row.verticalAlign = platform::controls::VerticalAlign::Middle;
        row.iconPosition = platform::controls::IconPosition::Left;
        row.iconOffsetX = 10;
    };
    th.registerInitializer<ItemRenderLevel>([&th, rowLabel](ItemRenderLevel& r) {
        r.setDefaultSkin(scale3Of(th.textures.appNotificationLista1));
        rowLabel(r);
        r.setDefaultIcon(imageOf(th, T::APPS_INDEX_ICON_MOD));
        r.accessory = imageOf(th, T::APPS_INDEX_SETA_MAIS);
    });

    // The key is kept as a bare pointer, so callers must pass a string literal or something that
    // lives as long. The text is looked up when the label is styled, in the locale of that moment.
    auto emptyLabel = [&th, font](Label& l, const char* key) {
        l.setTextRendererFactory([] { return shadowRenderer(0, 1, 0xFFFFFF); });
        l.setTextFormat(font(Fonts::MyriadProRegular, 24, 0x333333));
        l.setText(localeText(th, key));
    };
    th.registerInitializer<Label>([emptyLabel](Label& l) { emptyLabel(l, "lbl_appindex_no_level"); },
                                  ScreenLevel::NAME_LABEL_EMPTY_LIST);

    th.registerInitializer<platform::controls::GroupedList>([&th, rowLabel](platform::controls::GroupedList& list) {
        // Rows keep their widths and stand at the right: skills, narrower than the axis headers,
        // are indented under them.
        auto layout = std::make_unique<VerticalLayout>();
        layout->gap = 0;
        layout->paddingTop = layout->paddingBottom = layout->paddingLeft = layout->paddingRight = 2;
        layout->verticalAlign = platform::controls::VerticalAlign::Top;
        layout->horizontalAlign = platform::controls::HorizontalAlign::Right;
        list.setLayout(std::move(layout));
        hideScrollBars(list);
        list.horizontalScrollPolicy = platform::controls::ScrollPolicy::Off;
        setListBackground(list, scale9Of(th.textures.appEvaluationBgQuestion));
        // The two factories below are stored in the list and read its width through this pointer.
        // They must not be called once that list is gone.
        auto* owner = &list;
        list.setHeaderRendererFactory([&th, owner](const std::string& header) {
            auto h = std::make_unique<ItemRenderAxis>(header);
            // The width is taken when the header is made, not when the list is styled, because the
            // list may have no final width yet at that point. Headers already made are not resized
            // here if the list changes later.
            h->setWidth(owner->actualWidth());
            h->background = scale3Of(th.textures.appNotificationLista2);
            h->setHeight(55);
            h->icon = imageOf(th, T::APPS_INDEX_ICON_EIXO);
            h->iconOffsetX = 15;
            h->labelOffsetX = 20;
            return h;
        });
        list.setItemRendererFactory([&th, rowLabel, owner] {
            auto r = std::make_unique<ItemRenderSkill>();
            // The 25 pixels are the indent. In a list 600 wide a header is 600 and a skill row
            // 575; with right alignment the row's left edge then stands 25 further in. Justify in
            // the layout above would undo this.
            r->setWidth(owner->actualWidth() - 25);
            r->setDefaultSkin(scale3Of(th.textures.appNotificationLista1));
            // The row is dressed here because no initializer for its class is registered in this
            // method.
            rowLabel(*r);
            r->labelRightBorder = 60;
            r->setDefaultIcon(imageOf(th, T::APPS_INDEX_ICON_HAB));
            r->accessory = imageOf(th, T::APPS_INDEX_SETA_MAIS);
            return r;
        });
    }, ScreenAxisSkills::NAME_LIST_AXIS_SKILLS);

    // The one default of the label class, for every label whose style names nothing registers.
    th.registerInitializer<Label>([&th, font](Label& l) {
        l.setTextRendererFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(font(Fonts::MyriadProRegular, 24, 0x222222));
    });

    th.registerInitializer<Label>([emptyLabel](Label& l) { emptyLabel(l, "lbl_appindex_no_axis"); },
                                  ScreenAxisSkills::NAME_LABEL_EMPTY_LIST);
    th.registerInitializer<Button>([](Button&) {}, ItemRenderModule::BTNMORETEXT_NAME);  // an invisible touch area

    th.registerInitializer<List>([listSkin](List& list) {
        listSkin(list);
        list.setItemRendererFactory([] { return std::make_unique<ItemRenderModule>(); });
    }, ScreenModule::NAME_LIST_MODULE);

    th.registerInitializer<ItemRenderModule>([&th](ItemRenderModule& r) {
        r.setPaddingLeft(10);
        r.setPaddingRight(25);
        r.gapSeparator = 20;
        r.gapModuleName = 25;
        r.setHeight(55);
        r.background = scale3Of(th.textures.appNotificationLista1);
        // The row starts with the enabled look, as background is built from this same set. Both
        // sets are handed over as well, so the two must keep matching when a texture is changed.
        r.backgroundTextures = th.textures.appNotificationLista1;
        r.backgroundDisabledTextures = th.textures.appNotificationLista2;
        r.icon = imageOf(th, T::APPS_INDEX_ICON_MOD);
        r.iconPlay = imageOf(th, T::APPS_NOTIFICATION_ICON_PLAY1);
        // The two play textures are set only with an asset manager; otherwise the row keeps its
        // own defaults for them.
        if (th.assets) {
            r.iconPlayTexture = th.assets->texture(T::APPS_NOTIFICATION_ICON_PLAY1);
            r.iconPlayTextureDisabled = th.assets->texture(T::APPS_NOTIFICATION_ICON_PLAY1_OFF);
        }
        // Each separator gets an image of its own, because one display object can't stand in two
        // places.
        for (auto* slot : {&r.separator1, &r.separator2}) {
            auto sep = imageOf(th, T::APPS_NOTIFICATION_SEPARADOR);
            // Drawn at half the texture's width: a 4 pixel texture gives a 2 pixel line. imageOf
            // may return null, hence the test, and the slot then becomes null.
            if (sep) sep->setWidth(sep->width() / 2);
            *slot = std::move(sep);
        }
    });

    th.registerInitializer<Label>([emptyLabel](Label& l) { emptyLabel(l, "lbl_appindex_no_modules"); },
                                  ScreenModule::NAME_LABEL_EMPTY_LIST);
    th.registerInitializer<Button>([](Button&) {}, ItemRenderModule::BTNMORETEXT_NAME);

    th.registerInitializer<Label>([&th, font](Label& l) {
        l.setTextRendererFactory([&th] { return th.fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(font(Fonts::MyriadProRegular, 24, 0x4C4C4C));
        // The callout shows a whole module name, which may need more than one line.
        l.setWordWrap(true);
    }, ItemRenderModule::LBLCALLOUT_NAME);
}

}  // namespace vindel::theme::apps
