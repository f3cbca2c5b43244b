/*
 * Checks the discipline screen: the signpost card with one board per discipline, the ground behind
 * it, and the event a tapped board sends. The helpers wrap the disciplines into the screen's
 * one-row list, put the screen on the rig's stage and hand back the screen with its card. Tests
 * then measure the laid-out objects or tap them and read what the rig heard on the bus.
 */
#include <gtest/gtest.h>

#include "ScreensRig.h"
#include "app/error/VDLError.h"
#include "app/model/Constants.h"
#include "app/view/menus/MenuDiscipline.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/TiledImage.h"

using namespace vindel;
using screenstest::nav::DisciplinaVO;
using view::menus::MenuDiscipline;
using view::renderers::MenuDisciplineItemRenderer;

namespace {

// The one-element list the mediator gives the screen: the whole discipline list.
std::shared_ptr<platform::controls::ListCollection> signpostItems(const std::vector<std::shared_ptr<DisciplinaVO>>& ds) {
    // The lists are nested: the outer one has a single row whose item is a pointer to the whole
    // vector. That is why row 0 is the one card, however many disciplines there are.
    auto all = std::make_shared<std::vector<std::shared_ptr<DisciplinaVO>>>(ds);
    auto outer = std::make_shared<platform::controls::Array>();
    outer->push_back(std::any(all));
    return std::make_shared<platform::controls::ListCollection>(outer);
}

// Builds the smallest record the boards need here, with only the name on the child node filled in.
std::shared_ptr<DisciplinaVO> named(const std::string& name) {
    auto d = std::make_shared<DisciplinaVO>();
    d->Navigation = std::make_shared<screenstest::nav::NavigationVO>();
    d->Navigation->ChildNode = std::make_shared<screenstest::nav::NodeVO>();
    d->Navigation->ChildNode->Name = name;
    return d;
}

// Both pointers refer to objects held by the stage, so they are valid only while the rig lives.
// card stays null when there is no list or row 0 is of another type, hence the null checks in the
// tests.
struct Shown {
    MenuDiscipline* screen = nullptr;
    MenuDisciplineItemRenderer* card = nullptr;
};

Shown show(screenstest::ScreensRig& rig, const std::vector<std::shared_ptr<DisciplinaVO>>& ds) {
    Shown s;
    s.screen = &rig.stage->addChild(std::make_unique<MenuDiscipline>());
    s.screen->setSize(1024, 768);
    s.screen->setDataProvider(signpostItems(ds));
    // Rows are created during layout, so time has to pass before row 0 can be asked for.
    rig.advanceMs(50);
    if (auto* list = s.screen->menuList()) s.card = dynamic_cast<MenuDisciplineItemRenderer*>(list->rowForIndex(0));
    return s;
}

}  // namespace

TEST(DisciplineScreen, FixtureSignpostShowsBoardsInLoginOrderAndReportsTheTappedArea) {
    screenstest::ScreensRig rig;
    auto disciplines = screenstest::fixtureDisciplines();
    ASSERT_EQ(disciplines.size(), 2u);
    auto s = show(rig, disciplines);
    ASSERT_NE(s.card, nullptr);
    ASSERT_TRUE(s.screen->isListOnScreen());
    const auto& boards = s.card->btnGroup()->buttons();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0]->label(), "MATEMÁTICA");
    EXPECT_EQ(boards[1]->label(), "LÍNGUA PORTUGUESA");
    EXPECT_TRUE(boards[0]->hasStyleName(MenuDisciplineItemRenderer::BUTTON_NAME));

    // Boards and pole hang from 230/768 of the card's height.
    const double top = std::floor(230.0 / 768.0 * s.card->actualHeight());
    // The offset is rounded down to a whole pixel: a card 700 high would give 209.6 and so 209.
    // The pole must use the same value as the boards.
    EXPECT_DOUBLE_EQ(s.card->btnGroup()->y(), top);
    ASSERT_NE(s.card->postImage(), nullptr);
    EXPECT_DOUBLE_EQ(s.card->postImage()->y(), top);
    // The card spans the screen, so the signpost stands in its middle (boards 8 px left of centre).
    const auto group = s.card->btnGroup()->bounds(nullptr);
    EXPECT_DOUBLE_EQ(s.card->actualWidth(), 1024 - s.screen->paddingLeft() - s.screen->paddingRight());
    // The middle of a 1024 wide screen is 512, so the boards centre on 504 while the pole below
    // centres on 512.
    EXPECT_NEAR(group.x + group.width / 2, 512 - 8, 1);
    const auto pole = s.card->postImage()->bounds(nullptr);
    EXPECT_NEAR(pole.x + pole.width / 2, 512, 1);

    // The ground: 1.5 screen widths, tiles 0.54 of the stage height, bottom centre at the screen's.
    auto* ground = s.screen->background();
    ASSERT_NE(ground, nullptr);
    // 1.5 times 1024 is 1536, so a centred ground reaches 256 px past the screen on both sides.
    EXPECT_DOUBLE_EQ(ground->width(), 1.5 * 1024);
    // Scale times texture height is the drawn tile height, 0.54 * 768 = 414.72, whatever the size
    // of the texture.
    EXPECT_NEAR(ground->tileScale() * s.screen->groundTexture->height(), 0.54 * 768, 1e-9);
    EXPECT_NEAR(ground->bounds(nullptr).y + ground->bounds(nullptr).height, 768, 1e-6);
    EXPECT_TRUE(rig.snapshot("discipline-screen"));

    rig.tapCentreOf(*boards[1]);
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].type(), control::event::MenuEvent::DISCIPLINESELECTED);
    // The pointers are compared, so the event must carry the very record given to the screen and
    // not an equal copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<DisciplinaVO>>(rig.heard[0].data), disciplines[1]);
}

