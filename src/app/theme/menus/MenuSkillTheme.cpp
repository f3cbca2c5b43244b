/*
 * Registers the looks of the skill screen, its headers and cards, and the skill callout with its
 * charts and legend. There are two entry points: the member function covers the screen and cards,
 * the free function the callout. State codes are turned into pictures by selector objects that the
 * initialisers fill and hand to each card. The scroll bar builder links back to its screen through
 * a weak reference, and the callouts share one copy of the busy animation's data. The lambdas
 * refer to the theme itself, which must outlive them and the controls they style.
 */
#include "app/theme/menus/MenuSkillTheme.h"

#include "app/brevio/controls/TrackScrollBar.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/base/Trace.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/Theme.h"
#include "app/theme/menus/MenusTheme.h"
#include "app/view/menus/MenuSkill.h"
#include "app/view/panels/MenuSkillCallout.h"
#include "app/view/renderers/MenuSkillHeaderItemRenderer.h"
#include "app/view/renderers/MenuSkillItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Quad.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/ScrollBar.h"
#include "platform/runtime/Files.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vindel::theme::menus {

using platform::controls::Label;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Scale3Image;
using platform::display::TextAlign;
using resources::Fonts;
using view::menus::MenuSkill;
using view::panels::MenuSkillCallout;
using view::panels::components::ProficiencyPieChart;
using view::renderers::MenuSkillItemRenderer;

namespace {
// The charts and the legend squares both take their colours from here, which keeps a slice and its
// legend entry alike. kUnfinished has no legend square.
constexpr std::uint32_t kBad = 0xFE7C00, kRegular = 0xDCC913, kGood = 0x4ED066, kPerfect = 0x822F7F, kUnfinished = 0xE5E5E5;

platform::display::TexturePtr tex(Theme& t, const char* name) { return t.assets ? t.assets->texture(name) : nullptr; }

// Without a locale the key itself is returned, so a label then shows for example
// "lbl_callout_proficiency_title" and not an empty text.
std::string text(Theme& t, const char* key) { return t.locale ? t.locale->getString("locale", key) : key; }

// States are strings, so codes must be given as text, such as "-1". A null defaultName leaves the
// selector's default unset, and a picture that isn't found is stored as a null texture.
std::shared_ptr<platform::controls::ImageStateValueSelector> images(
    Theme& t, std::initializer_list<std::pair<const char*, const char*>> rows, const char* defaultName) {
    auto s = std::make_shared<platform::controls::ImageStateValueSelector>();
    for (auto& [state, name] : rows) s->setValueForState(tex(t, name), state);
    if (defaultName) s->defaultValue = tex(t, defaultName);
    return s;
}

// Gives null for a picture that isn't found, so whatever uses the result must allow for that.
std::unique_ptr<Image> image(Theme& t, const char* name) {
    auto texture = tex(t, name);
    return texture ? std::make_unique<Image>(texture) : nullptr;
}

void font(Theme& t, Label& label, const std::string& name, double size, std::uint32_t color, TextAlign align = TextAlign::Left) {
    // The label keeps this factory after the call returns. The reference is to the theme object,
    // not to the parameter, so it holds as long as the theme does.
    label.setTextRendererFactory([&t] { return t.fonts.defaultBitmapRendererFactory(); });
    // The font format takes the alignment as a word; whatever is neither Left nor Center becomes
    // "right".
    label.setTextFormat(t.fonts.bitmapFont(name, size, color, align == TextAlign::Left ? "left" : align == TextAlign::Center ? "center" : "right"));
}
}  // namespace

