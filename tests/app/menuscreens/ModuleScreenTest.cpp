/*
 * These tests put module records into a real menu screen on a headless stage and check what the
 * cards show and what a tap raises. Records are built by hand or taken from the fixture
 * curriculum, wrapped in a list collection and handed to the screen, which is then given some
 * simulated time before its rows are looked up. Taps travel through the stage's touch handling,
 * and the selections they cause are read back from the rig's recorded events. The rig owns the
 * stage, so it has to outlive the screen and card pointers a test holds.
 */
#include <gtest/gtest.h>

#include "ScreensRig.h"
#include "app/theme/resources/T.h"
#include "app/view/menus/MenuModule.h"
#include "app/view/panels/MenuModuleCallout.h"
#include "app/view/renderers/MenuModuleItemRenderer.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ListCollection.h"

using namespace vindel;
using screenstest::nav::ModuloVO;
using theme::resources::T;
using view::menus::MenuModule;
using view::renderers::MenuModuleItemRenderer;

namespace {

// The name goes on the child node and the grade on the navigation record. The maximum score is
// fixed at 100, so a score of 40 can read "40/100". State flags keep their defaults; a test sets
// them on the returned record before showing it.
std::shared_ptr<ModuloVO> module(const std::string& name, int grade, int score, int proficiency = 0) {
    auto m = std::make_shared<ModuloVO>();
    m->Navigation = std::make_shared<screenstest::nav::NavigationVO>();
    m->Navigation->ChildNode = std::make_shared<screenstest::nav::NodeVO>();
    m->Navigation->ChildNode->Name = name;
    m->Navigation->Level = grade;
    m->NodeScore = score;
    m->MaxScore = 100;
    m->NodeProficiency = proficiency;
    return m;
}

struct ModuleScreen {
    MenuModule* screen = nullptr;
    // Gives null when the row is null or is another kind of renderer, so tests assert on it where
    // the cause of a failure should be clear.
    MenuModuleItemRenderer* card(std::size_t i) const {
        return dynamic_cast<MenuModuleItemRenderer*>(screen->menuList()->rowForIndex(i));
    }
};

// The stage takes ownership of the screen; the returned struct only borrows it. Each record is
// stored in the std::any as exactly shared_ptr<ModuloVO>, the type a later any_cast must name.
ModuleScreen show(screenstest::ScreensRig& rig, const std::vector<std::shared_ptr<ModuloVO>>& modules) {
    auto a = std::make_shared<platform::controls::Array>();
    for (const auto& m : modules) a->push_back(std::any(m));
    ModuleScreen s;
    s.screen = &rig.stage->addChild(std::make_unique<MenuModule>());
    s.screen->setSize(1024, 768);
    s.screen->setDataProvider(std::make_shared<platform::controls::ListCollection>(a));
    // Row renderers are queried only after these frames, which give the screen time to lay out its
    // list.
    rig.advanceMs(50);
    return s;
}

}  // namespace

TEST(ModuleScreen, FixtureModulesRenderAsBoxesAndReportTheTappedModule) {
    screenstest::ScreensRig rig;
    auto modules = screenstest::fixtureModules("MAT");
    ASSERT_GE(modules.size(), 2u);
    auto s = show(rig, modules);
    EXPECT_EQ(s.screen->order(), 4);
    EXPECT_DOUBLE_EQ(s.screen->paddingBottom(), 128) << "the module skin";
    auto* first = s.card(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->box()->label(), modules[0]->Nome().value_or(""));
    EXPECT_DOUBLE_EQ(first->paddingTop(), 92);
    EXPECT_TRUE(rig.snapshot("module-screen"));

    // Finds the first unlocked module: if entries 0 and 1 are locked, open ends at 2. With every
    // module locked it ends at size(), and the assertion stops the test before the index is used.
    std::size_t open = 0;
    while (open < modules.size() && modules[open]->Bloqueado()) ++open;
    ASSERT_LT(open, modules.size());
    rig.tapCentreOf(*s.card(open)->box());
    ASSERT_EQ(rig.heard.size(), 1u);
    EXPECT_EQ(rig.heard[0].type(), control::event::MenuEvent::MODULESELECTED);
    // Compares shared pointers, so the event must carry the very record that was put in the list,
    // not an equal copy. A payload of another type makes any_cast throw.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ModuloVO>>(rig.heard[0].data), modules[open]);
}

