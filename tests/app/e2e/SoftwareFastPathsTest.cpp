// Plain quads drawn as copies and fills by the software renderer look as they did drawn as
// geometry: the login, the areas menu, the task app, the performance app (its zoom, head and
// ranking tabs) and the logout confirmation over the menu, each drawn both ways in one run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppUnderTest.h"
#include "TempDir.h"
#include "app/apps/performance/AppPerformance.h"
#include "app/apps/performance/view/panels/WeeklyRankingPanel.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/view/App.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/AppInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/popups/ConfirmPopup.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace vindel::e2etest {
namespace {


// Pictures drawn more than three times their size leave both drawings: the plain path cuts so large
// a quad into pieces for its rasteriser, each spreading its own texels, so their edges may stand up
// to a texel (here several pixels) from where the copy puts them. Shown again when it goes.
class MagnifiedPicturesHidden {
public:
    explicit MagnifiedPicturesHidden(platform::display::DisplayObject& root) {
        std::vector<platform::display::Image*> images;
        collect(root, images);
        for (auto* image : images) {
            const auto* texture = image->texture().get();
            if (!image->visible() || !texture || texture->width() <= 0 || texture->height() <= 0) continue;
            const auto on = image->bounds(nullptr);
            if (on.width > 3 * texture->width() || on.height > 3 * texture->height()) {
                image->setVisible(false);
                hidden_.push_back(image);
            }
        }
    }
    ~MagnifiedPicturesHidden() {
        for (auto* image : hidden_) image->setVisible(true);
    }

private:
    std::vector<platform::display::Image*> hidden_;
};

// Draws the whole stage with and without the fast paths and compares.
void expectSameLook(AppUnderTest& app, const char* screen) {
    SCOPED_TRACE(screen);
    auto& stage = app.stage();
    auto* renderer = app.core->engine()->renderer();
    ASSERT_NE(renderer, nullptr);
    const MagnifiedPicturesHidden magnified(stage);
    auto draw = [&](bool fast, int* fastCalls) {
        renderer->setFastPaths(fast);
        stage.invalidate();
        stage.renderFrame(*renderer, platform::display::Stage::Present::No);
        if (fastCalls) *fastCalls = renderer->fastPathCount();
        auto px = renderer->readPixels();
        renderer->endFrame();
        return px;
    };
    int fastCalls = 0;
    // The plain drawing goes first: its geometry leaves textures modulated by SDL's software path,
    // and the copies after it must not take that up.
    const auto geometry = draw(false, nullptr);
    const auto fast = draw(true, &fastCalls);
    ASSERT_EQ(geometry.width(), fast.width());
    // Enough of the screen goes the fast way for the comparison to mean something.
    EXPECT_GE(fastCalls, 10);

    // Geometry samples big atlases up to a texel off, so an edge may sit a pixel away or a thin
    // border come out a pixel wider: such differences are lines a pixel or two across. A wrong
    // region, colour, alpha or place shows as blots: pixels with nothing like them a pixel around,
    // and none around any of their eight neighbours either.
    auto channelsNear = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {24, 16, 8})
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 3) return false;
        return true;
    };
    const int w = fast.width(), h = fast.height();
    std::vector<char> unmatched(std::size_t(w) * h, 0);
    long long exact = 0, lines = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto p = fast.pixel(x, y);
            if (channelsNear(p, geometry.pixel(x, y))) {
                ++exact;
                continue;
            }
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < w && ny < h && channelsNear(p, geometry.pixel(nx, ny));
                }
            if (!found) {
                unmatched[std::size_t(y) * w + x] = 1;
                ++lines;
            }
        }
    long long blots = 0;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy)
                for (int dx = -1; dx <= 1 && all; ++dx) all = unmatched[std::size_t(y + dy) * w + x + dx] != 0;
            if (all) ++blots;
        }
    const double pixels = double(w) * h;
    EXPECT_GT(exact / pixels, 0.98);
    EXPECT_LT(blots, 100) << blots << " pixels of blots";
    EXPECT_LT(lines / pixels, 0.005) << lines << " pixels with nothing like them a pixel around";
    if (::testing::Test::HasFailure()) {
        const auto dir = testsupport::testOutputDir("e2e");
        geometry.savePng(dir / (std::string("fast-paths-") + screen + "-geometry.png"));
        fast.savePng(dir / (std::string("fast-paths-") + screen + "-fast.png"));
    }
}