TEST(DisciplineScreen, BoardSkinsFollowTheirPlaceOnThePost) {
    struct Case { int count; std::vector<std::string> skins; };
    // A lone board counts as top, not bottom, so the first place takes precedence over the last.
    // Four boards are the smallest case here with two middles.
    for (const Case& c : std::vector<Case>{{1, {"top"}}, {2, {"top", "bottom"}}, {4, {"top", "middle", "middle", "bottom"}}}) {
        screenstest::ScreensRig rig;
        std::vector<std::shared_ptr<DisciplinaVO>> ds;
        for (int i = 0; i < c.count; ++i) ds.push_back(named("Área " + std::to_string(i)));
        auto s = show(rig, ds);
        ASSERT_NE(s.card, nullptr);
        const auto& boards = s.card->btnGroup()->buttons();
        ASSERT_EQ(static_cast<int>(boards.size()), c.count);
        std::vector<platform::display::DisplayObject*> seen;
        for (int i = 0; i < c.count; ++i) {
            auto* skin = dynamic_cast<platform::display::Scale3Image*>(boards[i]->currentSkin());
            ASSERT_NE(skin, nullptr) << c.count << " boards, board " << i;
            // The texture numbers do not run with the position: top takes board 4, bottom board 1
            // and those between board 2.
            const auto& expected = c.skins[i] == "top"      ? rig.theme->textures.disciplineBoard4Textures
                                   : c.skins[i] == "bottom" ? rig.theme->textures.disciplineBoard1Textures
                                                            : rig.theme->textures.disciplineBoard2Textures;
            EXPECT_EQ(skin->textures().texture, expected.texture) << c.count << " boards, board " << i;
            seen.push_back(skin);
        }
        // Both middle boards show the same texture, so only the skin pointers can tell whether
        // they share one image.
        if (c.count == 4) EXPECT_NE(seen[1], seen[2]) << "each middle board has an image of its own";
    }
}

TEST(DisciplineScreen, RefusesToStartWithoutGroundAndEmptiesItsListOnDeactivate) {
    screenstest::ScreensRig rig(false);
    // The rig built with false lacks the ground the screen needs, and the error comes when the
    // screen is added to the stage.
    EXPECT_THROW(rig.stage->addChild(std::make_unique<MenuDiscipline>()), control::error::AppsError);

    screenstest::ScreensRig themed;
    auto s = show(themed, {named("Artes")});
    ASSERT_NE(s.screen->menu(), nullptr);
    // Deactivating leaves the screen on the stage but hides its menu and drops the data provider,
    // so the list can still be queried afterwards.
    s.screen->deactivate();
    EXPECT_FALSE(s.screen->menu()->visible());
    EXPECT_EQ(s.screen->menuList()->dataProvider(), nullptr);
}