TEST(ModuleCard, PointsBadgeAndMarksByGradeAndState) {
    screenstest::ScreensRig rig;
    auto upper = module("Frações equivalentes", 3, 40);
    auto early = module("Contando até 20", 1, 1234, 4);
    // Locked and notified at once, to show that the lock wins over the mark.
    auto locked = module("Bloqueado", 1, 0);
    locked->Blocked = true;
    locked->NotifiedNode = true;
    auto remedial = module("Reforço", 2, 10, 2);
    remedial->IndicatedNode = true;
    remedial->RemedialdNode = true;
    auto s = show(rig, {upper, early, locked, remedial});
    auto tex = [&](const std::string& name) { return rig.theme->assets->texture(name); };
    // Yields a null texture when the current skin is not an image, which then fails the comparison
    // instead of crashing.
    auto badge = [&](MenuModuleItemRenderer* c) {
        auto* img = dynamic_cast<platform::display::Image*>(c->btnProficiency()->currentSkin());
        return img ? img->texture() : nullptr;
    };

    EXPECT_EQ(s.card(0)->lblPoints()->text(), "40/100");
    EXPECT_FALSE(s.card(0)->btnProficiency()->visible());
    // The grade 1 card shows its score alone, with a dot between thousands and no maximum: 1234
    // becomes "1.234".
    EXPECT_EQ(s.card(1)->lblPoints()->text(), "1.234");
    EXPECT_TRUE(s.card(1)->btnProficiency()->visible());
    EXPECT_EQ(badge(s.card(1)), tex(T::MENU_MODULE_PROFICIENCY_NEVER_DONE)) << "perfect has no badge of its own";
    EXPECT_EQ(badge(s.card(3)), tex(T::MENU_MODULE_PROFICIENCY_REGULAR));

    EXPECT_FALSE(s.card(2)->box()->isEnabled());
    EXPECT_FALSE(s.card(2)->box()->isSelected()) << "a locked module shows no bird";
    EXPECT_TRUE(s.card(3)->box()->isSelected());
    auto* bird = dynamic_cast<platform::display::Image*>(s.card(3)->box()->currentIcon());
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->texture(), tex(T::MENU_PASSARINHO3));
    EXPECT_TRUE(rig.snapshot("module-cards"));

    rig.tapCentreOf(*s.card(2)->box());
    EXPECT_TRUE(rig.heard.empty()) << "a locked box raises nothing";

    // The badge of a grade-1 module with proficiency 4 tells the evaluation is not finished.
    rig.tapCentreOf(*s.card(1)->btnProficiency());
    auto* callout = s.card(1)->callout();
    ASSERT_NE(callout, nullptr);
    auto* content = dynamic_cast<view::panels::MenuModuleCallout*>(callout->content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->text(), "Avaliação não finalizada");
    EXPECT_EQ(content->legend(), tex(T::APPS_SCREENS_LEGENDA_1));
    rig.advanceMs(50);
    EXPECT_TRUE(rig.snapshot("module-callout"));
}

TEST(ModuleCard, NoScoreVariantHidesThePoints) {
    screenstest::ScreensRig rig;
    // The card stands directly on the stage without a list, so its data is set by hand.
    auto& card = rig.stage->addChild(std::make_unique<view::renderers::MenuModuleNoScoreItemRenderer>());
    card.setData(std::any(module("Sem pontos", 1, 50, 1)));
    rig.advanceMs(20);
    EXPECT_FALSE(card.lblPoints()->visible());
    EXPECT_TRUE(card.btnProficiency()->visible());
    EXPECT_DOUBLE_EQ(card.paddingTop(), 92) << "styled as the module card";
}
