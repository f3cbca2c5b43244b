// A deep link into a module of another axis that the server refuses on the way to its contents:
// the pupil stays on the screen she was on, the breadcrumb keeps naming that screen, and the apps
// bar stays with it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/navigation/DisciplinaSerieEixoVO.h"
#include "app/view/App.h"
#include "app/view/renderers/AppListItemRenderer.h"
#include "app/view/renderers/MenuDisciplineItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/ButtonGroup.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/view/menus/MenuList.h"
#include "app/brevio/controls/navigation/NavigationBar.h"
#include "app/model/Model.h"
#include "app/model/NavigationBarData.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/menus/MenuInteractionPanel.h"
#include "app/view/panels/AppPanel.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace vindel::e2etest {
namespace {

using view::menus::AbstractMenu;

std::vector<std::string> crumbs(AppUnderTest& app) {
    std::vector<std::string> out;
    auto* bar = app.menu()->interaction->navigationBar;
    if (!bar || !bar->dataProvider()) return out;
    for (std::size_t i = 0; i < bar->dataProvider()->length(); ++i) {
        auto item = std::any_cast<model::NavigationBarDataPtr>(bar->dataProvider()->getItemAt(i));
        out.push_back(item->label + " | " + item->description);
    }
    return out;
}


bool appsBarUp(AppUnderTest& app) {
    auto* bar = app.menu()->apps;
    return bar && bar->isShown() && bar->visible() && bar->list() && bar->list()->dataProvider() &&
           bar->list()->dataProvider()->length() > 0;
}

void refuseContents(AppUnderTest& app) {
    app.server->setFault(nlohmann::json{{"route", "/api/Navigation/v1/navigation/openModule"}, {"kind", "coded"},
                                        {"code", "Navigation5"}, {"message", "Módulo indisponível"}}.dump());
}

// The skill screen of "Números e Operações" (3rd year), through a module's contents and its crumb.
void toSkillScreen(AppUnderTest& app) {
    ASSERT_NO_FATAL_FAILURE(app.logInToAreas());
    ASSERT_NO_FATAL_FAILURE(app.tapBellTo(13111));
    ASSERT_TRUE(app.runUntil([&] { return app.idleOn(AbstractMenu::MENU_CONTENT); }));
    app.advanceMs(800);
    auto slots = app.core->model()->navigationData;
    ASSERT_TRUE(slots && slots->count(5));
    app.loop.atBoundary([&] { slots->at(5)->callback(); });
    ASSERT_TRUE(app.runUntil([&] { return app.idleOn(AbstractMenu::MENU_SKILL) && appsBarUp(app); }));
    app.advanceMs(800);
}

}  // namespace

// The same from the index app, opened from the apps bar on the skill screen: the frame closes
// over that screen, which keeps its apps bar, and the level crumb leads to the pupil's year.
TEST(RefusedLink, FromTheIndexLeavesTheSkillScreenWithItsAppsBarAndTheLevelCrumbItsYear) {
    AppUnderTest app{SchoolServer::Present};
    ASSERT_NO_FATAL_FAILURE(toSkillScreen(app));

    std::vector<view::renderers::AppListItemRenderer*> buttons;
    collect(*app.menu()->apps, buttons);
    view::renderers::AppListItemRenderer* indexButton = nullptr;
    for (auto* b : buttons)
        if (b->app() && b->app()->id == 11) indexButton = b;
    ASSERT_TRUE(indexButton);
    app.tap(*indexButton->button());
    apps::index::AppIndex* index = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        auto* f = first<view::App>(app.stage());
        index = f ? dynamic_cast<apps::index::AppIndex*>(f->appControl()) : nullptr;
        return index && f->active && f->touchable();
    }));
    app.advanceMs(600);

    refuseContents(app);
    auto item = std::make_shared<business::service::vo::apps::index::ClientIndexItemResponseVO>();
    item->ModuleNodeCode = std::string("MAT_M13211");
    app.loop.atBoundary([&] { index->dispatchEventWith(apps::index::AppIndexEvent::SELECT_MODULE_EVENT, false, std::any(item)); });
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }, 8000));
    app.closeAlert(*app.alerts().front());
    app.server->clearFaults();
    app.advanceMs(1500);
    EXPECT_TRUE(app.snapshot("refused-index-link-after"));
    EXPECT_EQ(app.menu()->navigator->activeScreenID(), AbstractMenu::MENU_SKILL);
    for (const auto& c : crumbs(app)) EXPECT_EQ(c.find("Espaço e Forma"), std::string::npos) << c;
    EXPECT_TRUE(appsBarUp(app)) << "the apps bar is gone";

    // The level crumb leads to the level screen on the pupil's year, not on the first one.
    auto slots = app.core->model()->navigationData;
    ASSERT_TRUE(slots && slots->count(1));
    app.loop.atBoundary([&] { slots->at(1)->callback(); });
    app.advanceMs(300);
    ASSERT_TRUE(app.runUntil([&] { return app.idleOn(AbstractMenu::MENU_LEVEL); }));
    app.advanceMs(800);
    auto discipline = app.core->model()->selectedDiscipline();
    ASSERT_TRUE(discipline && discipline->DisciplinaSeries);
    int third = -1;
    for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
        if ((*discipline->DisciplinaSeries)[i]->Codigo() == "MAT_N3") third = static_cast<int>(i);
    auto* screen = dynamic_cast<AbstractMenu*>(app.menu()->navigator->activeScreen());
    ASSERT_TRUE(screen && screen->menuPaging());
    EXPECT_GT(third, 0);
    EXPECT_EQ(screen->menuPaging()->horizontalPageIndex(), third) << "the level screen opened on another year";
    EXPECT_TRUE(app.snapshot("refused-index-link-level-crumb"));
}

TEST(RefusedLink, LeavesThePupilOnHerScreenWithItsBreadcrumbAndTheAppsBar) {
    AppUnderTest app{SchoolServer::Present};
    ASSERT_NO_FATAL_FAILURE(toSkillScreen(app));
    EXPECT_TRUE(app.snapshot("refused-link-before"));

    // A link to "Formas planas" (Espaço e Forma), whose contents the server refuses.
    app.server->setFault(nlohmann::json{{"route", "/api/Navigation/v1/navigation/openModule"}, {"kind", "coded"},
                                        {"code", "Navigation5"}, {"message", "Módulo indisponível"}}.dump());
    ASSERT_NO_FATAL_FAILURE(app.tapBellTo(13211));
    ASSERT_TRUE(app.runUntil([&] { return app.alerts().size() == 1; }, 8000));
    app.closeAlert(*app.alerts().front());
    app.server->clearFaults();
    app.advanceMs(1500);
    EXPECT_TRUE(app.snapshot("refused-link-after"));
    EXPECT_EQ(app.menu()->navigator->activeScreenID(), AbstractMenu::MENU_SKILL);
    // The skill screen still shows the modules of "Números e Operações": nothing names the refused
    // link's axis, neither the breadcrumb nor the selection the next taps start from.
    for (const auto& c : crumbs(app)) EXPECT_EQ(c.find("Espaço e Forma"), std::string::npos) << c;
    auto axis = app.core->model()->selectedAxis();
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->Nome().value_or(""), "Números e Operações");
    EXPECT_TRUE(app.menu()->apps->isShown() && app.menu()->apps->visible()) << "the apps bar is gone";
}

}  // namespace vindel::e2etest
