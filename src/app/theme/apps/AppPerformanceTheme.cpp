/*
 * Registers the initializers for the performance app: its head, the points board with the bar
 * chart, and the ranking board with its tabs, list and rows. postConstruct() runs once with the
 * theme set and stores lambdas; image() and text() are then called from them whenever a control is
 * styled. Most lambdas capture this object, and some a reference to the theme's fonts, so both
 * must outlive the styling. Where a texture is missing, the part stays empty or, for the chart's
 * bars, falls back to a plain quad.
 */
#include "app/theme/apps/AppPerformanceTheme.h"

#include "app/apps/performance/AppPerformance.h"
#include "app/apps/performance/view/SubTitleStatusBar.h"
#include "app/apps/performance/view/panels/PointsEvolutionPanel.h"
#include "app/apps/performance/view/panels/WeeklyRankingPanel.h"
#include "app/apps/performance/view/render/WeeklyRankingListItemRenderer.h"
#include "app/brevio/charts/VerticalBarChart.h"
#include "app/brevio/controls/text/DropShadowTextRenderer.h"
#include "app/brevio/utils/LocaleManager.h"
#include "app/theme/HiddenScrollBars.h"
#include "app/theme/Theme.h"
#include "app/theme/resources/T.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Scale9Image.h"

namespace vindel::theme::apps {

using namespace platform;
using vindel::apps::performance::AppPerformance;
using vindel::apps::performance::view::SubTitleStatusBar;
using vindel::apps::performance::view::panels::PointsEvolutionPanel;
using vindel::apps::performance::view::panels::WeeklyRankingPanel;
using vindel::apps::performance::view::render::WeeklyRankingListItemRenderer;
using brevio::charts::BarSeries;
using brevio::charts::VerticalBarChart;
using resources::Fonts;
using resources::T;

namespace {

// Like a label's renderer factory, it makes a new renderer at each call, owned by the caller. The
// order of the arguments is colour, offsets, alpha; the numbers convert to each other silently, so
// a swap would still compile.
std::unique_ptr<display::BitmapTextRenderer> shadow(std::uint32_t color, double dx, double dy, double alpha) {
    auto r = std::make_unique<brevio::controls::text::DropShadowTextRenderer>();
    r->dropShadowColor = color;
    r->dropShadowOffsetX = dx;
    r->dropShadowOffsetY = dy;
    r->dropShadowAlpha = alpha;
    return r;
}

// One row of the table of tabs in postConstruct(). up and selected are references, so a copied Tab
// still refers to the same strings; these must live as long as the initializers that hold the
// copy.
struct Tab {
    const char* styleName;
    const char* textKey;
    const std::string& up;
    const std::string& selected;
    double width;
};

}  // namespace

// Builds a new image at each call, so the same texture name can serve several panels. Null means
// that there is no asset manager or no such texture, and callers pass it on as it is; whoever
// takes the result owns it.
std::unique_ptr<display::DisplayObject> AppPerformanceTheme::image(const std::string& textureName) const {
    auto tex = theme->assets ? theme->assets->texture(textureName) : nullptr;
    if (!tex) return nullptr;
    return std::make_unique<display::Image>(tex);
}

// Looks the key up in the "locale" bundle at the moment of the call; with no locale manager the
// text is empty.
std::string AppPerformanceTheme::text(const char* key) const {
    return theme->locale ? theme->locale->getString("locale", key) : std::string();
}

void AppPerformanceTheme::postConstruct() {
    auto& t = *theme;
    // Refers to the member of the theme, not to a local object, so the lambdas that capture it by
    // reference can still use it after this method has returned.
    auto& fonts = t.fonts;

    // ---- The app and its head -------------------------------------------------------------------
    t.registerInitializer<AppPerformance>([this](AppPerformance& app) {
        app.setPaddingLeft(10);
        app.setPaddingRight(10);
        app.setPaddingBottom(20);
        app.setPaddingTop(30);
        app.nameScoreGap = 5;
        app.scoreLabelGap = 15;
        app.setBackground(image(T::APPS_RANKING_BACKGROUND));
    });
    // Legend of a teacher's report.
    t.registerInitializer<SubTitleStatusBar>([this](SubTitleStatusBar& bar) {
        // With no texture in the set the bar's background is left as it was, while its height and
        // icons are still set.
        if (theme->textures.appSubTitleBarTexture.texture)
            bar.backGround = std::make_unique<display::Scale3Image>(theme->textures.appSubTitleBarTexture);
        bar.setHeight(32);
        bar.imgIcoInativo = image(T::APPS_SCREENS_LEGENDA_1);
        bar.imgIcoExcelente = image(T::APPS_SCREENS_LEGENDA_2);
        bar.imgIcoSatisfatorio = image(T::APPS_SCREENS_LEGENDA_3);
        bar.imgIcoAbaixo = image(T::APPS_SCREENS_LEGENDA_4);
    });
    t.registerInitializer<controls::Label>(
        [this, &fonts](controls::Label& l) {
            l.setTextRendererFactory([] { return shadow(0xFFFFFF, 0, 1, 1); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProRegular, 22, 0x666666));
            // A legend label carries two style names: the general one that leads here and a second
            // one that picks the text. The first match wins, and a label with none of the four
            // keeps the text it had.
            if (l.hasStyleName(SubTitleStatusBar::INACTIVE_LABEL)) l.setText(text("lbl_subtitle_notfinished"));
            else if (l.hasStyleName(SubTitleStatusBar::EXCELENT_LABEL)) l.setText(text("lbl_subtitle_excelent"));
            else if (l.hasStyleName(SubTitleStatusBar::SATISFACTORY_LABEL)) l.setText(text("lbl_subtitle_satisfactory"));
            else if (l.hasStyleName(SubTitleStatusBar::UNDER_THE_EXPECTED_LABEL)) l.setText(text("lbl_subtitle_under"));
        },
        SubTitleStatusBar::SUBTITLE_LABEL);
    t.registerInitializer<controls::Label>(
        [&fonts](controls::Label& l) {
            l.setTextRendererFactory([] { return shadow(0x000000, 3, 3, 0.5); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProSemiBold, 38, 0xFFFFFF));
        },
        AppPerformance::STUDENT_NAME_LABEL_NAME);
    t.registerInitializer<controls::Label>(
        [this, &fonts](controls::Label& l) {
            l.setTextRendererFactory([] { return shadow(0x000000, 2, 2, 0.5); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProRegular, 22, 0xFFFFFF));
            // The caption is fixed, so it is set along with the look; the name and score labels
            // get no text from their initializers.
            l.setText(text("lbl_pontuacao_total"));
        },
        AppPerformance::SCORE_SUB_LABEL_NAME);
    t.registerInitializer<controls::Label>(
        [&fonts](controls::Label& l) {
            l.setTextRendererFactory([] { return shadow(0x816003, 2, 1, 1); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProBold, 34, 0xFAE100));
        },
        AppPerformance::SCORE_LABEL_NAME);

    // ---- Points board -----------------------------------------------------------------------------
    t.registerInitializer<PointsEvolutionPanel>([this](PointsEvolutionPanel& p) {
        p.setPaddingTop(35);
        p.containerWidth = 395;
        p.containerHeight = 343;
        p.graphWidth = 344;
        p.graphHeight = 260;
        p.background = image(T::APPS_RANKING_PLACA);
        p.leafLeft = image(T::APPS_RANKING_FOLHA_1);
        p.leafTop = image(T::APPS_RANKING_FOLHA_2);
        p.leafBottom = image(T::APPS_RANKING_FOLHA_3);
        p.titleImage = image(T::APPS_RANKING_TEXTO_EVOLUCAO);
        if (theme->textures.appRankingPointsEvolutionBackground.texture)
            p.containerBg = std::make_unique<display::Scale9Image>(theme->textures.appRankingPointsEvolutionBackground);
        // Plain coloured quads, so the axes of the graph don't depend on a texture being loaded.
        p.pointsGraphLine = std::make_unique<display::Quad>(10, 10, 0xBABABA);
        p.periodGraphLine = std::make_unique<display::Quad>(10, 10, 0xBABABA);
        // Goes by reference to fill each slot with a quad of its own, replacing whatever the slot
        // held.
        for (auto& s : p.periodSeparator) s = std::make_unique<display::Quad>(1, 3, 0x333333);
        p.strPeriodTop = text("app_ranking_lbl_period_from");
        p.strPeriodBottom = text("app_ranking_lbl_period_to");
    });
    t.registerInitializer<VerticalBarChart>([this](VerticalBarChart& c) {
        c.setGap(15);
        c.setPaddingTop(0);
        c.setPaddingBottom(0);
        c.setPaddingLeft(10);
        c.setPaddingRight(10);
        c.setAutoFlatten(true);
        c.dataPrefix = "+";
        std::vector<std::shared_ptr<BarSeries>> series;
        // One series for each week, reading the fields "week1" to "week5"; for week 3 dataField
        // becomes "week3". The chart's data must use exactly these names. The series are made anew
        // for each chart, so two charts never share one or its skin.
        for (int week = 1; week <= 5; ++week) {
            auto s = std::make_shared<BarSeries>();
            s->dataField = "week" + std::to_string(week);
            // The bars are the exception among the missing textures: a green quad takes over, so
            // the chart still shows its values.
            if (theme->textures.defaultBarTexture.texture)
                s->setBarSkin(std::make_unique<display::Scale3Image>(theme->textures.defaultBarTexture));
            else
                s->setBarSkin(std::make_unique<display::Quad>(10, 10, 0x6CC24A));
            s->minBarHeight = 23;
            // Minimum and maximum are equal, which leaves 52 as the one width within the limits,
            // whatever the ratio below would give.
            s->minBarWidth = 52;
            s->maxBarWidth = 52;
            s->setBarWidthRatio(1);
            s->offsety = 10;
            series.push_back(std::move(s));
        }
        // Handed over in one go when the five are complete; the vector is moved from and not used
        // again.
        c.setSeries(std::move(series));
    });
    t.registerInitializer<controls::Label>(
        [this, &fonts](controls::Label& l) {
            l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProSemiBold, 16, 0x333333));
        },
        VerticalBarChart::LABEL_DATA_NAME);
    t.registerInitializer<controls::Label>(
        [this, &fonts](controls::Label& l) {
            l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProRegular, 15, 0x666666, "center"));
            // Works like the legend labels above, with one difference: a label with neither name
            // has its text cleared, so nothing old stays on the graph.
            if (l.hasStyleName(PointsEvolutionPanel::GRAPH_LABEL_POINTS)) l.setText(text("app_ranking_lbl_points"));
            else if (l.hasStyleName(PointsEvolutionPanel::GRAPH_LABEL_PERIOD)) l.setText(text("app_ranking_lbl_period"));
            else l.setText({});
        },
        PointsEvolutionPanel::GRAPH_LABEL_NAME);
    t.registerInitializer<controls::Label>(
        [&fonts](controls::Label& l) {
            // Captures the fonts and not the whole theme. The renderer comes from the theme's own
            // factory and is then adjusted, so these settings apply to the period labels alone.
            l.setTextRendererFactory([&fonts] {
                auto r = fonts.dropShadowMultiColorRendererFactory();
                r->colorCharSeparator = " ";
                r->specialColor = 0x666666;
                // Both offsets are 0, so the shadow is not displaced from the text.
                r->dropShadowOffsetX = 0;
                r->dropShadowOffsetY = 0;
                return r;
            });
            // A point below the others: five weeks of "Até 26/05" side by side need room between them.
            l.setTextFormat(fonts.bitmapFont(Fonts::MyriadProRegular, 14, 0x3858A1, "center"));
        },
        PointsEvolutionPanel::GRAPH_PERIOD_LABEL_NAME);

    // ---- Ranking board ----------------------------------------------------------------------------
    t.registerInitializer<WeeklyRankingPanel>([this](WeeklyRankingPanel& p) {
        p.setPaddingTop(35);
        // The three tabs below are 125, 131 and 125 wide, which adds up to this 381. Changing a
        // tab's width or this value alone breaks the match.
        p.containerWidth = 381;
        p.containerListHeight = 294;
        p.background = image(T::APPS_RANKING_PLACA);
        p.leafTop1 = image(T::APPS_RANKING_FOLHA_1);
        p.leafTop2 = image(T::APPS_RANKING_FOLHA_2);
        p.titleImage = image(T::APPS_RANKING_TEXTO_RANKING);
        if (theme->textures.appRankingWeeklyRankingListBackground.texture)
            p.listBackground =
                std::make_unique<display::Scale9Image>(theme->textures.appRankingWeeklyRankingListBackground);
    });
    // The table is local to this method, and its rows differ just in style name, text key,
    // textures and width; what the tabs have in common is in the loop.
    const Tab tabs[] = {
        {WeeklyRankingPanel::TAB_CLASS_BTN_NAME, "app_ranking_tab_btn_my_class", T::APPS_RANKING_ABA_1,
         T::APPS_RANKING_ABA_1_ATIVA, 125},
        {WeeklyRankingPanel::TAB_SCHOOL_BTN_NAME, "app_ranking_tab_btn_my_school", T::APPS_RANKING_ABA_2,
         T::APPS_RANKING_ABA_2_ATIVA, 131},
        {WeeklyRankingPanel::TAB_NATIONAL_BTN_NAME, "app_ranking_tab_btn_national", T::APPS_RANKING_ABA_3,
         T::APPS_RANKING_ABA_3_ATIVA, 125},
    };
    for (const Tab& tab : tabs) {
        t.registerInitializer<controls::ToggleButton>(
            [this, tab](controls::ToggleButton& b) {
                b.isToggle = false;  // the panel selects its tabs
                auto selector = std::make_shared<controls::ImageStateValueSelector>();
                // A texture that isn't found leaves its entry of the selector unset, so a tab can
                // have its normal look without the selected one, or the other way round.
                if (auto up = theme->assets ? theme->assets->texture(tab.up) : nullptr) selector->defaultValue = up;
                if (auto on = theme->assets ? theme->assets->texture(tab.selected) : nullptr)
                    selector->defaultSelectedValue = on;
                // The selector is passed to its own function as a shared pointer, since the local
                // one ends with this initializer while the button keeps the function.
                b.setStateToSkinFunction(selector->asStateFunction(selector));
                b.setLabelFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
                // The button centres its label; an aligned format would shift it once more.
                b.horizontalAlign = controls::HorizontalAlign::Center;
                b.setDefaultLabelFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, 22, 0x48517A));
                // A selected tab has separate states for resting, pressed and hovered. Each of
                // them needs the white format, or the label would turn back to the default blue
                // while the tab is touched.
                for (const char* state : {"upAndSelected", "downAndSelected", "hoverAndSelected"})
                    b.setLabelFormatForState(state, theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, 22, 0xFFFFFF));
                b.setLabel(text(tab.textKey));
                b.setSize(tab.width, 50);
                // The maximum equals the size just set, so a longer translated text can't make the
                // tab wider than its share of the row.
                b.setMaxWidth(tab.width);
                b.setMaxHeight(50);
            },
            tab.styleName);
    }
    t.registerInitializer<controls::List>(
        [](controls::List& list) {
            auto layout = std::make_unique<controls::VerticalLayout>();
            layout->gap = 0;
            layout->paddingTop = 5;
            layout->paddingLeft = layout->paddingRight = 10;
            // Stretches the rows to the list's width less the 10 pixels on either side, so the row
            // initializer below sets a height but no width.
            layout->horizontalAlign = controls::HorizontalAlign::Justify;
            layout->verticalAlign = controls::VerticalAlign::Top;
            // With the virtual layout off, the list lays out real rows and not estimates, at the
            // cost of building one for each entry.
            layout->useVirtualLayout = false;
            list.setLayout(std::move(layout));
            list.setItemRendererFactory([] { return std::make_unique<WeeklyRankingListItemRenderer>(); });
            list.horizontalScrollPolicy = controls::ScrollPolicy::Off;
            // Scrolls by touch only: the bar exists but never shows.
            list.setVerticalScrollBarFactory(hiddenScrollBar);
            // A tap on a row selects nothing; the details button inside the row has an initializer
            // of its own below.
            list.isSelectable = false;
        },
        WeeklyRankingPanel::RANKING_LIST_NAME);
    t.registerInitializer<WeeklyRankingListItemRenderer>([this](WeeklyRankingListItemRenderer& r) {
        r.setHeight(47);
        // Equal to the height, so a layout can't press a row below 47.
        r.setMinHeight(47);
        r.setPaddingLeft(5);
        r.setPaddingRight(5);
        r.positionBg = image(T::APPS_RANKING_CIRCULO);
        r.studentBgColor = 0x9DB9F8;
        r.studentFontColor = 0x1D3456;
        r.studentFontSize = 22;
        // normalFontSize 18 and positionFontSize 16 are the sizes that the name and position
        // labels also get from rowLabel below; keep them in step when changing either place.
        r.normalFontColor = 0xFFFFFF;
        r.normalFontSize = 18;
        r.positionFontSize = 16;
    });
    // Returns an initializer instead of styling a label itself. The inner lambda copies the size,
    // colour and alignment, so it doesn't depend on this call; align stays a bare pointer and has
    // to be a string literal.
    auto rowLabel = [this](double size, std::uint32_t color, const char* align) {
        return [this, size, color, align](controls::Label& l) {
            l.setTextRendererFactory([this] { return theme->fonts.defaultBitmapRendererFactory(); });
            l.setTextFormat(theme->fonts.bitmapFont(Fonts::MyriadProSemiBold, size, color, align));
        };
    };
    // The three labels of a row share font and renderer. The alignment follows the content: the
    // position is centred, the score ends at the right and the name starts at the left.
    t.registerInitializer<controls::Label>(rowLabel(16, 0x895B0D, "center"),
                                           WeeklyRankingListItemRenderer::POSITION_LABEL_NAME);
    t.registerInitializer<controls::Label>(rowLabel(22, 0xFFFFFF, "right"), WeeklyRankingListItemRenderer::SCORE_LABEL_NAME);
    t.registerInitializer<controls::Label>(rowLabel(18, 0xFFFFFF, "left"),
                                           WeeklyRankingListItemRenderer::STUDENT_NAME_LABEL_NAME);
    t.registerInitializer<controls::Button>(
        [this](controls::Button& b) {
            auto tex = theme->assets ? theme->assets->texture(T::APPS_RANKING_LUPA_RANKING) : nullptr;
            // The button has no label, so without this texture it gets no skin here and only the
            // hand cursor is set.
            if (tex) b.setDefaultSkin(std::make_unique<display::Image>(tex));
            b.useHandCursor = true;
        },
        WeeklyRankingListItemRenderer::DETAILS_BUTTON_NAME);
}

}  // namespace vindel::theme::apps
