/*
 * Dresses the content menu: its screen, question board, achievements area, content cards, bottom
 * strip and answer trail. registerInitializers binds control types, many with a style name, to the
 * methods below, which later fill in sizes, fonts, textures and factories for each control they
 * are given. Missing assets are tolerated: paddings and texts are still set and the images are
 * left out. Bird skeletons and the particle settings are read from disk at most once and kept in
 * members for later achievements areas. The two trail charts share one base skin and differ in
 * layout, line texture and icons.
 */
#include "app/theme/menus/MenuContentTheme.h"

#include <fstream>
#include <sstream>

#include "app/apps/follow/view/panels/FollowProgressChart.h"
#include "app/apps/follow/view/render/CustomProgressItemRenderer.h"
#include "app/brevio/controls/TrackScrollBar.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/Animations.h"
#include "app/theme/resources/Particles.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/panels/MenuContentAchievementsAreaPanel.h"
#include "app/view/panels/MenuContentBottomPanel.h"
#include "app/view/panels/MenuContentQuestionAreaPanel.h"
#include "app/view/renderers/MenuContentAchievementsPopupItemRenderer.h"
#include "app/view/renderers/MenuContentItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TiledImage.h"

namespace vindel::theme::menus {

using vindel::apps::follow::view::panels::FollowProgressChart;
using vindel::apps::follow::view::render::CustomProgressItemRenderer;
using platform::controls::Button;
using platform::controls::ImageStateValueSelector;
using platform::controls::Label;
using platform::display::Image;
using platform::display::Scale3Textures;
using platform::display::TexturePtr;
using resources::Fonts;
using namespace view::menus;
using namespace view::panels;
using namespace view::renderers;

namespace {
// Makes a new Image on each call, because a display object has one owner while its texture can be
// shared. A null texture gives a null image, which callers pass on as it is.
std::unique_ptr<Image> imageOrNull(const TexturePtr& t) { return t ? std::make_unique<Image>(t) : nullptr; }

// A softer shadow reads as a shadow under the word, not as a second copy of it.
std::unique_ptr<platform::display::BitmapTextRenderer> shadow(std::uint32_t color, double dx, double dy,
                                                              double alpha = 1) {
    // The colour comes first and the offsets after it, unlike shadowRenderer of the app skins, so
    // arguments can't be copied from one to the other. shadow(0x6B3A12, 3, 2, 0.55) sets a brown
    // shadow 3 across and 2 down at 55 percent.
    auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    r->dropShadowColor = color;
    r->dropShadowOffsetX = dx;
    r->dropShadowOffsetY = dy;
    r->dropShadowAlpha = alpha;
    return r;
}

// A file that can't be opened gives an empty string, not an error: nothing is copied from the
// stream and str() returns what was collected. Binary mode keeps the bytes and line ends as
// stored.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scroll bar with one track whose thumb and track are the owner's buttons, `thickness` across.
template <typename Owner>
platform::controls::Scroller::ScrollBarFactory trackBarFactory(Owner& owner, platform::display::Direction direction) {
    // The factories are stored and may run after the owner is gone, so they hold a weak reference
    // and no plain pointer. button is a factory of factories: button(true) returns the function
    // that makes the thumb, button(false) the one for the track. All lambdas capture by value, so
    // none depends on this function's locals.
    platform::events::WeakRef<Owner> ref(&owner);
    auto button = [ref, direction](bool thumb) {
        return [ref, thumb, direction]() -> std::unique_ptr<Button> {
            auto b = std::make_unique<Button>();
            if (direction == platform::display::Direction::Vertical) b->setWidth(10);
            else b->setHeight(10);
            // The owner keeps only a raw pointer to the button; ownership goes to the caller
            // through the returned unique_ptr, so the pointer is good only as long as the bar
            // keeps the button. If the owner no longer exists, the button is still made but nobody
            // skins it.
            if (auto* o = ref.get()) {
                (thumb ? o->thumbButton : o->trackButton) = b.get();
                o->invalidate(platform::controls::Control::INVALIDATION_FLAG_LAYOUT);  // the owner skins it
            }
            return b;
        };
    };
    return [button, direction] {
        auto bar = std::make_unique<brevio::controls::TrackScrollBar>();
        bar->direction = direction;
        bar->thickness = 10;
        if (direction == platform::display::Direction::Vertical) bar->setWidth(10);
        else bar->setHeight(10);
        bar->setThumbFactory(button(true));
        bar->setTrackFactory(button(false));
        return std::unique_ptr<platform::controls::ScrollBar>(std::move(bar));
    };
}
}  // namespace

std::string MenuContentTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

// The numbers in the texture names do not follow the states: state "1" shows proficiencia_3 and
// state "3" shows proficiencia_1, while 2 and 4 match. Other states fall back to proficiencia_0.
// Keep the crossing when adding a state.
std::shared_ptr<ImageStateValueSelector> MenuContentTheme::proficiencySignSelector() const {
    auto s = std::make_shared<ImageStateValueSelector>();
    auto tex = [this](const char* name) { return theme->assets ? theme->assets->texture(name) : nullptr; };
    s->setValueForState(tex("menu/content/proficiencia_1"), "3");
    s->setValueForState(tex("menu/content/proficiencia_2"), "2");
    s->setValueForState(tex("menu/content/proficiencia_3"), "1");
    s->setValueForState(tex("menu/content/proficiencia_4"), "4");
    s->defaultValue = tex("menu/content/proficiencia_0");
    return s;
}

// Only the unlocked state has its own texture; whatever else is asked for falls back to the empty
// slot.
std::shared_ptr<ImageStateValueSelector> MenuContentTheme::trophySelector() const {
    auto s = std::make_shared<ImageStateValueSelector>();
    auto tex = [this](const char* name) { return theme->assets ? theme->assets->texture(name) : nullptr; };
    s->setValueForState(tex("apps/achievement/trofeu"), std::to_string(MenuContentAchievementsAreaPanel::TROPHY_UNLOCKED));
    s->defaultValue = tex("menu/content/trofeu_slot");
    return s;
}

// Content types are looked up by their decimal text, so 27 is stored under "27". Several types can
// share a picture: 19 and 27 both show the video icon, 25 and 26 the activity icon. A new type
// needs a row in this table to get an icon.
std::shared_ptr<ImageStateValueSelector> MenuContentTheme::contentIconSelector() const {
    auto s = std::make_shared<ImageStateValueSelector>();
    auto tex = [this](const char* name) { return theme->assets ? theme->assets->texture(name) : nullptr; };
    const std::pair<int, const char*> icons[] = {
        {19, "menu/content/icon_video"}, {27, "menu/content/icon_video"},   {20, "menu/content/icon_img"},
        {21, "menu/content/icon_audio"}, {22, "menu/content/icon_link"},    {23, "menu/content/icon_txt"},
        {25, "menu/content/icon_activity"}, {26, "menu/content/icon_activity"}, {28, "menu/content/icon_game"}};
    for (const auto& [type, name] : icons) s->setValueForState(tex(name), std::to_string(type));
    return s;  // no default: other types have no icon
}

// Each registered lambda holds this, so this object has to live as long as the theme may call its
// initializers. Both theme and, for the bird and particle files, assetsDir are read when an
// initializer runs, not here; theme itself is needed already for the registration.
void MenuContentTheme::registerInitializers() {
    auto& t = *theme;
    t.registerInitializer<MenuContent>([this](MenuContent& c) { contentMenuInitializer(c); });
    t.registerInitializer<MenuContentQuestionAreaPanel>([this](MenuContentQuestionAreaPanel& b) { questionAreaInitializer(b); });
    t.registerInitializer<Button>([this](Button& b) { contentButtonEvaluationInitializer(b); },
                                  MenuContentQuestionAreaPanel::BUTTON_EVALUATION);
    t.registerInitializer<Button>([this](Button& b) { contentButtonChallengeInitializer(b); },
                                  MenuContentQuestionAreaPanel::BUTTON_CHALLENGE);
    // The board offers no review button yet; its look is ready for one.
    t.registerInitializer<Button>(
        [this](Button& b) {
            if (theme->textures.menuContentButtonReview.texture)
                b.setDefaultSkin(std::make_unique<platform::display::Scale3Image>(theme->textures.menuContentButtonReview));
            b.useHandCursor = true;
        },
        "vdl1-menu-module-button-review");
    t.registerInitializer<MenuContentAchievementsAreaPanel>(
        [this](MenuContentAchievementsAreaPanel& a) { achievementsAreaInitializer(a); });
    t.registerInitializer<Button>([this](Button& b) { achievementProficiencyButtonInitializer(b); },
                                  MenuContentAchievementsAreaPanel::BTN_SCORE_NAME);
    t.registerInitializer<Button>([this](Button& b) { achievementButtonInitializer(b); },
                                  MenuContentAchievementsAreaPanel::BTN_ACHIEVEMENTS_NAME);
    t.registerInitializer<Label>([this](Label& l) { scoreLabelInitializer(l); },
                                 MenuContentAchievementsAreaPanel::TEXT_SCORE_VALUE_NAME);
    t.registerInitializer<Label>([this](Label& l) { calloutLabelInitializer(l); },
                                 MenuContentAchievementsAreaPanel::LBL_HINT_NAME);
    t.registerInitializer<MenuContentItemRenderer>([this](MenuContentItemRenderer& c) { contentItemRendererInitializer(c); });
    t.registerInitializer<Label>([this](Label& l) { contentLabelInitializer(l); }, MenuContentItemRenderer::LABEL_NAME);
    t.registerInitializer<MenuContentBottomPanel>([this](MenuContentBottomPanel& s) { bottomPanelInitializer(s); });
    t.registerInitializer<Button>([this](Button& b) { contentButtonBackInitializer(b); },
                                  MenuContentBottomPanel::BTN_BACK_NAME);
    // The trail's two looks and its point renderer.
    t.registerInitializer<FollowProgressChart>([this](FollowProgressChart& c) { progressChartInitializer(c); },
                                               MenuContentBottomPanel::PROGRESS_CHART_NAME);
    // Same control type as the registration before it, told apart only by the style name: a chart
    // with this name gets the popup look, one with PROGRESS_CHART_NAME of the bottom panel the
    // full one.
    t.registerInitializer<FollowProgressChart>([this](FollowProgressChart& c) { popupProgressChartInitializer(c); },
                                               MenuContentAchievementsPopupItemRenderer::PROGRESS_CHART_NAME);
    t.registerInitializer<CustomProgressItemRenderer>(
        [this](CustomProgressItemRenderer& p) { progressItemRendererInitializer(p); },
        FollowProgressChart::FOLLOW_CHART_ITEM_RENDER_NAME);
}

// The renderer minimum of 295 by 75 equals the size contentItemRendererInitializer gives a card,
// so change the two together. The scroll bar's skins are put on the screen, not on the bar: the
// builder makes bare buttons and reports them to the screen, which then skins them.
void MenuContentTheme::contentMenuInitializer(MenuContent& screen) {
    screen.setPaddingTop(135);
    screen.setPaddingLeft(150);
    screen.setPaddingRight(0);
    screen.setPaddingBottom(10);
    screen.itemRendererMinWidth = 295;
    screen.itemRendererMinHeight = 75;
    screen.itemRendererGap = 10;
    if (theme->assets) screen.background = imageOrNull(theme->assets->texture("menu/cb_folhas"));
    screen.thumbSkin = theme->textures.menuContentVerticalScrollbarThumb;
    screen.trackSkin = theme->textures.menuContentVerticalScrollbarBackground;
    screen.verticalScrollBuilder = trackBarFactory(screen, platform::display::Direction::Vertical);
}

// The panel receives the board textures as well as a ready background image, which starts with
// board1Texture. The three button texts are also left with the panel, since which of them fits
// depends on the state of the evaluation.
void MenuContentTheme::questionAreaInitializer(MenuContentQuestionAreaPanel& board) {
    board.setPaddingLeft(10);
    board.defaultTopPadding = 10;
    board.customTopPadding = 15;
    board.boardGap = 5;
    if (theme->assets) {
        board.board1Texture = theme->assets->texture("menu/content/placa_01");
        board.board1DisabledTexture = theme->assets->texture("menu/content/placa_01_disabled");
        board.board2Texture = theme->assets->texture("menu/content/placa_02");
        board.backgroundQuestion = imageOrNull(board.board1Texture);
    }
    board.beginLabel = text("menu_content_begin_evaluation");
    board.continueLabel = text("menu_content_continue_evaluation");
    board.resetLabel = text("menu_content_reset_evaluation");
}

// No label is set here, unlike for the challenge button: the begin, continue and reset texts are
// given to the panel in questionAreaInitializer.
void MenuContentTheme::contentButtonEvaluationInitializer(Button& button) {
    auto* t = theme;
    button.setLabelFactory([] { return shadow(0x6B3A12, 3, 2, 0.55); });
    button.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 40, 0xFFFFFF, "center"));
    button.setSize(200, 78);
    button.useHandCursor = true;
}

