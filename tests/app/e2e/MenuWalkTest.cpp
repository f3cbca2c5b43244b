// The whole app against the school server, past the login: a pupil walks the curriculum menu by
// taps on the real screens (areas -> levels -> skills -> a module's contents) and back, with the
// apps bar sliding in under the level and skill screens. Every screen is written as a PNG.

#include <gtest/gtest.h>

#include <vector>

#include "AppUnderTest.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/model/Model.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/panels/MenuSkillCallout.h"
#include "app/view/panels/components/ProficiencyPieChart.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuContentItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "app/view/renderers/MenuLevelItemRenderer.h"
#include "app/view/renderers/MenuSkillItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace vindel::e2etest {
namespace {

using view::menus::AbstractMenu;
using view::renderers::MenuDisciplineItemRenderer;
using view::renderers::MenuLevelItemRenderer;
using view::renderers::MenuSkillItemRenderer;

template <class T>
std::vector<T*> all(platform::display::DisplayObject& root) {
    std::vector<T*> out;
    collect(root, out);
    return out;
}

struct Walk {
    AppUnderTest app{SchoolServer::Present};

    view::menus::Menu& menu() { return *app.menu(); }
    AbstractMenu* screen() { return dynamic_cast<AbstractMenu*>(menu().navigator->activeScreen()); }
    const std::string& screenId() { return menu().navigator->activeScreenID(); }
    // The screen is id, its transition over and the menu takes touches again.
    bool reached(const std::string& id) {
        return app.runUntil([&] {
            return screenId() == id && !menu().navigator->isTransitionActive() && menu().touchable() && screen() &&
                   screen()->isListOnScreen();
        });
    }
    // The bar is in place at the stage's bottom edge with the catalogue's buttons.
    bool appsBarShown() {
        auto* bar = menu().apps;
        if (!bar || !bar->isShown() || !bar->visible() || !bar->list() || !bar->list()->dataProvider()) return false;
        const double stageHeight = app.stage().stageHeight();
        return bar->list()->dataProvider()->length() > 0 && bar->y() + bar->height() <= stageHeight + 0.5 &&
               bar->y() < stageHeight;
    }
};

TEST(MenuWalk, AreasToLevelsToSkillsToContentsByTapsWithTheAppsBar) {
    Walk w;
    ASSERT_TRUE(w.app.reachLogin());
    w.app.logIn("ana", "ana123");
    ASSERT_TRUE(w.app.runUntil([&] { return w.app.menu() && w.app.menu()->visible(); }));
    ASSERT_TRUE(w.reached(AbstractMenu::MENU_DISCIPLINE));
    w.app.advanceMs(600);  // the user box and quit button slide in
    EXPECT_TRUE(w.menu().interaction->btnQuit->visible());
    EXPECT_FALSE(w.menu().apps->isShown()) << "no apps bar on the areas";
    EXPECT_TRUE(w.app.snapshot("walk-1-areas"));

    // Areas: the signpost's board of Mathematics.
    auto cards = all<MenuDisciplineItemRenderer>(*w.screen());
    ASSERT_EQ(cards.size(), 1u) << "one card holds every discipline";
    const auto post = cards[0]->btnGroup()->bounds(nullptr);
    EXPECT_NEAR(post.x + post.width / 2, w.app.stage().stageWidth() / 2 - 8, 1) << "the signpost stands mid-screen";
    const auto disciplines = cards[0]->disciplines();  // the card goes with its screen
    ASSERT_EQ(disciplines.size(), w.app.core->model()->loginDisciplines->size());
    std::size_t math = disciplines.size();
    for (std::size_t i = 0; i < disciplines.size(); ++i)
        if (disciplines[i]->Codigo() == "MAT") math = i;
    ASSERT_LT(math, disciplines.size());
    w.app.tap(*cards[0]->btnGroup()->buttons().at(math));

    // Levels: the pupil's own level is the page; one of its open crowns.
    ASSERT_TRUE(w.reached(AbstractMenu::MENU_LEVEL));
    EXPECT_EQ(w.app.core->model()->selectedDiscipline(), disciplines[math]);
    ASSERT_TRUE(w.app.runUntil([&] { return w.appsBarShown(); }, 2000)) << "the apps bar slides in";
    auto buttons = all<view::renderers::AppListItemRenderer>(*w.menu().apps);
    EXPECT_FALSE(buttons.empty());
    EXPECT_TRUE(w.app.snapshot("walk-2-levels"));

    MenuLevelItemRenderer* page = nullptr;
    for (auto* card : all<MenuLevelItemRenderer>(*w.screen()))
        if (card->currentState() == MenuLevelItemRenderer::STATE_ACTIVE) page = card;
    ASSERT_TRUE(page) << "a card stands in the middle slot";
    int crown = -1;
    for (int k = 0; k < 4 && crown < 0; ++k)
        if (page->crown(k) && page->crown(k)->visible() && page->crownRaisesTap(k)) crown = k;
    ASSERT_GE(crown, 0);
    w.app.tap(*page->crown(crown));

    // Skills: headers and module cards; the bar stays.
    ASSERT_TRUE(w.reached(AbstractMenu::MENU_SKILL));
    auto axis = w.app.core->model()->selectedAxis();
    ASSERT_TRUE(axis && axis->Habilidades);
    ASSERT_TRUE(w.screen()->formatedProvider());
    EXPECT_EQ(w.screen()->formatedProvider()->size(), axis->Habilidades->size());
    w.app.advanceMs(500);
    EXPECT_TRUE(w.appsBarShown());
    EXPECT_TRUE(w.app.snapshot("walk-3-skills"));

    // Open cards: one with the proficiency line (the callout) and one to open.
    using ModuloPtr = std::shared_ptr<business::service::vo::navigation::ModuloVO>;
    auto moduleOf = [](MenuSkillItemRenderer* card) -> ModuloPtr {
        auto* m = std::any_cast<ModuloPtr>(&card->data());
        return m && *m && !(*m)->Bloqueado() ? *m : nullptr;
    };
    MenuSkillItemRenderer *withLine = nullptr, *plain = nullptr;
    for (auto* card : all<MenuSkillItemRenderer>(*w.screen())) {
        if (!card->visible() || !moduleOf(card)) continue;
        if (card->proficiencyHitArea()->visible()) { if (!withLine) withLine = card; }
        else if (!plain) plain = card;
    }
    ASSERT_TRUE(withLine && plain) << "the fixture's skills show both kinds of open cards";
    auto tapAt = [&](platform::display::Point p) {
        w.app.loop.atBoundary([&] {
            w.app.stage().processTouch(0, platform::display::TouchPhase::Began, p);
            w.app.stage().processTouch(0, platform::display::TouchPhase::Ended, p);
        });
    };
    auto centre = [](const platform::display::DisplayObject& o) {
        const auto b = o.bounds(nullptr);
        return platform::display::Point{b.x + b.width / 2, b.y + b.height / 2};
    };

    // The proficiency line opens the skill callout, whose charts fill from the server.
    tapAt(centre(*withLine->proficiencyHitArea()));
    std::vector<view::panels::MenuSkillCallout*> callouts;
    ASSERT_TRUE(w.app.runUntil([&] {
        callouts = all<view::panels::MenuSkillCallout>(w.app.stage());
        return callouts.size() == 1 && !callouts[0]->isLoading();
    })) << "the callout asks the mediator and gets its charts";
    EXPECT_EQ(callouts[0]->module(), moduleOf(withLine));
    EXPECT_FALSE(callouts[0]->failedLabel()->visible());
    EXPECT_TRUE(callouts[0]->chart(0)->visible());
    EXPECT_TRUE(w.app.snapshot("walk-3b-skill-callout"));
    tapAt({900, 600});  // outside: the callout closes
    ASSERT_TRUE(w.app.runUntil([&] { return all<view::panels::MenuSkillCallout>(w.app.stage()).empty(); }));

    // A tap on a card opens its module.
    const auto module = moduleOf(plain);
    tapAt(centre(*plain->background()));

    // Contents of that module; the bar goes.
    ASSERT_TRUE(w.reached(AbstractMenu::MENU_CONTENT));
    EXPECT_EQ(w.app.core->model()->selectedModule(), module);
    ASSERT_TRUE(w.screen()->dataProvider());
    EXPECT_GT(w.screen()->dataProvider()->length(), 0u);
    EXPECT_TRUE(w.app.runUntil([&] { return !w.menu().apps->visible(); }, 2000)) << "the bar slides out";
    // The real contents screen, its three panels fed by the mediator.
    auto* contents = dynamic_cast<view::menus::MenuContent*>(w.screen());
    ASSERT_TRUE(contents) << "the contents screen is the module's real screen";
    ASSERT_TRUE(contents->questionsPanel && contents->achievementPanel && contents->bottomPanel);
    EXPECT_EQ(contents->questionsPanel->data(), module->AvaliacaoConteudo);
    EXPECT_EQ(contents->achievementPanel->data(), module);
    EXPECT_EQ(contents->bottomPanel->chartProvider(), w.app.core->model()->currentEvaluationProgress);
    EXPECT_EQ(contents->idLevel, w.app.core->model()->selectedLevel()->IdNivel());
    EXPECT_FALSE(all<view::renderers::MenuContentItemRenderer>(*contents).empty());
    EXPECT_TRUE(contents->questionsPanel->visible() && contents->achievementPanel->visible());
    EXPECT_TRUE(w.app.snapshot("walk-4-contents"));

    // Back to the areas by the breadcrumb's first step.
    auto slots = w.app.core->model()->navigationData;
    ASSERT_TRUE(slots && slots->count(0));
    w.app.loop.atBoundary([&] { slots->at(0)->callback(); });
    ASSERT_TRUE(w.reached(AbstractMenu::MENU_DISCIPLINE));
    EXPECT_TRUE(w.app.alerts().empty());
}

}  // namespace
}  // namespace vindel::e2etest
