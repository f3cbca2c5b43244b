// The school server's own curriculum, module by module: each module of its tree, reached as a
// pupil reaches it from the bell's indication, opens to its contents with no alert. A module the
// fixtures leave without an answer on one of the opening's three requests (evaluation, contents,
// achievements) shows up here as the alert the pupil would get instead.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppUnderTest.h"
#include "app/business/service/vo/navigation/ModuloVO.h"
#include "app/model/Model.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/Menu.h"
#include "app/view/popups/AlertPopup.h"
#include "platform/controls/ScreenNavigator.h"

namespace vindel::e2etest {
namespace {

using view::menus::AbstractMenu;

struct FixtureModule {
    std::string code, name;
    int nodeId = 0;
    bool blocked = false;
};

// Every module node (type 2) of the server's tree fixture, in tree order.
std::vector<FixtureModule> fixtureModules() {
    std::ifstream in(std::string(VINDEL_SERVER_FIXTURES_DIR) + "/tree.json");
    const auto tree = nlohmann::json::parse(in, nullptr, false);
    std::vector<FixtureModule> out;
    const auto walk = [&](const auto& self, const nlohmann::json& node) -> void {
        const auto child = node.value("Navigation", nlohmann::json::object()).value("ChildNode", nlohmann::json::object());
        if (child.value("NodeTypeId", 0) == 2)
            out.push_back({child.value("Code", ""), child.value("Name", ""), child.value("NodeId", 0), node.value("Blocked", false)});
        for (const auto& c : node.value("_children", nlohmann::json::array())) self(self, c);
    };
    if (tree.is_object())
        for (const auto& d : tree.value("disciplines", nlohmann::json::array())) walk(walk, d);
    return out;
}

std::string alertText(AppUnderTest& app) {
    std::string out;
    for (auto* a : app.alerts()) out += a->title + " / " + a->message + "\n";
    return out;
}

}  // namespace

TEST(Curriculum, EveryModuleOfTheServersTreeOpensToItsContents) {
    const auto modules = fixtureModules();
    ASSERT_GE(modules.size(), 5u) << "the tree fixture was not read";

    AppUnderTest app{SchoolServer::Present};
    ASSERT_NO_FATAL_FAILURE(app.logInToAreas());
    for (const auto& m : modules) {
        if (m.blocked) continue;  // the tree shows it locked: a pupil cannot reach it
        SCOPED_TRACE(m.code + " " + m.name);
        ASSERT_NO_FATAL_FAILURE(app.tapBellTo(m.nodeId));
        const bool reached = app.runUntil([&] {
            auto selected = app.core->model()->selectedModule();
            return (app.idleOn(AbstractMenu::MENU_CONTENT) && selected && selected->Codigo() == m.code &&
                    selected->Conteudos() && !selected->Conteudos()->empty()) ||
                   !app.alerts().empty();
        });
        EXPECT_TRUE(reached && app.alerts().empty()) << "the module did not open: " << alertText(app);
        if (m.code == "LPT_M23111") {
            app.advanceMs(1000);  // the contents list settles
            EXPECT_EQ(app.menu()->navigator->activeScreenID(), AbstractMenu::MENU_CONTENT);
            EXPECT_TRUE(app.snapshot("curriculum-" + m.code));
        }
        app.closeAllPopups();
        // Back to the areas for the next indication.
        auto slots = app.core->model()->navigationData;
        ASSERT_TRUE(slots && slots->count(0));
        app.loop.atBoundary([&] { slots->at(0)->callback(); });
        ASSERT_TRUE(app.runUntil([&] { return app.idleOn(AbstractMenu::MENU_DISCIPLINE); }));
        app.advanceMs(300);
    }
}

}  // namespace vindel::e2etest