void MenuContentTheme::contentButtonChallengeInitializer(Button& button) {
    auto* t = theme;
    button.setLabelFactory([] { return shadow(0x5B2A86, 3, 2, 0.55); });
    button.setDefaultLabelFormat(t->fonts.bitmapFont(Fonts::MyriadProSemiBold, 40, 0xFFFFFF, "center"));
    button.setSize(200, 78);
    button.setLabel(text("menu_content_challenge_evaluation"));
    button.useHandCursor = true;
}

// The measures, selectors and hint text come before the asset check, so an area without assets
// still gets them. Everything after the early return needs the asset manager.
void MenuContentTheme::achievementsAreaInitializer(MenuContentAchievementsAreaPanel& area) {
    area.paddingTop = 10;
    area.gapBackgroundX = 30;
    area.gapBackgroundY = 20;
    area.paddingTopAchievementBlocked = 25;
    area.paddingTopBird = 48;
    area.gapStar = 13;
    area.proficiencyTypeSelector = proficiencySignSelector();
    area.trophyTypeSelector = trophySelector();
    area.hintText = text("hint_content_achievement_egg");
    if (!theme->assets) return;
    auto& a = *theme->assets;
    area.background = imageOrNull(a.texture("menu/content/galho_achievement"));
    area.trophyMedal = imageOrNull(a.texture("apps/achievement/medalha"));
    // Three separate images of one texture, as each star is owned and placed on its own.
    area.star1 = imageOrNull(a.texture("menu/content/estrela"));
    area.star2 = imageOrNull(a.texture("menu/content/estrela"));
    area.star3 = imageOrNull(a.texture("menu/content/estrela"));
    area.achievementBlockedDisplay = imageOrNull(a.texture("apps/achievement/ovo"));
    area.particleTexture = a.texture("particles/stars");
    // Each flag is set before its read, so a file that fails to load is not tried again for every
    // new area. While assetsDir is empty the flags stay false, and a later area can still trigger
    // the read once the directory is known. After that, a changed assetsDir has no effect on what
    // is kept.
    if (!assetsDir.empty()) {
        if (!birdsRead_) {
            birdsRead_ = true;
            birds_ = resources::Animations::read(a, assetsDir, "", resources::Animations::AchievementsJson, "").data;
        }
        if (!particlesRead_) {
            particlesRead_ = true;
            particleXml_ = readFile(assetsDir / resources::Particles::ParticleStarsConfig);
        }
    }
    area.animBirdSkeletonData = birds_;
    area.particleConfigXml = particleXml_;
}

