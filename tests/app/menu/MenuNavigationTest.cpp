// The menu's walk against the school server: the tap path from the areas to a module's contents with
// each step's request and what it leaves in Model and the breadcrumb, the back paths and remembered
// pages, the resume of a saved path at the next start, module opening, the reset confirmation, the
// notification buttons and the apps bar's list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NavRig.h"
#include "app/brevio/controls/navigation/NavigationBarButtonGroup.h"
#include "app/business/service/vo/navigation/ConteudoVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/navigation/IndicationRecords.h"
#include "app/control/command/ContentCommand.h"
#include "app/control/command/LoginCommand.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/error/VDLError.h"
#include "app/business/service/ServiceResponder.h"
#include "app/model/Constants.h"
#include "app/settings/RecoverSettings.h"
#include "app/view/menus/AbstractMenu.h"
#include "app/view/menus/MenuContent.h"
#include "app/view/panels/MenuContentBottomPanel.h"
#include "app/apps/follow/view/render/CustomProgressItemRenderer.h"
#include "app/business/service/vo/evaluation/ResultDataRecords.h"
#include "app/view/panels/MenuContentQuestionAreaPanel.h"
#include "app/view/renderers/MenuContentItemRenderer.h"
#include "platform/controls/ControlEvents.h"
#include "platform/crypto/Base64.h"

namespace vindel::menutest {
namespace {

namespace nav = business::service::vo::navigation;
using control::event::MenuEvent;
using model::Constants;
using view::menus::AbstractMenu;

// These are compared whole with the logged request paths and also name the route a fault applies
// to, so a changed route must be changed here as well.
const std::string kTree = "/api/Navigation/v1/navigation/tree";
const std::string kIndications = "/api/Navigation/v1/indication/list";
const std::string kCheckIndex = "/api/Navigation/v1/index/CheckIndexClient";
const std::string kContents = "/api/Navigation/v1/navigation/openModule";
const std::string kAncestry = "/api/Navigation/v1/navigation/ParentNodesByNode";
const std::string kFind = "/api/Evaluation/v1/evaluation/find";
const std::string kOpen = "/api/Evaluation/v1/evaluation/open";
const std::string kRestart = "/api/Navigation/v1/navigation/restartmodule";
const std::string kModuleAchievement = "/api/User/v1/achievement/module";

// Finds the first item with this code. A null list and null items are passed over, and no match
// gives null, so callers assert the result before they use it.
template <class T>
std::shared_ptr<T> byCode(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& items, const std::string& code) {
    if (items)
        for (const auto& item : *items)
            if (item && item->Codigo() == code) return item;
    return nullptr;
}

// The same search for a list held by value, such as a skill's Children; the lists of levels, axes
// and skills come through a shared pointer and take the overload above.
template <class T>
std::shared_ptr<T> byCode(const std::vector<std::shared_ptr<T>>& items, const std::string& code) {
    for (const auto& item : items)
        if (item && item->Codigo() == code) return item;
    return nullptr;
}

// Describes the bar by slot numbers: each item is looked up in navigationData by pointer, and its
// slot is noted. Areas, levels and module give {"0", "1", "5"}. An item that is not in the map
// adds nothing, so the result comes out shorter.
std::vector<std::string> breadcrumb(NavRig& rig) {
    std::vector<std::string> labels;
    auto* bar = rig.menu->interaction->navigationBar;
    // A bar without a provider has no steps, which is how the areas screen looks after a login.
    if (!bar->dataProvider()) return labels;
    for (std::size_t i = 0; i < bar->dataProvider()->length(); ++i) {
        auto item = std::any_cast<model::NavigationBarDataPtr>(bar->dataProvider()->getItemAt(i));
        for (const auto& [slot, data] : *rig.model->navigationData)
            if (data == item) labels.push_back(std::to_string(slot));
    }
    return labels;
}

// Walks the display tree depth first, a parent before its children, and collects objects of type T
// or derived from it. It appends to the list and never clears it.
template <class T>
void collect(platform::display::DisplayObject& root, std::vector<T*>& out) {
    if (auto* t = dynamic_cast<T*>(&root)) out.push_back(t);
    if (auto* c = dynamic_cast<platform::display::DisplayObjectContainer*>(&root))
        for (std::size_t i = 0; i < c->numChildren(); ++i) collect(*c->childAt(i), out);
}

int countOf(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
}

// Asks the open recover store and not savedPaths(), so it also sees what the current session wrote
// or deleted. The result is empty both when the store has no rows and when this login has none.
std::optional<settings::RecoverStateSetting> savedRow(NavRig& rig, const std::string& login) {
    std::optional<settings::RecoverStateSetting> row;
    rig.mediator->recoverSettings()->getSettings([&](const auto& rows) {
        if (rows)
            if (auto it = rows->find(login); it != rows->end()) row = it->second;
    });
    return row;
}

// Turns a saved level into a bool so that several can be joined in one check; null means the level
// was not saved.
bool present(const std::shared_ptr<nav::NavigationVO>& navigation) { return navigation != nullptr; }

// Logged in as ana and walked to the contents of a module (3º ano, Números e Operações, H05).
struct Walked {
    // walkToContents fills these members from the top down, so a step that fails leaves the ones
    // below it null.
    std::shared_ptr<nav::DisciplinaVO> discipline;
    std::shared_ptr<nav::DisciplinaSerieVO> level;
    std::shared_ptr<nav::DisciplinaSerieEixoVO> axis;
    std::shared_ptr<nav::HabilidadeVO> skill;
    std::shared_ptr<nav::ModuloVO> module;
};

// Starts the rig on the given directories and logs in. Passing the same directories to a second
// rig plays the next start of the app, which finds the path the first one saved.
void toAreas(NavRig& rig, const settings::StoreDirectories& dirs, const std::string& login = "ana",
             const std::string& password = "ana123") {
    rig.start(dirs);
    ASSERT_TRUE(rig.logIn(login, password));
}

// Fatal on a missing step: call it under ASSERT_NO_FATAL_FAILURE.
void walkToContents(NavRig& rig, Walked& w, const std::string& moduleCode = "MAT_M13111") {
    // Each lookup below reads a list that the step before it has filled, so the order of lookups
    // and taps cannot be changed.
    w.discipline = byCode(rig.model->loginDisciplines, "MAT");
    ASSERT_TRUE(w.discipline);
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(w.discipline));
    // The levels come with the answer to the discipline tap, so this lookup must follow it. If
    // they did not arrive the list is null, byCode gives null and the next line stops the walk.
    w.level = byCode(w.discipline->DisciplinaSeries, "MAT_N3");
    ASSERT_TRUE(w.level);
    w.axis = byCode(w.level->DisciplinaSerieEixos(), "MAT_E131");
    ASSERT_TRUE(w.axis);
    // What is tapped is an axis inside a level: the axis is the event's data and the level travels
    // as the extra argument.
    rig.select(MenuEvent::LEVELSELECTED, std::any(w.axis), w.level);
    w.skill = byCode(w.axis->Habilidades, "MAT_H1311");
    ASSERT_TRUE(w.skill);
    w.module = byCode(w.skill->Children, moduleCode);
    rig.select(MenuEvent::MODULESELECTED, std::any(w.module));
}

// For tests that do not need the nodes. A fatal failure in the inner call returns here first, but
// ASSERT_NO_FATAL_FAILURE around this call still sees it.
void walkToContents(NavRig& rig) {
    Walked w;
    walkToContents(rig, w);
}

// Clears the two static flags before and after each test, since a blocked or logged-out state left
// behind would change how the next test's menu reacts.
struct MenuNav : ::testing::Test {
    void SetUp() override { Constants::ADD_ACTIVATE_EVENT_BLOCKED = Constants::NEEDED_LOGOUT = false; }
    void TearDown() override { SetUp(); }
    // One directory per test, shared by all rigs that use dirs(); this is what lets a second rig
    // resume what the first one saved.
    testsupport::TempDir storeDir;
    settings::StoreDirectories dirs() const { return {storeDir.path() / "storage", storeDir.path() / "install"}; }
};

// ---- The tap path -------------------------------------------------------------------------------

TEST_F(MenuNav, TapPathFromAreasToContentsAsksEachStepAndFillsModelAndBreadcrumb) {
    // Goes down one step at a time and clears the request log before each tap, so that the paths
    // read afterwards belong to that step.
    NavRig rig;
    toAreas(rig, dirs());
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_EQ(rig.menu->currentState(), 1);
    EXPECT_EQ(rig.menu->username(), "Ana Souza");
    EXPECT_EQ(rig.menu->score(), 1200) << "the sum of the disciplines' scores";
    rig.server.clearLog();

    auto discipline = byCode(rig.model->loginDisciplines, "MAT");
    ASSERT_TRUE(discipline);
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(discipline));
    auto paths = rig.paths();
    // Guards the three index reads below; a shorter list ends the test here.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], kIndications) << "the mandatory-diagnostic check comes first";
    EXPECT_EQ(paths[1], kCheckIndex);
    EXPECT_EQ(paths[2], kTree);
    auto levels = rig.lastBody(kTree);
    // value() falls back to 0, so a field that is absent from the body fails these checks too.
    // Depths 2 to 3 cover levels and axes in one request, which is why the axis can be looked up
    // later without asking again.
    EXPECT_EQ(levels.value("MinDepth", 0), 2);
    EXPECT_EQ(levels.value("MaxDepth", 0), 3);
    EXPECT_EQ(levels.value("StartNode", 0), 1);
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_LEVEL);
    EXPECT_EQ(rig.menu->currentState(), 2);
    ASSERT_TRUE(discipline->DisciplinaSeries);
    EXPECT_EQ(discipline->DisciplinaSeries->size(), 3u);
    // Works out the expected position on its own: the first level whose id is the pupil's, or -1
    // if there is none, which std::max turns into 0. An own level in third place gives 2.
    int own = -1;
    for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
        if (own < 0 && (*discipline->DisciplinaSeries)[i]->IdNivel() == rig.model->loginData->IdNivel()) own = static_cast<int>(i);
    EXPECT_EQ(rig.model->indexLevelTree, std::max(own, 0)) << "the position of the pupil's own level";
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(rig.mediator->appsBar().list()) << "the first discipline tap builds the apps bar";
    // The second indications request goes out some time after the screen is shown, so the clock
    // must move before it can be counted. The log still holds the first one, hence 2.
    rig.settle(400);
    EXPECT_EQ(countOf(rig.paths(), kIndications), 2) << "the after-step indications";
    EXPECT_TRUE(rig.model->notifications);

    auto level = byCode(discipline->DisciplinaSeries, "MAT_N3");
    auto axis = byCode(level->DisciplinaSerieEixos(), "MAT_E131");
    ASSERT_TRUE(level && axis);
    rig.server.clearLog();
    rig.select(MenuEvent::LEVELSELECTED, std::any(axis), level);
    auto skills = rig.lastBody(kTree);
    EXPECT_EQ(skills.value("StartNode", 0), 131);
    EXPECT_EQ(skills.value("MinDepth", 0), 4);
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    // The state numbers do not follow the order of the walk: areas 1, levels 2, skills 4, contents
    // 3.
    EXPECT_EQ(rig.menu->currentState(), 4);
    EXPECT_EQ(rig.model->selectedAxis(), axis);
    EXPECT_EQ(rig.model->selectedLevel(), level);
    ASSERT_TRUE(axis->Habilidades);
    // One group for each skill; the sizes must agree because the skill screen shows the groups in
    // place of the plain list.
    ASSERT_EQ(rig.mediator->skillGroups().size(), axis->Habilidades->size());
    auto* skillScreen = dynamic_cast<AbstractMenu*>(rig.menu->navigator->activeScreen());
    ASSERT_TRUE(skillScreen && skillScreen->formatedProvider());
    EXPECT_EQ(skillScreen->formatedProvider()->size(), axis->Habilidades->size());
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1"}));
    auto skill = byCode(axis->Habilidades, "MAT_H1311");
    ASSERT_TRUE(skill && !skill->Children.empty());
    // The way back to the skill is a weak pointer, so a skill and its modules do not keep each
    // other alive. The tap below passes only the module, yet the model must end up with its skill
    // as well.
    EXPECT_EQ(skill->Children[0]->parentSkill.lock(), skill);

    rig.server.clearLog();
    auto module = byCode(skill->Children, "MAT_M13111");
    rig.select(MenuEvent::MODULESELECTED, std::any(module));
    paths = rig.paths();
    std::erase(paths, kIndications);  // the skill step's after-step request may land here
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[0], kFind);
    EXPECT_EQ(paths[1], kContents);
    EXPECT_EQ(paths[2], kModuleAchievement) << "module nodes ask their achievements";
    auto find = rig.lastBody(kFind);
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    EXPECT_EQ(rig.menu->currentState(), 3);
    EXPECT_EQ(rig.model->selectedModule(), module);
    EXPECT_EQ(rig.model->selectedSkill(), skill);
    ASSERT_TRUE(module->Conteudos());
    EXPECT_FALSE(module->Conteudos()->empty());
    EXPECT_TRUE(module->AvaliacaoConteudo);
    EXPECT_EQ(rig.model->wonAchievementIdLevel, "MAT_N3");
    // Slots 3 and 4 stay out of the bar: from the contents the breadcrumb goes areas, levels,
    // module.
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1", "5"}));
    auto* contents = dynamic_cast<AbstractMenu*>(rig.menu->navigator->activeScreen());
    ASSERT_TRUE(contents && contents->dataProvider());
    EXPECT_EQ(contents->dataProvider()->length(), module->Conteudos()->size());

    // The path is saved with all five levels.
    auto row = savedRow(rig, "ana");
    // Stops here when nothing was saved, since the next check reads through the row.
    ASSERT_TRUE(row);
    EXPECT_TRUE(present(row->disciplineNavigation) && present(row->axisNavigation) && present(row->levelNavigation) &&
                present(row->skillNavigation) && present(row->moduleNavigation));
    EXPECT_TRUE(rig.uncaught.empty()) << rig.uncaught.front();
    EXPECT_TRUE(rig.snapshot("navigation-contents"));
}