void MenuSkillTheme::registerInitializers() {
    // The lambdas below capture t and tx by reference. Both name objects that belong to the theme,
    // so the captures stay good after this function returns.
    Theme& t = theme_;
    auto& tx = t.textures;

    t.registerInitializer<MenuSkill>([&t, &tx](MenuSkill& view) {
        view.setPaddingTop(115);
        view.setPaddingBottom(50);
        view.setPaddingLeft(78);
        view.setPaddingRight(78);
        view.gradient = std::make_unique<Scale3Image>(tx.menuModuleGradient);
        view.thumbSkin = std::make_shared<Scale3Image>(tx.menuModuleScrollbarThumb);
        view.trackSkin = std::make_shared<Scale3Image>(tx.menuModuleScrollbarBackground);
        // The screen calls this to get its scroll bar, and owns the bar returned.
        view.verticalScrollBuilder = [](view::menus::MenuSkillModule& screen) {
            auto bar = std::make_unique<brevio::controls::TrackScrollBar>();
            bar->setWidth(10);
            // The factories and the listener may run after the screen is gone. The weak reference
            // then gives null and they leave the screen alone; a plain reference would dangle.
            platform::events::WeakRef<view::menus::MenuSkillModule> ref(&screen);
            // Besides making the button, the factory records it on the screen and flags its size
            // as invalid, so that the screen lays itself out again with the new button. The
            // pointer must be taken before the return hands ownership over. The track factory
            // works the same way.
            bar->setThumbFactory([ref] {
                auto b = std::make_unique<platform::controls::Button>();
                b->setWidth(10);
                if (auto* s = ref.get()) {
                    s->thumbButton = b.get();
                    s->invalidate(platform::controls::Control::INVALIDATION_FLAG_SIZE);
                }
                return b;
            });
            bar->setTrackFactory([ref] {
                auto b = std::make_unique<platform::controls::Button>();
                b->setWidth(10);
                if (auto* s = ref.get()) {
                    s->trackButton = b.get();
                    s->invalidate(platform::controls::Control::INVALIDATION_FLAG_SIZE);
                }
                return b;
            });
            auto* raw = bar.get();
            raw->addEventListener(platform::controls::ControlEvents::CHANGE, [ref](platform::events::Event&) {
                // Passes each change of the bar's value on to the screen.
                if (auto* s = ref.get()) s->onMenuScroll();
            });
            // Converts to the base type here, because the lambda's return type is deduced from
            // this line.
            return std::unique_ptr<platform::controls::ScrollBar>(std::move(bar));
        };
    });
    t.registerInitializer<view::renderers::MenuSkillHeaderItemRenderer>([](view::renderers::MenuSkillHeaderItemRenderer& r) {
        r.setPaddingTop(5);
        r.setHeight(55);
        r.gap = 10;
    });
    // Used for both card types, so it sets only what they share. The selectors and images are made
    // anew on each run, and no card shares them with another.
    auto card = [&t, &tx](MenuSkillItemRenderer& r) {
        // One selector is for the initial background and one for the middle one. Both are filled
        // from the same rows, so a code always has a matching pair.
        auto first = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
        auto middle = std::make_shared<brevio::skins::Scale3ImageStateValueSelector>();
        // Holds pointers to the theme's textures, so that building the table copies no skin. The
        // negative codes are the locked looks: -1 plain, -2 advanced.
        const std::pair<int, std::pair<const platform::display::Scale3Textures*, const platform::display::Scale3Textures*>> rows[] = {
            {0, {&tx.menuModuleItemRenderDefaultTexture, &tx.menuModuleItemRenderDefaultMiddleTexture}},
            {1, {&tx.menuModuleItemRenderGoodTexture, &tx.menuModuleItemRenderGoodMiddleTexture}},
            {2, {&tx.menuModuleItemRenderRegularTexture, &tx.menuModuleItemRenderRegularMiddleTexture}},
            {3, {&tx.menuModuleItemRenderBadTexture, &tx.menuModuleItemRenderBadMiddleTexture}},
            {4, {&tx.menuModuleItemRenderPerfectTexture, &tx.menuModuleItemRenderPerfectMiddleTexture}},
            {5, {&tx.menuModuleItemRenderIndicatedTexture, &tx.menuModuleItemRenderIndicatedMiddleTexture}},
            {6, {&tx.menuModuleItemRenderAdvanceTexture, &tx.menuModuleItemRenderAdvanceMiddleTexture}},
            {7, {&tx.menuModuleItemRenderAdvanceIndicatedTexture, &tx.menuModuleItemRenderAdvanceIndicatedMiddleTexture}},
            {-1, {&tx.menuModuleItemRenderLockTexture, &tx.menuModuleItemRenderLockMiddleTexture}},
            {-2, {&tx.menuModuleItemRenderAdvanceLockTexture, &tx.menuModuleItemRenderAdvanceLockMiddleTexture}},
        };
        for (auto& [code, skins] : rows) {
            // The selectors are keyed by text: code 5 becomes "5" and picks the indicated pair,
            // code -2 becomes "-2". Lookups must format the code in the same way.
            first->setValueForState(*skins.first, std::to_string(code));
            middle->setValueForState(*skins.second, std::to_string(code));
        }
        // The default is the look of code 0, in both selectors.
        first->defaultValue = tx.menuModuleItemRenderDefaultTexture;
        middle->defaultValue = tx.menuModuleItemRenderDefaultMiddleTexture;
        r.bgInitialTypeSelector = first;
        r.bgMiddleTypeSelector = middle;
        // The keys here are 0, -1 and -2; passarinho3 is reached only through "-2".
        r.iconTypeSelector = images(t, {{"0", "menu/passarinho1"}, {"-1", "menu/passarinho2"}, {"-2", "menu/passarinho3"}}, "menu/passarinho1");
        r.starTypeSelector = images(t, {{"0", "menu/module/star_gray"}, {"1", "menu/module/star_white"}, {"2", "menu/module/star_unlocked"}},
                                    "menu/module/star_gray");
        // Three separate images, since a display object can have only one parent. They start grey,
        // in line with the selector's default.
        r.star1 = image(t, "menu/module/star_gray");
        r.star2 = image(t, "menu/module/star_gray");
        r.star3 = image(t, "menu/module/star_gray");
        r.trophyTypeSelector = images(t, {{"0", "menu/module/trophy_grey"}, {"1", "menu/module/trophy_white"}, {"2", "menu/module/trophy_unlocked"}},
                                      "menu/module/trophy_grey");
        r.trophy = image(t, "menu/module/trophy_grey");
        // Uses the background's numbers for the ratings, 1 good, 2 regular, 3 bad and 4 perfect.
        // There is no entry for 0 and no default, so a card without a rating finds no picture
        // here.
        auto proficiency = std::make_shared<platform::controls::Scale9ImageStateValueSelector>();
        proficiency->setValueForState(static_cast<platform::display::Scale9Textures>(tx.menuModuleItemRenderProficiencyGood), "1");
        proficiency->setValueForState(static_cast<platform::display::Scale9Textures>(tx.menuModuleItemRenderProficiencyRegular), "2");
        proficiency->setValueForState(static_cast<platform::display::Scale9Textures>(tx.menuModuleItemRenderProficiencyBad), "3");
        proficiency->setValueForState(static_cast<platform::display::Scale9Textures>(tx.menuModuleItemRenderProficiencyPerfect), "4");
        r.proficiencyTypeSelector = proficiency;
        // The icon needs some skin to be built with; the bad one is only its starting picture and
        // says nothing about the card's rating.
        r.proficiencyIcon = std::make_unique<platform::display::Scale9Image>(tx.menuModuleItemRenderProficiencyBad);
        r.proficiencyIconSize = 18;
        // Keyed by a boolean written as text: "true" picks the lock of the advanced cards. No
        // default is set, so other spellings such as "1" have no entry.
        r.lockedIconSelector = images(t, {{"false", "menu/module/lock"}, {"true", "menu/module/lock_avancado"}}, nullptr);
        r.lockedIcon = image(t, "menu/module/lock");
        r.fontLightColor = 0xFFFFFF;
        r.fontDarkColor = 0x555555;
        r.fontAdvanceColor = 0x7F2588;
        r.fontLockColor = 0xBEBCBD;
        r.fontLockAdvanceColor = 0x7D6D7A;
        r.backgroundMinWidth = 296;
        r.gapStar = 3;
        r.gapTrophy = 25;
        r.gapProficiencyBtn = 25;
        r.setPaddingTop(30);
        r.setPaddingLeft(30);
        r.setPaddingRight(30);
        r.setPaddingBottom(22);
    };
    t.registerInitializer<MenuSkillItemRenderer>(card);
    t.registerInitializer<Label>([&t](Label& l) { font(t, l, Fonts::MyriadProRegular, 20, 0x2A7731); },
                                 view::renderers::MenuSkillHeaderItemRenderer::SKILL_LABEL_NAME);
    // Wrapped in a lambda of its own so that it takes the no-score type, which then converts to
    // the base reference the shared lambda expects.
    t.registerInitializer<view::renderers::MenuSkillNoScoreItemRenderer>(
        [card](view::renderers::MenuSkillNoScoreItemRenderer& r) { card(r); });
    t.registerInitializer<platform::controls::ToggleButton>(
        [&t, &tx](platform::controls::ToggleButton& b) {
            b.setDefaultSkin(std::make_unique<Scale3Image>(tx.menuModuleItemRenderDefaultTexture));
            b.useHandCursor = true;
            b.setLabelFactory([&t] { return t.fonts.defaultBitmapRendererFactory(); });
            b.setDefaultLabelFormat(t.fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x555555, "left"));
            b.setLabelProperties([](platform::display::BitmapTextRenderer& r) { r.setWordWrap(true); });
            // The text is inset by 30 on both sides, so a background 296 wide leaves it 236 to
            // wrap in.
            b.paddingLeft = b.paddingRight = 30;
            b.horizontalAlign = platform::controls::HorizontalAlign::Left;
        },
        MenuSkillItemRenderer::BTN_BACKGROUND_NAME);
}