// The starting skin is the texture that proficiencySignSelector gives for state "1".
void MenuContentTheme::achievementProficiencyButtonInitializer(Button& button) {
    if (theme->assets) button.setDefaultSkin(imageOrNull(theme->assets->texture("menu/content/proficiencia_3")));
    button.useHandCursor = true;
}

// A fully transparent quad serves as the skin: it gives the button an area of 90 by 90 without
// drawing anything over the artwork. Making it invisible with a null skin instead would leave the
// button without that quad.
void MenuContentTheme::achievementButtonInitializer(Button& button) {
    auto hit = std::make_unique<platform::display::Quad>(90, 90, 0xFFFFFF);
    hit->setAlpha(0);
    button.setDefaultSkin(std::move(hit));
    button.setSize(90, 90);
    button.useHandCursor = true;
}

void MenuContentTheme::scoreLabelInitializer(Label& label) {
    label.setTextRendererFactory([] { return shadow(0x000000, 1, 1); });
    label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProBold, 24, 0xFFFFFF, "center"));
}

// Word wrap works together with the maximum width: a short hint keeps its own width, a longer one
// breaks into lines at 250 px.
void MenuContentTheme::calloutLabelInitializer(Label& label) {
    auto* t = theme;
    label.setTextRendererFactory([t] { return t->fonts.defaultBitmapRendererFactory(); });
    label.setTextFormat(t->fonts.bitmapFont(Fonts::MyriadProRegular, 20, 0x333333, "left"));
    label.setWordWrap(true);
    label.setMaxWidth(250);
}