// An achievements answer without a trophy must not stop the opening: the bird's id is taken over
// and the trophy flag stays off.
TEST_F(MenuNav, ModuleWhoseAchievementsHoldOnlyTheBirdStillOpens) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    // Modules are tapped on the skill screen, so the test has to leave the first module's contents
    // before it opens another.
    rig.select(MenuEvent::BACKTOMENUMODULES, {});
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    std::shared_ptr<nav::ModuloVO> birdOnly;  // the sample holds no trophy for it
    for (const auto& skill : *w.axis->Habilidades)
        if (!birdOnly) birdOnly = byCode(skill->Children, "MAT_M13121");
    // The search went through all skills of the axis and kept the first match; without one there
    // is nothing to tap.
    ASSERT_TRUE(birdOnly);
    rig.select(MenuEvent::MODULESELECTED, std::any(birdOnly));
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    EXPECT_EQ(birdOnly->idConquista, 311);
    EXPECT_FALSE(birdOnly->TrofeuLiberado);
    EXPECT_TRUE(rig.uncaught.empty()) << rig.uncaught.front();
}

// Climbs from the contents to the areas one step at a time. After each step it checks what has to
// be forgotten: remembered pages, breadcrumb items, saved levels and finally the whole saved row.
TEST_F(MenuNav, BackPathsRestoreTheSkillPageAndTheAreasDeleteTheSavedPath) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    // Set by hand, because the walk never turned a page on that screen.
    rig.mediator->path().rememberPage(AbstractMenu::MENU_SKILL, 2);  // the page the skill screen was left on

    rig.server.clearLog();
    rig.select(MenuEvent::BACKTOMENUMODULES, {});
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    EXPECT_EQ(countOf(rig.paths(), kTree), 1) << "the skills are asked again";
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1"})) << "a back step cuts to two items";
    EXPECT_FALSE(rig.mediator->path().hasPage(AbstractMenu::MENU_MODULE));
    EXPECT_FALSE(rig.mediator->path().isBack()) << "cleared at the transition start";
    auto row = savedRow(rig, "ana");
    ASSERT_TRUE(row);
    EXPECT_TRUE(present(row->levelNavigation));
    EXPECT_FALSE(present(row->skillNavigation)) << "the skill screen saves three levels";

    // Slot 1 leads to the level screen and forgets the skill screen's page.
    rig.model->navigationData->at(1)->callback();
    // Gives the step time to begin. idle() may still hold just after the callback, and the wait
    // below would then end before anything had happened.
    rig.settle(100);
    rig.runUntil([&] { return rig.idle(); });
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_LEVEL);
    EXPECT_FALSE(rig.mediator->path().hasPage(AbstractMenu::MENU_SKILL));
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0"}));

    // Slot 0: the areas; the saved path goes and the level list of the discipline is dropped.
    rig.model->navigationData->at(0)->callback();
    rig.settle(100);
    rig.runUntil([&] { return rig.idle(); });
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_FALSE(savedRow(rig, "ana"));
    // The discipline is the same shared object the menu works with, so the dropped list shows
    // here. The next tap on it has to ask for the levels again.
    EXPECT_FALSE(w.discipline->DisciplinaSeries);
    EXPECT_TRUE(rig.uncaught.empty());
}

// The breadcrumb is the pupil's path: after a logout the next pupil's areas show none of it.
TEST_F(MenuNav, TheNextLoginStartsWithoutThePreviousPupilsBreadcrumb) {
    NavRig rig;
    toAreas(rig, dirs());
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig));
    ASSERT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1", "5"}));
    // Goes straight to the confirmed logout; the question before it is not part of this test.
    rig.mediator->onQuitConfirm();
    rig.settle(100);
    ASSERT_TRUE(rig.logIn("bruno", "prof123"));
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    auto* bar = rig.menu->interaction->navigationBar;
    EXPECT_FALSE(bar->dataProvider());
    // Makes the bar apply its pending change now, so that the inner bar's list shows what would be
    // drawn and not an older state.
    bar->validate();
    EXPECT_TRUE(bar->bar()->dataProvider().empty()) << "no old steps on screen";
    EXPECT_TRUE(rig.uncaught.empty());
}

// A back step marks the path as going back until a transition starts. When no transition follows,
// the mark must still be cleared, or the next tap would be handled as a back step, with the wrong
// breadcrumb and no remembered page.
TEST_F(MenuNav, ABackPathThatChangesNoScreenLeavesTheNextStepAForwardOne) {
    NavRig rig;
    toAreas(rig, dirs());
    auto discipline = byCode(rig.model->loginDisciplines, "MAT");
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(discipline));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_LEVEL);

    // Slot 1 on the level screen: already there, no step.
    rig.model->navigationData->at(1)->callback();
    rig.settle(100);
    auto level = byCode(discipline->DisciplinaSeries, "MAT_N3");
    ASSERT_TRUE(level);
    auto axis = byCode(level->DisciplinaSerieEixos(), "MAT_E131");
    rig.select(MenuEvent::LEVELSELECTED, std::any(axis), level);
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1"})) << "the step forward was taken for a back one";

    // Slot 1 from the skill screen, refused by the server: the skill screen stays.
    rig.server.setFault(nlohmann::json{{"route", kTree}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                       {"body", "120#Falha ao montar a árvore"}}
                            .dump());
    // The fault holds for one tree request, the one this callback sends. The requests of the later
    // module tap are answered normally.
    rig.model->navigationData->at(1)->callback();
    // Waits for both the alert and the end of the step; the next tap would otherwise meet a locked
    // menu.
    ASSERT_TRUE(rig.runUntil([&] { return rig.uncaught.size() == 1 && rig.idle(); }));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    // Removes any page remembered earlier, so that the last check can only be met by the forward
    // step itself.
    rig.mediator->path().forgetPage(AbstractMenu::MENU_SKILL);
    auto skill = byCode(axis->Habilidades, "MAT_H1311");
    ASSERT_TRUE(skill);
    rig.select(MenuEvent::MODULESELECTED, std::any(byCode(skill->Children, "MAT_M13111")));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    EXPECT_TRUE(rig.mediator->path().hasPage(AbstractMenu::MENU_SKILL))
        << "a forward step remembers the page of the screen it leaves";
}