// Logged in, on the mathematics level screen with its apps bar at rest.
void toLevels(AppUnderTest& app) {
    auto& menu = *app.menu();
    std::vector<view::renderers::MenuDisciplineItemRenderer*> cards;
    collect(app.stage(), cards);
    ASSERT_FALSE(cards.empty());
    const auto disciplines = cards.front()->disciplines();
    for (std::size_t i = 0; i < disciplines.size(); ++i)
        if (disciplines[i]->Codigo() == "MAT") app.tap(*cards.front()->btnGroup()->buttons().at(i));
    ASSERT_TRUE(app.runUntil([&] {
        auto* bar = menu.apps;
        return menu.navigator->activeScreenID() == view::menus::AbstractMenu::MENU_LEVEL && bar && bar->isShown() &&
               bar->list() && bar->list()->dataProvider() && bar->list()->dataProvider()->length() > 0 &&
               !menu.navigator->isTransitionActive() && menu.touchable();
    }));
    app.advanceMs(600);
}

view::App* appFrame(AppUnderTest& app) {
    std::vector<view::App*> frames;
    collect(app.stage(), frames);
    return frames.empty() ? nullptr : frames.front();
}

void tapApp(AppUnderTest& app, int id) {
    std::vector<view::renderers::AppListItemRenderer*> buttons;
    collect(*app.menu()->apps, buttons);
    view::renderers::AppListItemRenderer* button = nullptr;
    for (auto* b : buttons)
        if (b->app() && b->app()->id == id) button = b;
    ASSERT_NE(button, nullptr) << "app " << id << " in the bar";
    app.tap(*button->button());
}

TEST(SoftwareFastPaths, LoginMenuAndAnAppLookAsTheyDidAsGeometry) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.advanceMs(500);
    expectSameLook(app, "login");

    app.logInToAreas();
    app.advanceMs(600);
    expectSameLook(app, "areas");

    ASSERT_NO_FATAL_FAILURE(toLevels(app));
    ASSERT_NO_FATAL_FAILURE(tapApp(app, 5));  // the task app
    ASSERT_TRUE(app.runUntil([&] {
        auto* frame = appFrame(app);
        return frame && frame->active && frame->touchable();
    }));
    app.advanceMs(1000);
    expectSameLook(app, "task-app");
}

// Tinted and faded glyphs and icons: the shadowed white and yellow head, the selected tab's white
// and the others' dark labels, the frame's zoom (every glyph scaled anew each step) and the
// confirmation's veil over the menu's icons and the apps bar.
TEST(SoftwareFastPaths, TintedAndFadedTextsAndIconsLookAsTheyDidAsGeometry) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.logInToAreas();
    ASSERT_NO_FATAL_FAILURE(toLevels(app));

    ASSERT_NO_FATAL_FAILURE(tapApp(app, 3));  // Desempenho
    ASSERT_TRUE(app.runUntil([&] { return appFrame(app) != nullptr; }));
    app.advanceMs(150);
    ASSERT_FALSE(appFrame(app)->active) << "the zoom is over already";
    expectSameLook(app, "performance-zoom");
    app.advanceMs(100);
    expectSameLook(app, "performance-zoom-later");

    apps::performance::AppPerformance* performance = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        auto* frame = appFrame(app);
        performance = frame ? dynamic_cast<apps::performance::AppPerformance*>(frame->appControl()) : nullptr;
        return performance && frame->active && frame->touchable() && performance->weeklyPointsProvider();
    }));
    app.advanceMs(800);
    expectSameLook(app, "performance");
    ASSERT_TRUE(performance->weeklyRanking());
    app.tap(*performance->weeklyRanking()->btnSchoolTab());
    app.advanceMs(600);
    ASSERT_EQ(performance->weeklyRanking()->selectedTab(), apps::performance::view::panels::WeeklyRankingPanel::TAB_SCHOOL);
    expectSameLook(app, "performance-school-tab");

    auto* frame = appFrame(app);
    ASSERT_TRUE(frame->interaction() && frame->interaction()->btnClose);
    app.tap(*frame->interaction()->btnClose);
    ASSERT_TRUE(app.runUntil([&] { return !appFrame(app) && app.menu()->visible() && app.menu()->touchable(); }));
    app.advanceMs(600);
    ASSERT_NE(app.askToQuit(), nullptr);
    app.advanceMs(400);
    expectSameLook(app, "logout-confirmation");
}

}  // namespace
}  // namespace vindel::e2etest