// The card's background is the same sliced texture progressChartInitializer uses for the trail, so
// replacing it changes both. Its icon comes from contentIconSelector, which has none for unlisted
// types.
void MenuContentTheme::contentItemRendererInitializer(MenuContentItemRenderer& card) {
    card.setSize(295, 75);
    card.setPaddingLeft(10);
    card.setPaddingRight(10);
    if (theme->textures.menuContentBackgroundProgressChart.texture)
        card.background = std::make_unique<platform::display::Scale3Image>(theme->textures.menuContentBackgroundProgressChart);
    if (theme->assets) card.iconBg = imageOrNull(theme->assets->texture("menu/content/conteudo_laranja"));
    card.iconTypeSelector = contentIconSelector();
}

// The shadow has no offset and is white like the text and the special colour, so no dark edge
// shows. The factory returns a derived renderer, and the explicit conversion gives the lambda the
// base type its caller expects.
void MenuContentTheme::contentLabelInitializer(Label& label) {
    label.setTextRendererFactory([this] {
        auto r = theme->fonts.dropShadowMultiColorRendererFactory();
        r->dropShadowOffsetX = 0;
        r->dropShadowOffsetY = 0;
        r->dropShadowColor = 0xFFFFFF;
        r->specialColor = 0xFFFFFF;
        r->colorCharSeparator = "";
        return std::unique_ptr<platform::display::BitmapTextRenderer>(std::move(r));
    });
    label.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProRegular, 17, 0xFFFFFF));
    label.setWordWrap(true);
}