// ---- Recover mode -------------------------------------------------------------------------------

TEST_F(MenuNav, SavedPathResumesAtTheNextStartOnlyForItsOwnPupil) {
    {
        // The row survives because the rig is simply destroyed. A logout would delete it and leave
        // nothing to resume.
        NavRig first;
        toAreas(first, dirs());
        ASSERT_NO_FATAL_FAILURE(walkToContents(first));
        ASSERT_EQ(first.activeScreen(), AbstractMenu::MENU_CONTENT);
    }  // the app closes without a logout

    {
        NavRig other;
        toAreas(other, dirs(), "bruno", "prof123");
        EXPECT_FALSE(other.mediator->inRecoverMode());
        EXPECT_EQ(other.activeScreen(), AbstractMenu::MENU_DISCIPLINE) << "another pupil never gets ana's path";
        // No ancestry request means the resume was never begun, not merely that it was given up.
        EXPECT_EQ(countOf(other.paths(), kAncestry), 0);
    }

    NavRig again;
    again.start(dirs());
    // The rows are already loaded at start, before anyone logs in; the login then decides whether
    // one of them applies.
    ASSERT_TRUE(again.mediator->stores().savedPaths());
    // Recover mode is over by the time the test can look at it again, so the listener notes its
    // state at the moment SHOW_MODULE is sent.
    bool sawRecover = false;
    auto watch = again.container.dispatcher().on(MenuEvent::SHOW_MODULE, [&](platform::events::Event&) {
        sawRecover = again.mediator->inRecoverMode();
    });
    ASSERT_TRUE(again.logIn("ana", "ana123"));
    again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_CONTENT && again.idle(); });
    EXPECT_TRUE(sawRecover) << "recover mode holds until the first transition";
    EXPECT_FALSE(again.mediator->inRecoverMode());
    EXPECT_EQ(again.activeScreen(), AbstractMenu::MENU_CONTENT);
    ASSERT_TRUE(again.model->selectedModule());
    EXPECT_EQ(again.model->selectedModule()->Codigo(), "MAT_M13111");
    EXPECT_EQ(countOf(again.paths(), kAncestry), 1) << "the module's ancestry is asked by code";
    // A resume identifies the module by its code, while an indication does so by node id. The
    // empty default makes an absent field fail the check.
    EXPECT_EQ(again.lastBody(kAncestry).value("CodeNode", ""), "MAT_M13111");
    again.settle(300);
    EXPECT_EQ(again.count("MENU_READY"), 1) << "the login view goes once the resume shows a screen";
    EXPECT_TRUE(again.uncaught.empty()) << again.uncaught.front();
}

// The level screen a resume leads to shows the level the pupil is in: her own on a resume to the
// level screen, the resumed module's on the level crumb after a resume to a module.
TEST_F(MenuNav, AResumeShowsTheLevelThePupilIsIn) {
    struct Case {
        const char* name;
        bool leftOnContents;
    };
    for (const Case c : {Case{"left on the level screen", false}, Case{"left on a module, then the level crumb", true}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own directories; with shared ones the second case would resume from
        // the path the first one left.
        testsupport::TempDir home;
        const settings::StoreDirectories stores{home.path() / "storage", home.path() / "install"};
        {
            NavRig first;
            toAreas(first, stores);
            if (c.leftOnContents) {
                ASSERT_NO_FATAL_FAILURE(walkToContents(first));
                ASSERT_EQ(first.activeScreen(), AbstractMenu::MENU_CONTENT);
            } else {
                first.select(MenuEvent::DISCIPLINESELECTED, std::any(byCode(first.model->loginDisciplines, "MAT")));
                ASSERT_EQ(first.activeScreen(), AbstractMenu::MENU_LEVEL);
                first.settle(300);
            }
        }  // closed without a logout

        NavRig again;
        again.start(stores);
        ASSERT_TRUE(again.logIn("ana", "ana123"));
        // The resume is expected to lead to the very screen the first rig was closed on.
        const auto target = c.leftOnContents ? AbstractMenu::MENU_CONTENT : AbstractMenu::MENU_LEVEL;
        ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == target && again.idle(); }));
        if (c.leftOnContents) {
            again.settle(300);
            // After a resume to a module the level screen is reached only through its breadcrumb
            // step, which is the path this case is about.
            again.model->navigationData->at(1)->callback();
            ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_LEVEL && again.idle(); }));
        }
        // Lets the screen finish moving to its page before the page index is read.
        again.settle(600);
        auto discipline = again.model->selectedDiscipline();
        ASSERT_TRUE(discipline && discipline->DisciplinaSeries);
        // The position is looked up and not fixed in the test, because it depends on the order in
        // which the server lists the levels.
        int third = -1;
        for (std::size_t i = 0; i < discipline->DisciplinaSeries->size(); ++i)
            if ((*discipline->DisciplinaSeries)[i]->Codigo() == "MAT_N3") third = static_cast<int>(i);
        // Page 0 is also where a screen that never turned a page would stand, so with index 0 the
        // check below would prove nothing.
        ASSERT_GT(third, 0) << "the fixture's 3rd year is not the first page";
        auto* screen = dynamic_cast<AbstractMenu*>(again.menu->navigator->activeScreen());
        ASSERT_TRUE(screen && screen->menuPaging());
        EXPECT_EQ(screen->menuPaging()->horizontalPageIndex(), third) << "the level screen opened on another year";
        EXPECT_TRUE(again.uncaught.empty()) << again.uncaught.front();
    }
}

// A resume into a module gives its contents the breadcrumb of the walk down, with the same texts,
// and its steps lead up: the back sign to the skills, slot 1 to the levels, slot 0 to the areas.
TEST_F(MenuNav, AResumedModuleHasTheWalksBreadcrumbAndItLeadsUp) {
    // Compares texts where breadcrumb() compares slots. The two rigs hold different item objects,
    // so their bars can be matched only by what they say.
    auto crumbs = [](NavRig& rig) {
        std::vector<std::string> texts;
        auto* bar = rig.menu->interaction->navigationBar;
        if (bar->dataProvider())
            for (std::size_t i = 0; i < bar->dataProvider()->length(); ++i) {
                auto item = std::any_cast<model::NavigationBarDataPtr>(bar->dataProvider()->getItemAt(i));
                texts.push_back(item->label + " / " + item->description);
            }
        return texts;
    };
    // Lives outside the block because the first rig, and its bar with it, is gone when the texts
    // are compared.
    std::vector<std::string> walked;
    {
        NavRig first;
        toAreas(first, dirs());
        ASSERT_NO_FATAL_FAILURE(walkToContents(first));
        ASSERT_EQ(breadcrumb(first), (std::vector<std::string>{"0", "1", "5"}));
        walked = crumbs(first);
    }  // closed on the contents, without a logout

    NavRig again;
    again.start(dirs());
    ASSERT_TRUE(again.logIn("ana", "ana123"));
    ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_CONTENT && again.idle(); }));
    EXPECT_EQ(breadcrumb(again), (std::vector<std::string>{"0", "1", "5"}));
    EXPECT_EQ(crumbs(again), walked);
    auto* bar = again.menu->interaction->navigationBar;
    // Applies the pending change at once, so that the inner bar can be checked without waiting for
    // a frame.
    bar->validate();
    EXPECT_EQ(bar->bar()->dataProvider().size(), 3u) << "the steps are on screen";

    // The three steps below must run in this order, each starting from the screen the one before
    // it has reached.
    again.select(MenuEvent::BACKTOMENUMODULES, {});
    ASSERT_EQ(again.activeScreen(), AbstractMenu::MENU_SKILL);
    EXPECT_EQ(breadcrumb(again), (std::vector<std::string>{"0", "1"})) << "the skill screen behind the contents";

    again.model->navigationData->at(1)->callback();
    ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_LEVEL && again.idle(); }));
    EXPECT_EQ(breadcrumb(again), (std::vector<std::string>{"0"}));

    again.model->navigationData->at(0)->callback();
    ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_DISCIPLINE && again.idle(); }));
    EXPECT_TRUE(again.uncaught.empty()) << again.uncaught.front();
}

// ---- Content opening ----------------------------------------------------------------------------

