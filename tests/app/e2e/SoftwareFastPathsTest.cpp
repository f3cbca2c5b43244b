// Plain quads drawn as copies and fills by the software renderer look as they did drawn as
// geometry: the login, the areas menu and the task app, each drawn both ways in one run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppUnderTest.h"
#include "TempDir.h"
#include "app/view/App.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace vindel::e2etest {
namespace {


// Draws the whole stage with and without the fast paths and compares.
void expectSameLook(AppUnderTest& app, const char* screen) {
    SCOPED_TRACE(screen);
    auto& stage = app.stage();
    auto* renderer = app.core->engine()->renderer();
    ASSERT_NE(renderer, nullptr);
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
    const auto geometry = draw(false, nullptr);
    const auto fast = draw(true, &fastCalls);
    ASSERT_EQ(geometry.width(), fast.width());
    // Enough of the screen goes the fast way for the comparison to mean something.
    EXPECT_GE(fastCalls, 10);

    // Geometry samples big atlases up to a texel off, so an edge may sit a pixel away; anything
    // else (a wrong region, colour, alpha or place) shows as pixels with no match nearby.
    auto channelsNear = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {24, 16, 8})
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 3) return false;
        return true;
    };
    long long unmatched = 0, exact = 0;
    for (int y = 0; y < fast.height(); ++y)
        for (int x = 0; x < fast.width(); ++x) {
            const auto p = fast.pixel(x, y);
            if (channelsNear(p, geometry.pixel(x, y))) {
                ++exact;
                continue;
            }
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < fast.width() && ny < fast.height() &&
                            channelsNear(p, geometry.pixel(nx, ny));
                }
            if (!found) ++unmatched;
        }
    const double pixels = double(fast.width()) * fast.height();
    EXPECT_GT(exact / pixels, 0.98);
    // The ground strips reach past the screen's edges: geometry cuts them and then samples a texel
    // otherwise along their zigzag edges, where the copies sample as the uncut strips do (the
    // renderer's tests compare those copies with uncut geometry).
    EXPECT_LT(unmatched / pixels, 0.004) << unmatched << " pixels with nothing like them a pixel around";
    if (::testing::Test::HasFailure()) {
        const auto dir = testsupport::testOutputDir("e2e");
        geometry.savePng(dir / (std::string("fast-paths-") + screen + "-geometry.png"));
        fast.savePng(dir / (std::string("fast-paths-") + screen + "-fast.png"));
    }
}

TEST(SoftwareFastPaths, LoginMenuAndAnAppLookAsTheyDidAsGeometry) {
    AppUnderTest app(SchoolServer::Present);
    ASSERT_TRUE(app.reachLogin());
    app.advanceMs(500);
    expectSameLook(app, "login");

    app.logInToAreas();
    app.advanceMs(600);
    expectSameLook(app, "areas");

    // The task app, from the level screen's apps bar.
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
    std::vector<view::renderers::AppListItemRenderer*> buttons;
    collect(*menu.apps, buttons);
    view::renderers::AppListItemRenderer* tasks = nullptr;
    for (auto* b : buttons)
        if (b->app() && b->app()->id == 5) tasks = b;
    ASSERT_NE(tasks, nullptr);
    app.tap(*tasks->button());
    ASSERT_TRUE(app.runUntil([&] {
        std::vector<view::App*> frames;
        collect(app.stage(), frames);
        return !frames.empty() && frames.front()->active && frames.front()->touchable();
    }));
    app.advanceMs(1000);
    expectSameLook(app, "task-app");
}

}  // namespace
}  // namespace vindel::e2etest
