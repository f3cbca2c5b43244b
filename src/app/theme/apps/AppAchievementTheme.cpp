/*
 * Styles the achievements app, its level tabs, its bird tiles and the info popup, and supplies the
 * bird skeleton and songs they use. postConstruct registers one initialiser per control class or
 * style name; each runs later, when such a control is styled, and reads the theme at that point.
 * The skeleton and the decoded songs are cached in this object, so tiles and popups share them.
 * The lambdas capture this object, which therefore has to outlive the controls that still call
 * back into it.
 */
#include "app/theme/apps/AppAchievementTheme.h"

#include "app/apps/achievement/AppAchievement.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/base/Trace.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/T.h"
#include "app/view/App.h"
#include "app/view/apps/AppPopup.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/popups/AchievementInfoPopup.h"
#include "app/view/renderers/AppAchievementItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/SoundSystem.h"

namespace vindel::theme::apps {

namespace pc = platform::controls;
namespace pd = platform::display;
using ::vindel::apps::achievement::AppAchievement;
using resources::Animations;
using resources::Fonts;
using resources::T;
using view::popups::AchievementInfoPopup;
using view::renderers::AppAchievementItemRenderer;

namespace {

// Returned as the base type to suit the label factories, but the object stays a
// DropShadowTextRenderer. The tab initialiser depends on that when it casts the renderer back to
// adjust its offsets.
std::unique_ptr<pd::BitmapTextRenderer> dropShadow(std::uint32_t color, double dx, double dy) {
    auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    r->setSmoothing(true);
    r->dropShadowColor = color;
    r->dropShadowOffsetX = dx;
    r->dropShadowOffsetY = dy;
    return r;
}

// One row of the tile table: a background type, the name of its picture and the bird's position on
// it. The strings are held by address, so only strings that outlive the table may be entered.
struct Branch {
    const std::string* type;
    const std::string* picture;
    pd::Point bird;
};
}  // namespace

// Looks the key up in the "locale" texts and gives an empty string while no locale manager is set.
std::string AppAchievementTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

// Reads the file at most once. A call made before the asset manager is set returns early without
// raising the flag, so a later call can still read. Once a read has been tried the flag stays up,
// and a failure is traced once rather than repeated for every tile.
std::shared_ptr<const platform::skeleton::SkeletonData> AppAchievementTheme::birdSkeleton() {
    if (skeletonRead_ || !theme->assets) return skeleton_;
    skeletonRead_ = true;
    // An empty assetsDir falls back to the "assets" folder in the application directory.
    auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
    auto read = Animations::read(*theme->assets, dir, "", Animations::AchievementsJson, "");
    if (!read) control::util::trace("[AppAchievementTheme]", read.error);
    skeleton_ = read.data;
    return skeleton_;
}

// Goes from record to bird type, to sound name, to decoded sound, and gives null as soon as one
// link is missing. Only successful loads are cached, so a name that failed is tried again on the
// next call.
std::shared_ptr<const platform::runtime::Sound> AppAchievementTheme::birdSound(
    const business::service::vo::apps::achievements::ModuleAchievementResponseVO* record) {
    if (!record || !record->Bird() || !theme->locale || !theme->assets || !sounds) return nullptr;
    // Type id 7 looks up "id_7"; the text found there is the name of the sound asset, not
    // something to display.
    const std::string name =
        theme->locale->getString("achievements", "id_" + std::to_string(record->Bird()->AchievementTypeId));
    if (name.empty()) return nullptr;
    // The key is the sound name, not the type id, so two types that resolve to the same name share
    // one decoded sound.
    if (auto it = songs_.find(name); it != songs_.end()) return it->second;
    const auto* asset = theme->assets->sound(name);
    if (!asset) return nullptr;
    auto loaded = sounds->load(asset->bytes);
    if (!loaded) return nullptr;
    songs_[name] = loaded.sound;
    return loaded.sound;
}

void AppAchievementTheme::postConstruct() {
    auto& t = *theme;
    auto picture = [this](const std::string& name) -> std::unique_ptr<pd::Image> {
        auto tex = theme->assets ? theme->assets->texture(name) : nullptr;
        return tex ? std::make_unique<pd::Image>(tex) : nullptr;
    };
    // The bare texture, for the state selectors, which take textures; picture wraps the same
    // lookup in a new Image for members that own a display object.
    auto texture = [this](const std::string& name) { return theme->assets ? theme->assets->texture(name) : nullptr; };

    t.registerInitializer<AppAchievement>([=](AppAchievement& app) {
        app.background = picture(T::APPS_ACHIEVEMENT_FUNDO50);
        app.levelTabBackground = picture(T::APPS_ACHIEVEMENT_ABA_DESELECIONADA);
        app.lblAchievementCountIcon = picture(T::APPS_ACHIEVEMENT_ICON_BIRD_CONTAGEM);
        app.levelTabLabelData = "LevelName";
        app.levelTabProviderData = "AchievementsGetter";
        app.achievementCountData = "AchievementUnlockedCount";
        app.levelTabHeight = 40;
        app.levelTabButtonWidth = 120;
        app.setPaddingBottom(15);
        app.gap = 10;
        app.achievementsInOutAnimationDuration = 0.4;
    });

    t.registerInitializer<pc::List>([](pc::List& list) {
        auto layout = std::make_unique<pc::HorizontalLayout>();
        layout->useVirtualLayout = true;
        layout->gap = 0;
        layout->horizontalAlign = pc::HorizontalAlign::Left;
        layout->verticalAlign = pc::VerticalAlign::Middle;
        // Matches the size the tile initialiser sets below. With a gap of 0 the left edges of
        // neighbouring tiles are 205 px apart.
        layout->setTypicalItemSize(205, 273);
        list.setLayout(std::move(layout));
        list.setItemRendererFactory([] { return std::make_unique<AppAchievementItemRenderer>(); });
        list.isSelectable = false;
        list.verticalScrollPolicy = pc::ScrollPolicy::Off;
        // No scroll bars: the bar that scrolling asks for is never shown.
        list.setHorizontalScrollBarFactory(hiddenScrollBar);
    }, AppAchievement::LIST_CONTROL_NAME);

    t.registerInitializer<pc::Label>([this](pc::Label& l) {
        l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadWebProBold, 17, 0xFFFFFF));
    }, AppAchievement::LABEL_COUNT_NAME);

    // Gives the bar the style name for its tabs, which is what ties them to the ToggleButton
    // initialiser below. Without it the tabs would miss that look.
    t.registerInitializer<pc::TabBar>([](pc::TabBar& bar) { bar.customTabStyleName = TAB_BUTTON_NAME; },
                                      AppAchievement::LEVEL_TAB_CONTROL_NAME);

    t.registerInitializer<pc::ToggleButton>([=](pc::ToggleButton& tab) {
        // The offset of 2 is the unselected value; the label properties below set it again
        // according to the tab's selection.
        tab.setLabelFactory([] { return dropShadow(0x000000, 2, 2); });
        // The default colour serves the unselected tab. Both selected states need their own white
        // entry, or the label would not be set to white while a selected tab is pressed.
        tab.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadWebProBold, 22, 0xA6E24D, "left"));
        tab.setLabelFormatForState("upAndSelected", theme->fonts.bitmapFont(Fonts::MyriadWebProBold, 22, 0xFFFFFF, "left"));
        tab.setLabelFormatForState("downAndSelected", theme->fonts.bitmapFont(Fonts::MyriadWebProBold, 22, 0xFFFFFF, "left"));
        // The shadow offset follows the selection: 1 px on both axes for a selected tab, 2 px
        // otherwise. The tab is captured by reference, so this callback must not be used after the
        // tab is gone.
        tab.setLabelProperties([&tab](pd::BitmapTextRenderer& r) {
            auto* shadow = dynamic_cast<brevio::controls::text::DropShadowTextRenderer*>(&r);
            if (!shadow) return;
            const double offset = tab.isSelected() ? 1 : 2;
            shadow->dropShadowOffsetX = shadow->dropShadowOffsetY = offset;
        });
        tab.setDefaultSkin(picture(T::APPS_ACHIEVEMENT_ABA_DESELECIONADA));
        // A pressed or selected tab shows the app's background through a clear quad.
        auto clear = [] {
            auto q = std::make_unique<pd::Quad>(10, 10, 0x000000);
            q->setAlpha(0);
            return q;
        };
        // Three separate quads, because each state takes ownership of its skin.
        tab.setSkinForState(pc::Button::STATE_DOWN, clear());
        tab.setSkinForState("upAndSelected", clear());
        tab.setSkinForState("downAndSelected", clear());
        // The same 120 as levelTabButtonWidth in the app's initialiser; keep the two equal.
        tab.setWidth(120);
        tab.setMaxWidth(120);
    }, TAB_BUTTON_NAME);

    t.registerInitializer<AppAchievementItemRenderer>([=](AppAchievementItemRenderer& r) {
        r.setSize(205, 273);
        // The first tile or popup to be styled triggers the file read; the later ones get the same
        // shared pointer, which may be null.
        r.achievementsSkeletonData = birdSkeleton();
        r.gap = 40;
        r.achievementBlockedDisplay = picture(T::APPS_ACHIEVEMENT_OVO_LISTA);
        r.achievementNewDisplay = picture(T::APPS_ACHIEVEMENT_NOVO);
        // "tipo_a" takes the picture of "tipo_e"; "tipo_ab" (a level's only tile) the end of that
        // branch, with its bird where that branch holds it.
        const Branch branches[] = {
            {&AppAchievementItemRenderer::BG_TYPE_A, &T::APPS_ACHIEVEMENT_GALHO5, {83, 78}},
            {&AppAchievementItemRenderer::BG_TYPE_A_FINAL, &T::APPS_ACHIEVEMENT_GALHO5B, {103, 104}},
            {&AppAchievementItemRenderer::BG_TYPE_B, &T::APPS_ACHIEVEMENT_GALHO2, {77, 176}},
            {&AppAchievementItemRenderer::BG_TYPE_B_FINAL, &T::APPS_ACHIEVEMENT_GALHO2B, {77, 176}},
            {&AppAchievementItemRenderer::BG_TYPE_C, &T::APPS_ACHIEVEMENT_GALHO3, {78, 70}},
            {&AppAchievementItemRenderer::BG_TYPE_C_FINAL, &T::APPS_ACHIEVEMENT_GALHO3B, {78, 70}},
            {&AppAchievementItemRenderer::BG_TYPE_D, &T::APPS_ACHIEVEMENT_GALHO4, {111, 179}},
            {&AppAchievementItemRenderer::BG_TYPE_D_FINAL, &T::APPS_ACHIEVEMENT_GALHO4B, {111, 179}},
            {&AppAchievementItemRenderer::BG_TYPE_E, &T::APPS_ACHIEVEMENT_GALHO5, {103, 104}},
            {&AppAchievementItemRenderer::BG_TYPE_E_FINAL, &T::APPS_ACHIEVEMENT_GALHO5B, {103, 104}},
        };
        // Picture and bird position are stored under the same type key, so a tile's type selects a
        // matching pair. For example, BG_TYPE_C gives the GALHO3 picture with the bird at 78, 70.
        // A type added to only one of the two would lack its counterpart.
        for (const auto& b : branches) {
            r.backgroundTypeSelector.setValueForState(texture(*b.picture), *b.type);
            r.positionTypeSelector[*b.type] = b.bird;
        }
        // States "1" and "3" share the plain picture; only "2" gets the gold one.
        r.buttonInfoTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_BT_INFO), "1");
        r.buttonInfoTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_BT_INFO_GOLD), "2");
        r.buttonInfoTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_BT_INFO), "3");
    });

    // Sets only the touch area, at least 60 by 60, and the cursor. The button's pictures are in
    // the tile's buttonInfoTypeSelector above.
    t.registerInitializer<pc::Button>([](pc::Button& b) {
        b.setMinTouchWidth(60);
        b.setMinTouchHeight(60);
        b.useHandCursor = true;
    }, AppAchievementItemRenderer::BTN_INFO_NAME);

    t.registerInitializer<AchievementInfoPopup>([=](AchievementInfoPopup& p) {
        auto& tx = theme->textures;
        p.achievementsSkeletonData = birdSkeleton();
        // Achieved and unachieved share one box and differ in their icon; only the achieved-max
        // state has a box of its own.
        p.backgroundTypeSelector.setValueForState(tx.appAchievementPopupBox, AchievementInfoPopup::STATE_ACHIEVED);
        p.backgroundTypeSelector.setValueForState(tx.appAchievementPopupBox, AchievementInfoPopup::STATE_UNACHIEVED);
        p.backgroundTypeSelector.setValueForState(tx.appAchievementPopupBox100, AchievementInfoPopup::STATE_ACHIEVEDMAX);
        p.iconTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_SETA), AchievementInfoPopup::STATE_ACHIEVED);
        p.iconTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_TROFEU), AchievementInfoPopup::STATE_ACHIEVEDMAX);
        p.iconTypeSelector.setValueForState(texture(T::APPS_ACHIEVEMENT_INTERROGACAO), AchievementInfoPopup::STATE_UNACHIEVED);
        p.achievementBlockedDisplay = picture(T::APPS_ACHIEVEMENT_OVO_LISTA);
        // The skin is empty until the theme has cut its textures; in that case no description
        // background is set.
        if (tx.appAchievementPopupDescriptionBG.texture)
            p.descriptionBackground = std::make_unique<pd::Scale3Image>(tx.appAchievementPopupDescriptionBG);
        p.birdWidth = 80;
        p.gap = 15;
        p.setPadding(15);
        // Has to come after setPadding, which would otherwise put the top back to 15. The result
        // is 5 at the top and 15 on the other sides.
        p.setPaddingTop(5);
        p.setMinWidth(500);
        p.setMinHeight(200);
        p.titleGap = 10;
        p.messagePaddingLeft = 50;
        p.messagePaddingRight = 50;
        p.messageGap = 5;
        p.descriptionPadding = 10;
        // Only the function is handed over here, so a song is looked up and decoded when the popup
        // asks for it, not when the popup is styled.
        p.getSoundFunction = [this](const AchievementInfoPopup::Record* record) { return birdSound(record); };
        // The texts are fetched once, as the popup is styled, and are empty if no locale manager
        // is set by then.
        p.strAxisTitle = text("popup_lbl_axis_title");
        p.strModuleTitle = text("popup_lbl_module_title");
        p.strDescriptionPerfect = text("popup_lbl_description_perfect");
        p.strDescriptionAlmost = text("popup_lbl_description_almost");
        p.strDescriptionAlmostSimple = text("popup_lbl_description_almost_simple");
        p.strDescriptionBlocked = text("popup_lbl_description_blocked");
        p.strDescriptionBlockedSimple = text("popup_lbl_description_blocked_simple");
        p.strTitleBlocked = text("popup_lbl_title_blocked");
        p.strMessageData = text("popup_lbl_message_data");
    });

    t.registerInitializer<pc::Button>([=](pc::Button& b) {
        b.setDefaultSkin(picture(T::APPS_ACHIEVEMENT_POPUP_CONQUISTAS_BT_FECHAR));
        b.useHandCursor = true;
    }, AchievementInfoPopup::BTN_CLOSE_NAME);
    t.registerInitializer<pc::Button>([=](pc::Button& b) {
        auto icon = picture(T::APPS_ACHIEVEMENT_ICON_AUDIO_CONQUISTAS);
        // The check guards the scaling, which needs a real image. Scaling comes before the move,
        // since the pointer is null afterwards.
        if (icon) {
            icon->setScale(0.7);
            b.setDefaultSkin(std::move(icon));
        }
        b.useHandCursor = true;
    }, AchievementInfoPopup::BTN_AUDIO_NAME);
    t.registerInitializer<pc::Label>([this](pc::Label& l) {
        // The shadow is offset in the opposite direction to that of the tabs, which use 2, 2.
        l.setTextRendererFactory([] { return dropShadow(0x000000, -1, -1); });
        l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBoldCond, 28, 0xFFFFFF));
    }, AchievementInfoPopup::LBL_TITLE_NAME);
    // Captions and values share one initialiser, told apart by the caption's style name.
    auto message = [this](pc::Label& l) {
        l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
        // The style name must already be on the label when it is styled. A caption gets regular
        // grey type without wrapping; everything else gets darker bold type that wraps, as values
        // can be long.
        if (l.hasStyleName(AchievementInfoPopup::LBL_MESSAGE_TITLE_NAME)) {
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 22, 0x666666));
        } else {
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 22, 0x333333));
            l.setWordWrap(true);
        }
    };
    // Both names need their own registration, because a named initialiser is found by the one name
    // it was registered under.
    t.registerInitializer<pc::Label>(message, AchievementInfoPopup::LBL_MESSAGE_TITLE_NAME);
    t.registerInitializer<pc::Label>(message, AchievementInfoPopup::LBL_MESSAGE_DATA_NAME);
    t.registerInitializer<pc::Label>([this](pc::Label& l) {
        l.setTextRendererFactory([] {
            // A white shadow with a vertical offset only, under dark blue text.
            auto r = dropShadow(0xFFFFFF, 0, -2);
            return r;
        });
        l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 18, 0x113F62));
        l.setWordWrap(true);
    }, AchievementInfoPopup::LBL_DESCRIPTION_NAME);

    // App 4's frame: its header band and, in an app popup, its description line.
    t.registerInitializer<view::panels::AppInteractionPanel>([=](view::panels::AppInteractionPanel& panel) {
        panel.setPadding(10);
        panel.headerHeight = 55;
        panel.icon = picture(T::APPS_ACHIEVEMENT_ICON);
    }, view::App::INTERACTION_PANEL_NAME_APPACHIEVEMENT);
    t.registerInitializer<pc::Label>([this](pc::Label& l) {
        l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
        l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProItalic, 23, 0xFFFFFF));
    }, view::App::HEADER_DESCRIPTION_LABEL_APPACHIEVEMENT);

    // Every app popup, whatever app runs in it: the strip behind its description line.
    t.registerInitializer<view::apps::AppPopup>([this](view::apps::AppPopup& popup) {
        // Without a cut skin the popup gets its paddings but no strip.
        if (theme->textures.appAchievementBgDescriptionTextures.texture)
            popup.descriptionImage = std::make_unique<pd::Scale3Image>(theme->textures.appAchievementBgDescriptionTextures);
        // The general padding goes first so that the next two calls can override it, leaving 10 at
        // the left and bottom and 0 at the top and right.
        popup.setPadding(10);
        popup.setPaddingTop(0);
        popup.setPaddingRight(0);
    });
}

}  // namespace vindel::theme::apps