TEST_F(MenuNav, ContentTapSendsTheOpeningAndANoticeContentWaitsForItsCountdown) {
    // Taps three kinds of content in turn: a plain one, one with a notice, and one whose
    // configuration cannot be parsed. The number of opening events after each tap tells them
    // apart.
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    std::vector<std::string> openings;
    auto watch = rig.container.dispatcher().on(control::event::ContentEvent::CONTENT_OPEN_EVENT,
                                               [&](platform::events::Event& e) { openings.push_back(e.type()); });
    ASSERT_TRUE(w.module->Conteudos() && w.module->Conteudos()->size() >= 2);

    auto plain = w.module->Conteudos()->at(0);
    MenuEvent tap(MenuEvent::CONTENTSELECTED, false, std::any(plain));
    rig.dispatch(tap);
    EXPECT_EQ(openings.size(), 1u) << "sent at once from the contents screen";
    EXPECT_EQ(rig.model->selectedContent(), plain);
    // An opening leaves the menu locked, and nothing in this test finishes it, so the test
    // releases the menu itself before the next tap.
    rig.mediator->unblockAndUnlock();

    auto notice = w.module->Conteudos()->at(1);
    // The flag in this configuration is what puts a notice with a countdown in front of the
    // opening.
    notice->Configuration = R"({"isKhan": true})";
    MenuEvent tapNotice(MenuEvent::CONTENTSELECTED, false, std::any(notice));
    rig.dispatch(tapNotice);
    // After 1,000 ms the count is still 1, and after 1,000 + 2,500 = 3,500 ms it is 2, so the
    // countdown ends somewhere between the two.
    rig.advanceMs(1000);
    EXPECT_EQ(openings.size(), 1u) << "the notice counts down first";
    rig.advanceMs(2500);
    EXPECT_EQ(openings.size(), 2u) << "then the opening is sent";

    // The same content is reused with text that is no JSON. The tap must end in an alert with an
    // unlocked menu and no third opening.
    notice->Configuration = "{not json";
    MenuEvent tapBroken(MenuEvent::CONTENTSELECTED, false, std::any(notice));
    rig.dispatch(tapBroken);
    rig.settle(600);
    EXPECT_EQ(openings.size(), 2u);
    ASSERT_FALSE(rig.uncaught.empty()) << "a broken configuration ends in the opening alert";
    EXPECT_TRUE(rig.menu->touchable());
}

// The opening event carries the point its zoom starts from. A card gives the corner of its hit
// button, the board's button its centre, and both are compared in stage coordinates.
TEST_F(MenuNav, CardAndEvaluationButtonTapsStartTheZoomWhereThePupilTapped) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    rig.settle(1000);  // the list's entry scroll
    auto* contents = dynamic_cast<view::menus::MenuContent*>(rig.menu->navigator->activeScreen());
    ASSERT_TRUE(contents && contents->questionsPanel);
    // The cards and the board send on the app's bus, as they do once the app has started.
    model::Model::DISPATCHER = &rig.container.dispatcher();
    // DISPATCHER is a static pointer into this rig. The guard is declared after the rig, so it is
    // destroyed first and resets the pointer even when an ASSERT leaves the test early.
    struct Unset {
        ~Unset() { model::Model::DISPATCHER = nullptr; }
    } unset;
    std::vector<platform::display::Point> anchors;
    auto watch = rig.container.dispatcher().on(control::event::ContentEvent::CONTENT_OPEN_EVENT,
                                               [&](platform::events::Event& e) {
                                                   // Events of this type are sent as ContentEvent,
                                                   // which is what makes the static_cast valid. The
                                                   // point is copied because the event does not outlive
                                                   // the dispatch.
                                                   const auto& at = static_cast<control::event::ContentEvent&>(e).anchorPoint;
                                                   anchors.push_back({at.x, at.y});
                                               });

    // A card: the top-left corner of its hit button on the stage.
    view::renderers::MenuContentItemRenderer* card = nullptr;
    std::vector<view::renderers::MenuContentItemRenderer*> cards;
    collect(*contents, cards);
    for (auto* c : cards) {
        // Takes the first visible card whose button lies wholly inside the 1024 by 768 stage. One
        // reaching past an edge could have its centre, where the tap goes, out of reach.
        const auto b = c->hitButton()->bounds(nullptr);
        if (!card && c->visible() && b.x > 0 && b.y > 0 && b.right() < 1024 && b.bottom() < 768) card = c;
    }
    ASSERT_TRUE(card) << "a card stands wholly on the stage";
    const auto corner = card->hitButton()->bounds(nullptr);
    ASSERT_GT(corner.x + corner.y, 0) << "a corner (0, 0) would not tell the anchor from none";
    rig.tapCentreOf(*card->hitButton());
    ASSERT_EQ(anchors.size(), 1u);
    // Half a pixel of tolerance allows for rounding in the conversion between local and stage
    // coordinates.
    EXPECT_NEAR(anchors[0].x, corner.x, 0.5);
    EXPECT_NEAR(anchors[0].y, corner.y, 0.5);
    rig.mediator->unblockAndUnlock();
    ASSERT_TRUE(rig.runUntil([&] { return rig.idle(); }, 3000));
    rig.settle(600);  // the overlay fades out before the board takes touches again

    // The board's evaluation button: its centre, though the button is tilted about it.
    w.module->DeveAbrirAvaliacao = false;
    // With DeveAbrirAvaliacao off the start needs no opening request on the server, so the tap
    // leads straight to the second opening event.
    auto* start = contents->questionsPanel->questionBtn();
    ASSERT_TRUE(start && start->visible());
    // Read before the tap, as the card's corner was. Turning a rectangle about its centre widens
    // its bounding box evenly on both sides, so the middle of the box is still the middle of the
    // button.
    const auto button = start->bounds(nullptr);
    rig.tapCentreOf(*start);
    ASSERT_TRUE(rig.runUntil([&] { return anchors.size() == 2; }, 3000));
    EXPECT_NEAR(anchors[1].x, button.x + button.width / 2, 0.5);
    EXPECT_NEAR(anchors[1].y, button.y + button.height / 2, 0.5);
    EXPECT_EQ(rig.model->selectedContent(), w.module->AvaliacaoConteudo);
    rig.mediator->unblockAndUnlock();
}

// ---- Mandatory diagnostic ---------------------------------------------------------------------

TEST_F(MenuNav, MandatoryDiagnosticKeepsTheAreasAndOpensTheQuilloAppOnConfirm) {
    // The test changes the server's data, so it works on a copy; editing the common fixtures would
    // reach the other tests.
    testsupport::TempDir fixtures;
    std::filesystem::copy(VINDEL_TEST_FIXTURES_DIR, fixtures.path(), std::filesystem::copy_options::recursive);
    const auto file = fixtures.path() / "indications.json";
    // The input stream is a temporary and is closed after this statement, which matters because
    // the same file is written again below.
    auto all = nlohmann::json::parse(std::ifstream(file));
    auto& list = all["MAT"]["ListIndication"];
    // This is a copy of the first entry, so the two changes below leave the original as it was.
    // list itself is a reference into all, so the insertion is part of what gets written out.
    auto diagnostic = list[0];
    diagnostic["IndicationTypeId"] = 35;
    diagnostic["Base64"] = "ZGlhZ25vc3RpY28=";
    // Goes in as the second entry, so the menu has to search the list and cannot rely on looking
    // at the first one.
    list.insert(list.begin() + 1, diagnostic);
    std::ofstream(file) << all.dump();

    NavRig rig({"--fixtures", fixtures.path().string()});
    toAreas(rig, dirs());
    rig.server.clearLog();
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(byCode(rig.model->loginDisciplines, "MAT")));
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_EQ(countOf(rig.paths(), kTree), 0) << "the level screen is never reached";
    EXPECT_EQ(countOf(rig.paths(), kCheckIndex), 0);
    ASSERT_EQ(rig.count("VDL1.CONFIRM_DIGNOSTIC_OPENING"), 1);
    // The launch data is already in the model while the question is up; confirming only has to
    // open the app.
    EXPECT_EQ(rig.model->quilloData, "ZGlhZ25vc3RpY28=");
    ASSERT_TRUE(rig.lastConfirmOk);
    EXPECT_FALSE(rig.lastConfirmCancel) << "a cancel just leaves the pupil on the areas";
    rig.lastConfirmOk();
    ASSERT_FALSE(rig.openedApps.empty());
    // App 17 serves several kinds of launch and vindelQuilloType tells them apart: 6 here, 7 for
    // an indication of type 36 in the Notices table.
    EXPECT_EQ(rig.openedApps.back()->id, 17);
    EXPECT_EQ(rig.model->vindelQuilloType, 6);
}

// ---- Deep link ----------------------------------------------------------------------------------

TEST_F(MenuNav, SystemIndicationTapDeepLinksToTheModuleAndALaterFaultRebuildsTheBreadcrumb) {
    // Follows a deep link from the areas to a module, then lets a request fail. The deep link
    // skips the levels and skills screens, so the breadcrumb is put right later, when the fault
    // occurs.
    NavRig rig;
    toAreas(rig, dirs());
    // The answer is built by hand and put into the model, so the first indication is known
    // whatever the server would have listed.
    auto answer = std::make_shared<nav::IndicationResponseVO>();
    auto indication = std::make_shared<nav::IndicationVO>();
    indication->IndicationTypeId = nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM;
    indication->NodeId = 13111;
    answer->setListIndication(std::vector<std::shared_ptr<nav::IndicationVO>>{indication});
    rig.model->notifications = answer;
    rig.server.clearLog();

    rig.mediator->onNotificationTriggered();
    ASSERT_TRUE(rig.runUntil([&] { return rig.activeScreen() == AbstractMenu::MENU_CONTENT && rig.idle(); }));
    // An indication knows only a node id, so the ancestry is asked with NodeId and not with the
    // CodeNode a resume uses.
    EXPECT_EQ(rig.lastBody(kAncestry).value("NodeId", 0), 13111) << "asked by node id";
    ASSERT_TRUE(rig.model->selectedModule());
    EXPECT_EQ(rig.model->selectedModule()->Codigo(), "MAT_M13111");
    // The mark stays set while the bar still has to be rebuilt, and is expected to be gone after
    // the fault below.
    EXPECT_TRUE(rig.mediator->path().mustRecoverBar());
    EXPECT_EQ(countOf(rig.paths(), kCheckIndex), 1) << "from the areas the apps bar is built too";

    // Tapping the same indication again for the selected module does nothing.
    rig.server.clearLog();
    rig.mediator->onNotificationTriggered();
    rig.settle(200);
    EXPECT_EQ(countOf(rig.paths(), kAncestry), 0);

    // Kept now, because the back step below takes the menu away from this module.
    auto deepLinked = rig.model->selectedModule();
    // Back on the skill screen a failing request rebuilds the breadcrumb with the axis in slot 3.
    rig.select(MenuEvent::BACKTOMENUMODULES, {});
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
    auto skill = rig.model->selectedSkill();
    ASSERT_TRUE(skill);
    // The copy has no contents, so the tap must ask the server and runs into the fault on the
    // first request. The original might still be fresh and open without any request.
    auto module = std::make_shared<nav::ModuloVO>(*deepLinked);
    module->setConteudos(nullptr);
    rig.server.setFault(nlohmann::json{{"route", kFind}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                       {"body", "120#Falhou"}}.dump());
    rig.select(MenuEvent::MODULESELECTED, std::any(module));
    // The rebuild happens once; the cleared mark keeps a later fault from doing it again.
    EXPECT_FALSE(rig.mediator->path().mustRecoverBar());
    EXPECT_EQ(breadcrumb(rig), (std::vector<std::string>{"0", "1", "3"}));
    EXPECT_EQ(rig.model->navigationData->at(3)->description, "Números e Operações");
    EXPECT_EQ(rig.model->navigationData->at(3)->discipline, "Matemática");
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);
}