// The callout's registrations come after the points label's, as the menu screens order them.
void registerSkillCalloutInitializers(Theme& t, const std::filesystem::path& assetsDir) {
    // Read once, shared by every callout.
    struct Spinner {
        // Tells "not tried yet" from "tried and failed"; data is null in both cases.
        bool read = false;
        // Const because the animations of all callouts play from this one copy.
        std::shared_ptr<const platform::skeleton::SkeletonData> data;
    };
    // Held by a shared pointer that the initialiser copies, so the state outlasts this function.
    // assetsDir is captured by value for the same reason.
    auto spinner = std::make_shared<Spinner>();
    t.registerInitializer<MenuSkillCallout>([&t, spinner, assetsDir](MenuSkillCallout& c) {
        c.setSize(310, 170);
        c.setPaddingTop(5);
        c.setPaddingLeft(7);
        c.gap = 20;
        c.subGap = 10;
        c.labelDiff = 1;
        // The squares use the charts' own colour constants, one for each rating.
        c.perfectSubIcon = std::make_unique<Quad>(10, 10, kPerfect);
        c.goodSubIcon = std::make_unique<Quad>(10, 10, kGood);
        c.regularSubIcon = std::make_unique<Quad>(10, 10, kRegular);
        c.badSubIcon = std::make_unique<Quad>(10, 10, kBad);
        // Reading is put off until the first callout is made. With no asset manager yet, the flag
        // stays false and the next callout tries again.
        if (!spinner->read && t.assets) {
            // Set before the outcome is known, so a failed read is traced once and not repeated
            // for each new callout.
            spinner->read = true;
            // An empty assetsDir means the assets folder beside the application's own files.
            const auto dir = assetsDir.empty() ? platform::runtime::Files::applicationDirectory() / "assets" : assetsDir;
            auto read = resources::Animations::read(*t.assets, dir, resources::Animations::CalloutBusyXml,
                                                    resources::Animations::CalloutBusyJson, "busycallout/atlas");
            // A failure is only traced: the callout is still styled, just without the busy
            // animation.
            if (!read) control::util::trace("[MenuSkillTheme]", read.error);
            spinner->data = read.data;
        }
        // Each callout gets its own animation object, and so its own playback, over the shared
        // data.
        if (spinner->data) c.loadingAnimation = std::make_unique<platform::skeleton::SkeletonAnimation>(spinner->data);
    });
    t.registerInitializer<Label>(
        [&t](Label& l) {
            font(t, l, Fonts::MyriadProRegular, 21, 0x666666, TextAlign::Center);
            l.setWordWrap(true);
            l.setText(text(t, "lbl_callout_proficiency_failed_to_load"));
        },
        MenuSkillCallout::LBL_FAILED_TO_LOAD_NAME);
    t.registerInitializer<Label>(
        [&t](Label& l) {
            font(t, l, Fonts::MyriadProSemiBold, 21, 0x2B772F);
            l.setText(text(t, "lbl_callout_proficiency_title"));
        },
        MenuSkillCallout::LBL_PROFICIENCY_TITLE_NAME);
    t.registerInitializer<Label>([&t](Label& l) { font(t, l, Fonts::MyriadProSemiBold, 16, 0x666666); },
                                 ProficiencyPieChart::LBL_TITLE_NAME);
    // Pairs each chart's style name with the key of its title. The table is local, but what it
    // points to is not: the names are static members and the keys are literals.
    const std::pair<const std::string*, const char*> charts[] = {
        {&MenuSkillCallout::CHART_CLASS_NAME, "lbl_callout_proficiency_class_title"},
        {&MenuSkillCallout::CHART_SCHOOL_NAME, "lbl_callout_proficiency_school_title"},
        {&MenuSkillCallout::CHART_NATIONAL_NAME, "lbl_callout_proficiency_national_title"}};
    for (auto& [style, key] : charts) {
        // One registration for each style, with the same colours and measures; only the title
        // differs.
        t.registerInitializer<ProficiencyPieChart>(
            [&t, key = key](ProficiencyPieChart& c) {
                // All five colours are set on each chart, so the class, school and national pies
                // can be compared by colour.
                c.unfinishedColor = kUnfinished;
                c.badColor = kBad;
                c.regularColor = kRegular;
                c.goodColor = kGood;
                c.perfectColor = kPerfect;
                c.pieRadius = 28;
                c.gap = 5;
                // Looked up when the chart is initialised, with the key as the text if there is no
                // locale.
                c.title = text(t, key);
            },
            *style);
    }
    // The four ratings that have a square in the callout. A new rating needs a row here, a square
    // above and a colour in the charts.
    const std::pair<const std::string*, const char*> legend[] = {
        {&MenuSkillCallout::LBL_PERFECT_SUB_NAME, "lbl_callout_proficiency_perfect_sub"},
        {&MenuSkillCallout::LBL_GOOD_SUB_NAME, "lbl_callout_proficiency_good_sub"},
        {&MenuSkillCallout::LBL_REGULAR_SUB_NAME, "lbl_callout_proficiency_regular_sub"},
        {&MenuSkillCallout::LBL_BAD_SUB_NAME, "lbl_callout_proficiency_bad_sub"}};
    for (auto& [style, key] : legend)
        t.registerInitializer<Label>(
            [&t, key = key](Label& l) {
                font(t, l, Fonts::MyriadProSemiBold, 16, 0x666666);
                l.setText(text(t, key));
            },
            *style);
}

}  // namespace vindel::theme::menus