void MenuContentTheme::bottomPanelInitializer(MenuContentBottomPanel& strip) {
    strip.setPaddingLeft(20);
    if (!theme->assets) return;
    auto& a = *theme->assets;
    // Each tiled image starts at the size of exactly one tile, taken from the texture itself; a
    // larger size set later is filled by repeating it. A missing texture gives null, so width and
    // height are never read from it.
    auto tiled = [&a](const char* name) -> std::unique_ptr<platform::display::DisplayObject> {
        auto tex = a.texture(name);
        if (!tex) return nullptr;
        return std::make_unique<platform::display::TiledImage>(tex, tex->width(), tex->height());
    };
    strip.grass1 = tiled("menu/content/grama_1");
    strip.grass2 = tiled("menu/content/grama_2");
    strip.ground = tiled("menu/content/terra");
    strip.bush = imageOrNull(a.texture("menu/content/moita"));
    strip.separator = imageOrNull(a.texture("menu/content/sombra_terra"));
}

void MenuContentTheme::contentButtonBackInitializer(Button& button) {
    if (theme->assets) button.setDefaultSkin(imageOrNull(theme->assets->texture("menu/content/placa_voltar")));
    button.useHandCursor = true;
}

// ---- The answer trail ---------------------------------------------------------------------------

void MenuContentTheme::commonChartSkin(FollowProgressChart& chart) {
    // Shared by both trail charts, which call it first and then add their own layout and line
    // texture. As with the menu screen, the skins go to the chart and the builder makes plain
    // buttons that the chart skins. The policies keep the horizontal bar on even for a short trail
    // and rule out vertical scrolling.
    chart.thumbSkin = theme->textures.menuContentHorizontalScrollbarThumb;
    chart.trackSkin = theme->textures.menuContentHorizontalScrollbarBackground;
    chart.horizontalScrollBuilder = trackBarFactory(chart, platform::display::Direction::Horizontal);
    chart.chartProperties = [](platform::controls::List& list) {
        list.horizontalScrollPolicy = platform::controls::ScrollPolicy::On;
        list.verticalScrollPolicy = platform::controls::ScrollPolicy::Off;
    };
    if (!theme->assets) return;
    auto& a = *theme->assets;
    chart.undoneTexture = a.texture("apps/follow/screens/default");
    chart.acertoDefaultTexture = a.texture("apps/follow/screens/acerto_default");
    chart.acertoChallengeTexture = a.texture("apps/follow/screens/acerto_challenge");
    chart.erroDefaultTexture = a.texture("apps/follow/screens/erro_default");
    chart.erroChallengeTexture = a.texture("apps/follow/screens/erro_challenge");
    chart.contentAudio = a.texture("apps/follow/screens/conteudo_audio");
    chart.contentImage = a.texture("apps/follow/screens/conteudo_imagem");
    chart.contentDoc = a.texture("apps/follow/screens/conteudo_texto");
    chart.contentVideo = a.texture("apps/follow/screens/conteudo_video");
    chart.contentGame = a.texture("apps/follow/screens/conteudo_jogo");
    chart.contentLink = a.texture("apps/follow/screens/conteudo_link");
    chart.contentActivity = a.texture("apps/follow/screens/conteudo_interativo");
    chart.topBackgroundTexture = a.texture("apps/follow/screens/balao_cima");
    chart.bottomBackgroundTexture = a.texture("apps/follow/screens/balao_baixo");
}