// The deep link breaks off half way: its ancestry is answered, but its levels are refused. By then
// the target is known, yet neither the selections nor the saved path may have moved to it.
TEST_F(MenuNav, ADeepLinkRefusedAfterItsAncestryLeavesTheContentsWithTheirOwnSelectionsAndSavedPath) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    // A system indication of another module (in another skill); the deep link's levels are refused.
    auto answer = std::make_shared<nav::IndicationResponseVO>();
    auto indication = std::make_shared<nav::IndicationVO>();
    indication->IndicationTypeId = nav::NavigationNodeResponseVO::NODE_INDICATION_SYSTEM;
    // A module of another skill than the one on screen, so that a change of skill would show as
    // well as a change of module.
    indication->NodeId = 13211;
    answer->setListIndication(std::vector<std::shared_ptr<nav::IndicationVO>>{indication});
    rig.model->notifications = answer;
    // Noted before the deep link, to show later that the discipline object was not overwritten.
    // The next check rules out -1, the very value an overwritten node would hold.
    const int disciplineNode = w.discipline->Navigation->ChildNode->NodeId;
    ASSERT_NE(disciplineNode, -1);
    // Refuses only tree requests for depth 2 to 2, which the deep link sends; the walk's own level
    // request asks for 2 to 3. There is no times field here, unlike the faults of one use
    // elsewhere.
    rig.server.setFault(nlohmann::json{{"route", kTree}, {"match", {{"MinDepth", 2}, {"MaxDepth", 2}}},
                                       {"kind", "coded"}, {"code", "Navigation2"}, {"message", "Níveis indisponíveis"}}
                            .dump());
    rig.server.clearLog();

    rig.mediator->onNotificationTriggered();
    ASSERT_TRUE(rig.runUntil([&] { return rig.uncaught.size() == 1 && rig.idle(); })) << "the menu stayed locked";
    EXPECT_EQ(countOf(rig.paths(), kAncestry), 1);
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    EXPECT_EQ(rig.model->selectedModule(), w.module);
    // The line above compares pointers, which would still agree if the same object had been filled
    // with the other module's data. Code and id are therefore checked too.
    EXPECT_EQ(w.module->Codigo(), "MAT_M13111") << "the module shown keeps its own identity";
    EXPECT_EQ(w.module->Id(), 13111);
    EXPECT_EQ(rig.model->selectedSkill(), w.skill);
    EXPECT_EQ(w.skill->Codigo(), "MAT_H1311");
    EXPECT_EQ(rig.model->selectedDiscipline(), w.discipline);
    EXPECT_EQ(w.discipline->Navigation->ChildNode->NodeId, disciplineNode) << "not the deep link's -1";
    auto row = savedRow(rig, "ana");
    ASSERT_TRUE(row);
    // Reads the stored row, since the next start resumes from that and not from the model.
    auto saved = row->moduleNavigation;
    ASSERT_TRUE(saved && saved->ChildNode);
    EXPECT_EQ(saved->ChildNode->NodeId, 13111) << "the saved path still resumes here";
}

// ---- Evaluation re-check ------------------------------------------------------------------------

TEST_F(MenuNav, ComingBackAfterAnOutsideEvaluationReReadsItThenRefreshesTheContents) {
    // Arms the re-check as if an evaluation had been opened outside the app, then plays the return
    // with an ACTIVATE event and follows the two requests it causes.
    NavRig rig;
    toAreas(rig, dirs());
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    auto* screen = dynamic_cast<AbstractMenu*>(rig.menu->navigator->activeScreen());

    // Blocked (for example while the reset confirmation is up): nothing is armed.
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;
    rig.mediator->addActiveEvent();
    EXPECT_TRUE(rig.idle());
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = false;

    // From here the overlay stays up and scrolling takes no time. Both must be undone after the
    // return, which the last checks confirm.
    rig.mediator->addActiveEvent();
    rig.settle(100);
    EXPECT_FALSE(rig.idle()) << "the overlay waits for the app to come back";
    EXPECT_EQ(screen->scrollDuration(), 0);
    rig.server.clearLog();
    // Stands for the system bringing the app to the front again.
    platform::events::Event back(control::event::AppEvent::ACTIVATE);
    rig.dispatch(back);
    ASSERT_TRUE(rig.runUntil([&] { return countOf(rig.paths(), kContents) == 1 && rig.idle(); }));
    auto paths = rig.paths();
    // The indications run on their own timing and may fall between the two requests, so they are
    // taken out before the order is checked.
    std::erase(paths, kIndications);
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], kFind) << "the evaluation state first";
    EXPECT_EQ(paths[1], kContents) << "then, 0.5 s later, the module refresh";
    EXPECT_FALSE(Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    EXPECT_EQ(screen->scrollDuration(), screen->defaultScrollDuration());
    EXPECT_TRUE(rig.uncaught.empty()) << rig.uncaught.front();
}

// Makes the first request of a resume fail. The pupil must land on a usable areas screen with one
// alert, and the resume's own time-out must not act a second time.
TEST_F(MenuNav, ResumeThatFailsFallsBackToTheAreas) {
    {
        NavRig first;
        toAreas(first, dirs());
        ASSERT_NO_FATAL_FAILURE(walkToContents(first));
        ASSERT_EQ(first.activeScreen(), AbstractMenu::MENU_CONTENT);
    }
    NavRig again;
    // Set before the start, so that the fault is waiting when the resume asks for the ancestry.
    again.server.setFault(nlohmann::json{{"route", kAncestry}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                         {"body", "120#Falhou"}}.dump());
    again.start(dirs());
    ASSERT_TRUE(again.mediator->stores().savedPaths());
    bool answered = false;
    auto responder = std::make_shared<business::service::ServiceResponder>();
    // Only notes that the login was answered. The user name and the activation follow by hand, in
    // that order, because a saved path belongs to a login.
    responder->result = [&](const business::service::ServiceResult&) { answered = true; };
    control::event::LoginEvent login(control::event::LoginEvent::LOGIN_EVENT, "ana", "ana123", responder);
    again.dispatch(login);
    ASSERT_TRUE(again.runUntil([&] { return answered; }));
    again.model->loginUser = "ana";
    MenuEvent activate(MenuEvent::ACTIVATE);
    again.dispatch(activate);
    // The refused deep link ends the resume at once, on the areas, with the fault's alert.
    ASSERT_TRUE(again.runUntil([&] { return again.activeScreen() == AbstractMenu::MENU_DISCIPLINE && again.idle(); }, 5000));
    EXPECT_FALSE(again.mediator->inRecoverMode());
    EXPECT_EQ(again.count("MENU_READY"), 1) << "the login view may go";
    EXPECT_EQ(again.uncaught.size(), 1u);
    // Moves the clock past the time-out of the resume. Were it still running, it would show up as
    // a second MENU_READY or a change of screen.
    again.advanceMs(15500);  // the resume's own time-out, later, changes nothing
    again.settle(600);
    EXPECT_EQ(again.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_EQ(again.count("MENU_READY"), 1);
    EXPECT_TRUE(again.idle());
}

// ---- Faults -------------------------------------------------------------------------------------

TEST_F(MenuNav, ServerFaultOfAStepEndsInTheCommonHandlerAndKeepsTheScreen) {
    NavRig rig;
    toAreas(rig, dirs());
    auto discipline = byCode(rig.model->loginDisciplines, "MAT");
    rig.server.setFault(nlohmann::json{{"route", kTree}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                       {"body", "120#Falha ao montar a árvore"}}
                            .dump());
    // The indications and the index check before the tree request succeed, so the fault strikes in
    // the middle of the step, after the overlay went up and before the screen changed.
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(discipline));
    EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_DISCIPLINE);
    EXPECT_TRUE(rig.idle()) << "overlay removed and menu unlocked";
    ASSERT_EQ(rig.uncaught.size(), 1u) << "one ServerError for the alert";
}

// ---- Module opening, reset and evaluation -------------------------------------------------------

TEST_F(MenuNav, FreshContentsOpenWithoutRequestsAndTheResetAsksFirst) {
    // Covers two rules in one walk: contents loaded a short while ago are shown without requests,
    // and a reset after a good result is carried out only once confirmed.
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w, "MAT_M13111"));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    // A precondition of the reset part: this value counts as a good result, and a good result is
    // what makes the menu ask before it resets.
    ASSERT_EQ(w.module->LastEvaluationProficiency, 1);

    // Back and in again 10 s later: the contents are fresh, nothing is asked; after 16 s they are.
    for (auto [waitMs, asked] : {std::pair{10000, 0}, std::pair{16000, 1}}) {
        rig.select(MenuEvent::BACKTOMENUMODULES, {});
        // The first pass comes 10 s after the contents were loaded and asks nothing. As it reloads
        // nothing, the second pass finds them at least 10 + 16 = 26 s old.
        rig.advanceMs(waitMs);
        rig.server.clearLog();
        rig.select(MenuEvent::MODULESELECTED, std::any(w.module));
        EXPECT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
        EXPECT_EQ(countOf(rig.paths(), kFind), asked) << waitMs;
        EXPECT_EQ(countOf(rig.paths(), kContents), asked) << waitMs;
    }
    rig.settle(300);

    // The redo-module card with a good last proficiency asks for confirmation; cancel unlocks.
    auto reset = std::make_shared<nav::ConteudoVO>();
    // The type alone makes this a redo card; the module to reset is the selected one and is not
    // named in the card.
    reset->ContentType = nav::ConteudoVO::CONTENT_RESET;
    rig.server.clearLog();
    auto tapCard = [&](std::shared_ptr<nav::ConteudoVO> card) {
        MenuEvent tap(MenuEvent::CONTENTSELECTED, false, std::any(card));
        rig.dispatch(tap);
        rig.settle(100);
    };
    // First tap on the card: nothing may reach the server before the pupil answers.
    tapCard(reset);
    ASSERT_EQ(rig.count("VDL1.CONFIRM_MODULE_RESET_EVENT"), 1);
    EXPECT_FALSE(rig.menu->touchable()) << "locked while the confirmation is up";
    ASSERT_TRUE(rig.lastConfirmCancel);
    Constants::ADD_ACTIVATE_EVENT_BLOCKED = true;  // the confirmation command sets it
    rig.lastConfirmCancel();
    EXPECT_TRUE(rig.menu->touchable());
    EXPECT_FALSE(Constants::ADD_ACTIVATE_EVENT_BLOCKED);
    // Cancelling must leave the server alone, so neither the opening nor the restart may have been
    // asked.
    EXPECT_EQ(countOf(rig.paths(), kOpen) + countOf(rig.paths(), kRestart), 0);

    // Confirming resets the module on the server and then opens its evaluation.
    int openings = 0;
    auto watch = rig.container.dispatcher().on(control::event::ContentEvent::CONTENT_OPEN_EVENT,
                                               [&](platform::events::Event&) { ++openings; });
    tapCard(reset);
    ASSERT_TRUE(rig.lastConfirmOk);
    rig.lastConfirmOk();
    rig.runUntil([&] { return openings > 0; });
    auto paths = rig.paths();
    // Drops what was logged before the first opening request. If there was none, find gives the
    // end, the list becomes empty and the comparison below fails.
    paths.erase(paths.begin(), std::find(paths.begin(), paths.end(), kOpen));
    // After a reset the contents are asked before the evaluation state, the other way round from a
    // normal module opening, and the indications come last.
    const std::vector<std::string> chain = {kOpen, kRestart, kContents, kFind, kIndications};
    std::vector<std::string> seen;
    // Keeps the order and any repeats while leaving out other routes, so a request sent twice
    // fails the comparison, but an achievements request does not.
    for (const auto& p : paths)
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) seen.push_back(p);
    EXPECT_EQ(seen, chain);
    EXPECT_EQ(openings, 1) << "the evaluation card is opened";
    EXPECT_TRUE(rig.model->animateContentListIndication);
    EXPECT_FALSE(w.module->DeveAbrirAvaliacao);
    ASSERT_TRUE(rig.model->selectedContent());
    EXPECT_EQ(rig.model->selectedContent()->ContentType, nav::ConteudoVO::CONTENT_EVALUATION);
}

// Starts the evaluation twice, first with the server session already open, then with the flag that
// demands opening it. Only the second may send a request, and both must pass the prepared event
// on.
TEST_F(MenuNav, EvaluationStartOpensOnTheServerFirstOnlyWhenAsked) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    int starts = 0;
    auto watch = rig.container.dispatcher().on(MenuEvent::CONTENTSELECTED, [&](platform::events::Event&) { ++starts; });
    // The start event carries this one along in extra, and it is sent on when the evaluation may
    // open. It names the selected module's own evaluation item.
    auto prepared = std::make_shared<MenuEvent>(MenuEvent::CONTENTSELECTED, false, std::any(w.module->AvaliacaoConteudo));

    for (bool mustOpen : {false, true}) {
        SCOPED_TRACE(mustOpen ? "must open" : "open at once");
        w.module->DeveAbrirAvaliacao = mustOpen;
        rig.server.clearLog();
        // The counter runs on over both passes, so each one compares with its own starting value.
        const int before = starts;
        MenuEvent start(MenuEvent::CONTENT_EVALUATION_START);
        start.extra = prepared;
        rig.dispatch(start);
        rig.runUntil([&] { return starts > before; }, 5000);
        EXPECT_EQ(starts, before + 1);
        EXPECT_EQ(countOf(rig.paths(), kOpen), mustOpen ? 1 : 0);
        // Once the session is open the flag has to go, or the next start would open another one.
        EXPECT_FALSE(w.module->DeveAbrirAvaliacao);
        EXPECT_EQ(rig.model->vindelQuilloType, 1) << "level 3 starts the quillo app's type 1";
        // The pass has left the menu locked; without this release the second start would meet a
        // blocked menu.
        rig.mediator->unblockAndUnlock();
        rig.runUntil([&] { return rig.idle(); }, 3000);
    }
}

// A start that carries another module's item (a board left over from the module shown before)
// opens nothing under the selected module: no session on the server, no item opened.
TEST_F(MenuNav, AnEvaluationStartWithAnotherModulesItemOpensNothing) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    int starts = 0;
    auto watch = rig.container.dispatcher().on(MenuEvent::CONTENTSELECTED, [&](platform::events::Event&) { ++starts; });
    // It has the right type but is not the module's own AvaliacaoConteudo, so a check of the type
    // alone would let it through.
    auto otherItem = std::make_shared<nav::ConteudoVO>();
    otherItem->ContentType = nav::ConteudoVO::CONTENT_EVALUATION;
    for (bool mustOpen : {false, true}) {
        SCOPED_TRACE(mustOpen ? "must open" : "open at once");
        w.module->DeveAbrirAvaliacao = mustOpen;
        rig.server.clearLog();
        MenuEvent start(MenuEvent::CONTENT_EVALUATION_START);
        start.extra = std::make_shared<MenuEvent>(MenuEvent::CONTENTSELECTED, false, std::any(otherItem));
        rig.dispatch(start);
        // A fixed wait, because there is no event to wait for when nothing is supposed to happen.
        rig.settle(300);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(countOf(rig.paths(), kOpen), 0);
        // A refused start must not use up the flag: the module's own start still needs it.
        EXPECT_EQ(w.module->DeveAbrirAvaliacao, mustOpen);
    }
}

// The confirmation belongs to the module that was selected when the question came up. The
// selection is changed twice, before the confirm and between the send and its retry, to show that
// it is not read again.
TEST_F(MenuNav, TheResetGoesToTheConfirmedModuleWhileTheSelectionMovesOn) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w, "MAT_M13111"));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    // With a single other module front() and back() are the same one, which still differs from the
    // confirmed module.
    std::vector<std::shared_ptr<nav::ModuloVO>> others;
    for (const auto& m : w.skill->Children)
        if (m && m != w.module) others.push_back(m);
    ASSERT_GE(others.size(), 1u);
    rig.settle(300);

    auto reset = std::make_shared<nav::ConteudoVO>();
    reset->ContentType = nav::ConteudoVO::CONTENT_RESET;
    MenuEvent tap(MenuEvent::CONTENTSELECTED, false, std::any(reset));
    rig.dispatch(tap);
    rig.settle(100);
    ASSERT_TRUE(rig.lastConfirmOk) << "a good last proficiency asks first";

    // The selection moves on while the confirmation is up, and again while the first send is retried.
    rig.model->selectedModule(others.front());
    // Closes the connection on the first restart request, which is what causes the retry.
    rig.server.setFault(nlohmann::json{{"route", kRestart}, {"kind", "close"}, {"times", 1}}.dump());
    // This event comes between the failed send and its retry, so the handler changes the selection
    // at just that point.
    auto moveOn = rig.container.dispatcher().on(control::event::CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT,
                                                [&](platform::events::Event&) { rig.model->selectedModule(others.back()); });
    rig.server.clearLog();
    rig.lastConfirmOk();
    rig.runUntil([&] { return countOf(rig.paths(), kRestart) >= 2 && countOf(rig.paths(), kContents) > 0; }, 10000);

    std::vector<std::string> sent;
    // The log is JSON whose body field is itself JSON in a string, so it takes a second parse to
    // reach the code that was sent.
    for (const auto& entry : nlohmann::json::parse(rig.server.requestLog()))
        if (entry.value("path", "") == kRestart)
            sent.push_back(nlohmann::json::parse(entry.value("body", "{}")).value("NodeCode", ""));
    EXPECT_EQ(sent, (std::vector<std::string>{"MAT_M13111", "MAT_M13111"})) << "the send and its retry";
}

// A refused start must take back the launch type and data it had prepared, or the next app launch
// would go out as a practice launch.
TEST_F(MenuNav, AnEvaluationStartTheServerRefusesLeavesNoPracticeLaunchBehind) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    // Without this flag the start would send no opening request, and the fault would never be
    // reached.
    w.module->DeveAbrirAvaliacao = true;
    // A known value to find unchanged at the end: the clean-up may clear the launch data but not
    // the state of the evaluation itself.
    rig.model->currentEvalQuilloData = "c3RhdGU=";
    rig.server.setFault(nlohmann::json{{"route", kOpen}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                       {"body", "120#Falha ao abrir a avaliação"}}
                            .dump());
    MenuEvent start(MenuEvent::CONTENT_EVALUATION_START);
    start.extra = std::make_shared<MenuEvent>(MenuEvent::CONTENTSELECTED, false, std::any(w.module->AvaliacaoConteudo));
    rig.dispatch(start);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.uncaught.empty(); }, 5000)) << "the refusal is shown";
    EXPECT_EQ(rig.model->vindelQuilloType, 0) << "the next launch is no practice launch";
    EXPECT_FALSE(rig.model->quilloData.has_value());
    EXPECT_EQ(rig.model->currentEvalQuilloData, "c3RhdGU=") << "the module's own evaluation state stays";
}