namespace {
// Both trails use this layout and differ only in the space above the points. With no gap and
// points 40 px wide, as progressItemRendererInitializer sets them, ten points take 10 + 400 + 10 =
// 420 px. Justify stretches the points over the height left between the paddings.
std::unique_ptr<platform::controls::HorizontalLayout> trailLayout(double top) {
    auto layout = std::make_unique<platform::controls::HorizontalLayout>();
    layout->useVirtualLayout = false;
    layout->paddingLeft = layout->paddingRight = layout->paddingBottom = 10;
    layout->paddingTop = top;
    layout->gap = 0;
    layout->horizontalAlign = platform::controls::HorizontalAlign::Left;
    layout->verticalAlign = platform::controls::VerticalAlign::Justify;
    return layout;
}
}  // namespace

void MenuContentTheme::progressChartInitializer(FollowProgressChart& chart) {
    commonChartSkin(chart);
    chart.setLayout(trailLayout(72));
    if (theme->textures.menuContentBackgroundProgressChart.texture)
        chart.setBackground(std::make_unique<platform::display::Scale3Image>(theme->textures.menuContentBackgroundProgressChart));
    if (!theme->assets) return;
    auto& a = *theme->assets;
    chart.lineDefaultTexture = a.texture("apps/follow/screens/traco_default");
    // Names are built from this base and a suffix, and the red set adds _mandatory to the green
    // one: the text icons are icon_txt and icon_txt_mandatory. A new content type therefore needs
    // two textures.
    const std::string base = "menu/content/trilha/icon_";
    chart.contentGreenIconAudio = a.texture(base + "audio");
    chart.contentGreenIconImage = a.texture(base + "img");
    chart.contentGreenIconText = a.texture(base + "txt");
    chart.contentGreenIconVideo = a.texture(base + "video");
    chart.contentGreenIconGame = a.texture(base + "game");
    chart.contentGreenIconLink = a.texture(base + "link");
    chart.contentGreenIconApp = a.texture(base + "activity");
    chart.contentRedIconAudio = a.texture(base + "audio_mandatory");
    chart.contentRedIconImage = a.texture(base + "img_mandatory");
    chart.contentRedIconText = a.texture(base + "txt_mandatory");
    chart.contentRedIconVideo = a.texture(base + "video_mandatory");
    chart.contentRedIconGame = a.texture(base + "game_mandatory");
    chart.contentRedIconLink = a.texture(base + "link_mandatory");
    chart.contentRedIconApp = a.texture(base + "activity_mandatory");
}

// The popup trail needs only 10 px above the points where the bottom panel's has 72. It gets
// another line texture, and neither a background nor the green and red icons are set for it here.
void MenuContentTheme::popupProgressChartInitializer(FollowProgressChart& chart) {
    commonChartSkin(chart);
    chart.setLayout(trailLayout(10));
    if (theme->assets) chart.lineDefaultTexture = theme->assets->texture("apps/follow/screens/traco_cinza");
}

void MenuContentTheme::progressItemRendererInitializer(CustomProgressItemRenderer& point) {
    point.setWidth(40);
    point.levels = 2;
}

}  // namespace vindel::theme::menus