// A content tapped on the answer trail of a 1st-year module opens as that year's contents do (for ana
// the flag of years 1 and 2 is on, that of years 3 to 9 off), not by the item's band in the trail.
TEST_F(MenuNav, AContentTappedOnTheTrailOpensByTheModulesYear) {
    namespace G = business::service::vo::evaluation;
    NavRig rig;
    toAreas(rig, dirs());
    auto discipline = byCode(rig.model->loginDisciplines, "MAT");
    ASSERT_TRUE(discipline);
    rig.select(MenuEvent::DISCIPLINESELECTED, std::any(discipline));
    auto level = byCode(discipline->DisciplinaSeries, "MAT_N1");
    ASSERT_TRUE(level);
    // The year is what the expected outcome depends on, so it is checked before the long set-up.
    ASSERT_EQ(level->IdNivel(), 1);
    auto axis = byCode(level->DisciplinaSerieEixos(), "MAT_E111");
    ASSERT_TRUE(axis);
    rig.select(MenuEvent::LEVELSELECTED, std::any(axis), level);
    auto skill = byCode(axis->Habilidades, "MAT_H1111");
    ASSERT_TRUE(skill);
    auto module = byCode(skill->Children, "MAT_M11111");
    ASSERT_TRUE(module);
    // The sample curriculum gives this module no achievements; a module opens with its bird.
    const nlohmann::json bird = {{"Score", 0}, {"NumStars", 0}, {"ModuleName", "Contando até 20"}, {"ModuleBlocked", false},
                                 {"Achievements", {{{"AchievementId", 101}, {"AchievementTypeId", 11},
                                                    {"CategoryAchievementTypeId", 1}, {"AchievementStateTypeId", 3},
                                                    {"LevelCode", "MAT_N1"}, {"ObjectCode", "MAT_M11111"}}}}};
    // A fault with status 200 serves as a prepared answer: the next achievements request gets the
    // bird from this body, and later ones are answered as usual.
    rig.server.setFault(nlohmann::json{{"route", kModuleAchievement}, {"kind", "status"}, {"status", 200}, {"times", 1},
                                       {"contentType", "application/json"}, {"body", bird.dump()}}
                            .dump());
    rig.select(MenuEvent::MODULESELECTED, std::any(module));
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_CONTENT);
    auto* screen = dynamic_cast<view::menus::MenuContent*>(rig.menu->navigator->activeScreen());
    ASSERT_TRUE(screen && screen->bottomPanel);

    // A wrong answer with a text attached (a content item sits in band 3 of the trail).
    auto wrong = std::make_shared<G::GraphicItemDataVO>();
    // The step pairs a wrong answer in the main band with a text in the content band. The text has
    // the fields an opening needs: id, code, name, type and address.
    wrong->TypeId = G::GraphicItemDataVO::TYPE_WRONG;
    wrong->LevelId = G::GraphicItemDataVO::LEVEL_MAIN;
    auto text = std::make_shared<G::GraphicItemDataVO>();
    text->TypeId = G::GraphicItemDataVO::TYPE_CONTENT;
    text->LevelId = G::GraphicItemDataVO::LEVEL_CONTENT;
    text->Id = 111113;
    text->ContentIdentifier = "MAT_C111113";
    text->ContentName = "Texto: contando de 1 em 1";
    text->ContentTypeId = nav::ConteudoVO::MIDIA_TEXT;
    text->Url = "mat/contando.pdf";
    auto progress = std::make_shared<G::NextResultDataVO>();
    // Both items form one step, which the chart shows as a single row, so row 0 below is the point
    // to tap.
    progress->setGraphicData(std::vector<G::GraphicStep>{{wrong, text}});
    screen->bottomPanel->setChartProvider(progress);
    rig.settle(300);
    auto* chart = screen->bottomPanel->progressChart();
    ASSERT_TRUE(chart && chart->chart());
    auto* point = chart->chart()->rowForIndex(0);
    ASSERT_TRUE(point);

    // Collects the open type of each document order, so the final comparison also fails on a
    // second order.
    std::vector<int> orders;
    auto watch = rig.container.dispatcher().on(control::event::OpenContentEvent::OPEN_CONTENT_DOC_EVENT,
                                               [&](platform::events::Event& e) {
                                                   orders.push_back(static_cast<control::event::OpenContentEvent&>(e).openType);
                                               });
    // Turns the opening event into a document order. Without this mapping the tap would end at
    // CONTENT_OPEN_EVENT and nothing would reach the listener above.
    rig.container.mapCommand<control::command::ContentCommand>(control::event::ContentEvent::CONTENT_OPEN_EVENT);
    // The trail sends on the app's bus, as it does once the app has started.
    model::Model::DISPATCHER = &rig.container.dispatcher();
    // Resets the static pointer before the rig is destroyed, also when an ASSERT ends the test
    // early.
    struct Unset {
        ~Unset() { model::Model::DISPATCHER = nullptr; }
    } unset;
    // The point's own "triggered" (the touch path is the trail chart's test): on this stage the
    // trail's scroll bar lies over the point's lower strip.
    rig.loop.atBoundary([&] { point->dispatchEventWith(platform::controls::ControlEvents::TRIGGERED, true); });
    ASSERT_TRUE(rig.runUntil([&] { return !orders.empty(); }, 5000));
    ASSERT_TRUE(rig.model->selectedContent());
    // The content must carry the module's year, 1, and not the band number, which is 3 for a
    // content item.
    EXPECT_EQ(rig.model->selectedContent()->IdNivel(), 1);
    EXPECT_EQ(orders, std::vector<int>{control::event::OpenContentEvent::TYPE_VIEWER})
        << "for ana, texts of years 1 and 2 open in the viewer app (years 3 to 9: the reader app)";
}

// ---- Notifications and the apps bar -------------------------------------------------------------

struct NoticeCase {
    const char* name;
    // Types of the indications in list order; the first one decides what a tap does.
    std::vector<int> types;
    bool manager;
    // Which of the two buttons is expected to show, whatever a tap would do.
    bool regular, advanced;
    int tapQuilloType;  // -1: the tap opens no quillo app
    // "data-" and the position of the indication whose data must reach the app.
    std::string tapData;
};

class Notices : public ::testing::TestWithParam<NoticeCase> {};

// Puts a list of indications into the model, then checks the buttons, their places and the action
// of a tap. The tap handler is called directly, so it also runs where no button shows.
TEST_P(Notices, ButtonsFollowTheIndicationsAndTheTapActsOnTheFirst) {
    const auto& c = GetParam();
    testsupport::TempDir dir;
    NavRig rig;
    toAreas(rig, {dir.path() / "s", dir.path() / "i"});
    // Set before the notifications, because the buttons are worked out when those change and
    // depend on it.
    rig.model->hasManager = c.manager;
    auto answer = std::make_shared<nav::IndicationResponseVO>();
    std::vector<std::shared_ptr<nav::IndicationVO>> list;
    for (int i = 0; i < static_cast<int>(c.types.size()); ++i) {
        auto vo = std::make_shared<nav::IndicationVO>();
        vo->IndicationTypeId = c.types[static_cast<std::size_t>(i)];
        // A different text for each position shows which indication the tap used: "data-0" can
        // only come from the first.
        vo->Base64 = "data-" + std::to_string(i);
        list.push_back(vo);
    }
    answer->setListIndication(list);
    rig.model->notifications = answer;
    rig.settle(600);  // the bound setter runs at the next frame; the buttons slide in
    EXPECT_EQ(rig.menu->interaction->btnNotification->visible(), c.regular);
    EXPECT_EQ(rig.menu->interaction->btnNotificationAdvanced->visible(), c.advanced);
    // Shown buttons line up left of the quit button, in its row, clear of each other (under it
    // they would cover the contents screen's achievements bird).
    auto* bar = rig.menu->interaction;
    // The limit the next button must stay left of. With the quit button at x = 900, a button from
    // 840 to 890 passes and moves the limit to 840 for the one after it.
    double left = bar->btnQuit->bounds(nullptr).x;
    for (auto* b : {bar->btnNotification, bar->btnNotificationAdvanced}) {
        // A hidden button takes no place in the row, so it neither has to fit nor moves the limit.
        if (!b->visible()) continue;
        const auto r = b->bounds(nullptr);
        EXPECT_DOUBLE_EQ(b->y(), bar->btnQuit->y());
        EXPECT_LE(r.right(), left);
        left = r.x;
    }

    // Only the apps this tap opens count, not ones opened earlier.
    const auto opened = rig.openedApps.size();
    rig.mediator->onNotificationTriggered();
    // When no app is expected, the launch fields are left unchecked, as nothing has set them.
    if (c.tapQuilloType < 0) {
        EXPECT_EQ(rig.openedApps.size(), opened);
        return;
    }
    ASSERT_EQ(rig.openedApps.size(), opened + 1);
    EXPECT_EQ(rig.openedApps.back()->id, 17);
    EXPECT_EQ(rig.model->vindelQuilloType, c.tapQuilloType);
    EXPECT_EQ(rig.model->quilloData, c.tapData);
}

// For {36, 12} the first type lights the advanced button, the second the regular one, and the tap
// launches type 7 with "data-0". Without a manager no button shows for {13, 37}, yet the handler
// still launches the first.
INSTANTIATE_TEST_SUITE_P(
    Table, Notices,
    ::testing::Values(NoticeCase{"AdvancedFirstThenSystem", {36, 12}, true, true, true, 7, "data-0"},
                      NoticeCase{"TeacherThenSystem", {13, 12}, true, true, false, 1, "data-0"},
                      NoticeCase{"WithoutManagerNoButton", {13, 37}, false, false, false, 1, "data-0"},
                      NoticeCase{"PracticeShowsNothingButOpens", {34}, true, false, false, 5, "data-0"},
                      NoticeCase{"EmptyListDoesNothing", {}, true, false, false, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct AppsCase {
    const char* name;
    bool manager;
    bool schoolIndex;
    // The expected result for app 10, the school index, which needs both conditions above.
    bool listsSchoolIndex;
};

class AppsBar : public ::testing::TestWithParam<AppsCase> {};

// The expected list is worked out from the server's catalogue, so the test keeps its meaning when
// apps are added to the fixtures.
TEST_P(AppsBar, ListsTheCatalogueBarAppsWithTheSchoolIndexOnlyWithManagerAndIndex) {
    const auto& c = GetParam();
    testsupport::TempDir dir;
    NavRig rig;
    toAreas(rig, {dir.path() / "s", dir.path() / "i"});
    ASSERT_TRUE(rig.model->apps);
    rig.model->hasManager = c.manager;
    // A separate bar, not the mediator's own, so that it can be built with each combination
    // without going through a discipline tap.
    mediator::MenuAppsBar bar({});
    bar.build(*rig.model, c.schoolIndex);
    ASSERT_TRUE(bar.list());
    std::vector<int> listed;
    for (std::size_t i = 0; i < bar.list()->length(); ++i)
        listed.push_back(std::any_cast<std::shared_ptr<control::command::AbstractApp>>(bar.list()->getItemAt(i))->id);
    std::vector<int> expected;
    for (const auto& [id, entry] : *rig.model->apps) {
        const auto& app = entry;
        if (!app || app->type != control::command::AbstractApp::APP_BAR) continue;
        // This is the one app whose place in the bar depends on the case.
        if (id == 10 && !c.listsSchoolIndex) continue;
        expected.push_back(id);
    }
    EXPECT_EQ(listed, expected) << "catalogue order, bar apps only";
    // Both lists come from the catalogue and would agree even if it held no app 10. This check
    // makes sure the app is really there when it should be listed.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 10), c.listsSchoolIndex ? 1 : 0);
    for (int id : listed)
        EXPECT_EQ(rig.model->apps->at(id)->type, control::command::AbstractApp::APP_BAR);
}

// All four combinations of the two conditions; only the first may list the school index.
INSTANTIATE_TEST_SUITE_P(Table, AppsBar,
                         ::testing::Values(AppsCase{"ManagerAndIndex", true, true, true},
                                           AppsCase{"ManagerWithoutIndex", true, false, false},
                                           AppsCase{"IndexWithoutManager", false, true, false},
                                           AppsCase{"Neither", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Proficiency charts -------------------------------------------------------------------------

struct FakeCallout final : mediator::ProficiencyChartCallout {
    // Counters and not flags, so that a second call can be told from the first.
    int filled = 0, failed = 0;
    bool hasClass = false, hasSchool = false, hasNational = false;
    // A null pointer stands for a series that was not delivered; the fake only notes which of the
    // three arrived.
    void setChartsData(Values c, Values s, Values n) override {
        ++filled;
        hasClass = c != nullptr;
        hasSchool = s != nullptr;
        hasNational = n != nullptr;
    }
    void showFailedMessage() override { ++failed; }
};

TEST_F(MenuNav, ProficiencyChartsAreAskedOncePerSkillVisitAndFaultsShowTheCalloutMessage) {
    NavRig rig;
    toAreas(rig, dirs());
    Walked w;
    ASSERT_NO_FATAL_FAILURE(walkToContents(rig, w));
    // The charts belong to the skill screen, and the cached answers hold for one visit to it, so
    // the test stays there from here on.
    rig.select(MenuEvent::BACKTOMENUMODULES, {});
    ASSERT_EQ(rig.activeScreen(), AbstractMenu::MENU_SKILL);

    FakeCallout callout;
    rig.server.clearLog();
    // The callout is passed as a plain pointer and must live until the answer has come, so the
    // test waits before it goes on.
    rig.mediator->onMenuModuleProficiencyChartRequest(&callout, w.module);
    rig.runUntil([&] { return callout.filled > 0; }, 5000);
    ASSERT_EQ(callout.filled, 1);
    EXPECT_TRUE(callout.hasClass && callout.hasSchool && callout.hasNational);
    const auto asked = rig.paths().size();
    EXPECT_GE(asked, 1u);
    rig.mediator->onMenuModuleProficiencyChartRequest(&callout, w.module);
    // Read right after the call, with no turn of the loop in between, so the answer can only have
    // come from the cache.
    EXPECT_EQ(callout.filled, 2) << "the cached answer is used at once";
    EXPECT_EQ(rig.paths().size(), asked) << "no second request on the same visit";

    // Copying the module copies its pointers, so the navigation and its node need copies of their
    // own. Otherwise the new node id would be written into the original module as well.
    auto other = std::make_shared<nav::ModuloVO>(*w.module);
    other->Navigation = std::make_shared<nav::NavigationVO>(*w.module->Navigation);
    other->Navigation->ChildNode = std::make_shared<nav::NodeVO>(*w.module->Navigation->ChildNode);
    // An id that has not been asked for yet, so the cache has no answer and a request must go out.
    other->Navigation->ChildNode->NodeId = 777;
    // The fault applies to any route, since only the failure matters here, and it ends after one
    // request.
    rig.server.setFault(nlohmann::json{{"route", "*"}, {"kind", "status"}, {"status", 500}, {"times", 1},
                                       {"body", "120#Falhou"}}.dump());
    rig.mediator->onMenuModuleProficiencyChartRequest(&callout, other);
    rig.runUntil([&] { return callout.failed > 0; }, 5000);
    EXPECT_EQ(callout.failed, 1);
    EXPECT_EQ(callout.filled, 2);
    // A missing callout is an error of the caller and throws, even though the answer for this
    // module is already cached.
    EXPECT_THROW(rig.mediator->onMenuModuleProficiencyChartRequest(nullptr, w.module), control::error::MenuError);
}

// ---- Pure rules ---------------------------------------------------------------------------------

TEST(MenuRules, ModulesPerRowFollowTheCardWidthAndGap) {
    // The figures fit cards 274 wide with gaps of 11: three need 3 * 274 + 2 * 11 = 844, four
    // would need 1,129. So 1000 holds three and 830 only two.
    EXPECT_EQ(mediator::MenuMediator::modulesPerRow(1000), 3);
    EXPECT_EQ(mediator::MenuMediator::modulesPerRow(830), 2) << "830 < 844";
    EXPECT_EQ(mediator::MenuMediator::modulesPerRow(274), 1);
    // Callers must treat 0 as a case of its own and must not divide by it.
    EXPECT_EQ(mediator::MenuMediator::modulesPerRow(200), 0) << "0: every module in one row";
}

// Only the figure: the contents list does not scroll across, so the screen leaves it at the top.
TEST(MenuRules, ContentScrollPositionIsFiguredFromTheLastIndicatedCardOrTheListEnd) {
    // Makes eight cards, counted from 1, and marks those whose number is in the list.
    auto cards = [](std::initializer_list<int> indicated) {
        std::vector<std::shared_ptr<nav::ConteudoVO>> list;
        for (int i = 1; i <= 8; ++i) {
            auto c = std::make_shared<nav::ConteudoVO>();
            c->Indicated = std::find(indicated.begin(), indicated.end(), i) != indicated.end();
            list.push_back(c);
        }
        return list;
    };
    // With no card indicated the figure is that of the list's end. It is a product of fractions,
    // hence the tolerance.
    EXPECT_NEAR(mediator::MenuMediator::contentScrollPosition(cards({})), 608.4, 1e-9);
    EXPECT_EQ(mediator::MenuMediator::contentScrollPosition(cards({3})), 1);
    // The last indicated card counts: 7 decides and 3 is ignored, for 3 alone would give 1 as
    // above.
    EXPECT_NEAR(mediator::MenuMediator::contentScrollPosition(cards({3, 7})), 405.6, 1e-9);
    // An empty list gives 0 and is not treated as a list without indicated cards.
    EXPECT_EQ(mediator::MenuMediator::contentScrollPosition({}), 0);
}

// The decoded text is compared as a whole, so the names, the order and the number types of the
// members are all part of the rule.
TEST(MenuRules, HomeworkLaunchDataHoldsTheSixMembersInOrder) {
    nav::ModuloVO module;
    module.Navigation = std::make_shared<nav::NavigationVO>();
    module.Navigation->Level = 5;
    module.Navigation->DisciplineCode = "D1";
    module.Navigation->ChildNode = std::make_shared<nav::NodeVO>();
    module.Navigation->ChildNode->Code = "M7";
    module.Navigation->ChildNode->NodeId = 99;
    module.HomeworkId = 12;
    module.UserIndicationNodeId = 0;
    const auto encoded = mediator::MenuMediator::homeworkLaunchData(module);
    // LevelIdentifier is put together from the discipline code and the level: "D1", "_N" and 5
    // give "D1_N5". A UserIndicationNodeId of 0 is still written and not left out.
    EXPECT_EQ(platform::crypto::base64DecodeText(encoded),
              R"({"EvaluationTypeId":1,"LevelIdentifier":"D1_N5","ModuleIdentifier":"M7","HomeworkId":12,"UserIndicationNodeId":0,"ModuleId":99})");
}

}  // namespace
}  // namespace vindel::menutest
