// The app host over the real request commands and a real school server, on the real loop: the
// apps' requests go out under the lock and the busy overlay and their answers land in the apps; a
// fault ends in a ServerError whose alert closes the app; the close handshake of the achievements.

#include <gtest/gtest.h>

#include "HostServerRig.h"
#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/apps/academy/AcademyEvents.h"
#include "app/apps/academy/AppAcademy.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/apps/index/AppIndex.h"
#include "app/apps/index/AppIndexEvent.h"
#include "app/apps/index/NavigationButtons.h"
#include "app/apps/common/AppHelpers.h"
#include "app/apps/task/AppTask.h"
#include "app/apps/task/ScreenTasks.h"
#include "app/apps/task/TaskEvents.h"
#include "AppResources.h"
#include "ScopedEnv.h"
#include "StageTaps.h"
#include "app/control/DateTextInput.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/control/command/OpenAppCommand.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/mediator/ViewManager.h"
#include "app/theme/Theme.h"
#include "app/theme/apps/AppAchievementTheme.h"
#include "app/theme/resources/EmbeddedResources.h"
#include "app/theme/views/AppTheme.h"

namespace vindel::testing {

// ---- Tasks ------------------------------------------------------------------------------------------

TEST(HostOverServer, TaskListIsAskedUnderLockAndBusyAndTheAnswerLands) {
    ServerHost rig;
    // The time is frozen in t0 and handed to the tasks part before the app opens, so the check
    // before any answer can ask for the exact value. With a running clock the two readings would
    // differ by some milliseconds.
    const double t0 = epochMs();
    rig.host->tasks().nowMs = [t0] { return t0; };
    auto& app = rig.open<apps::task::AppTask>(5, "AppTask");
    EXPECT_DOUBLE_EQ(app.dataTimeNow(), t0) << "the device time before any answer";
    // Both are read before the loop gets a chance to take the answer. Once settled() has passed,
    // the overlay and the lock are gone and could no longer be seen.
    EXPECT_TRUE(rig.busy());
    EXPECT_FALSE(rig.frame->touchable());

    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(rig.requestsTo("task/listgroup").size(), 1u);
    auto tasks = itemsOf<taskvo::TaskVO>(app.dataProvider());
    ASSERT_FALSE(tasks.empty());
    // The margin is 60000 ms, one minute, because the server's time and the test's own are read at
    // different moments.
    EXPECT_NEAR(app.dataTimeNow(), epochMs(), 60000) << "the server's time replaces the device time";
    int unviewed = 0;
    // The bool adds 1 for a task that is unseen and still ends after the app's present time, else
    // 0. An unseen task whose end has passed does not count. The model's counter has to follow the
    // same rule.
    for (const auto& t : tasks) unviewed += !t->Viewed && t->EndDate > app.dataTimeNow();
    // With no open unseen task in the list, the comparison below could pass as 0 against 0 and
    // prove nothing.
    EXPECT_GT(unviewed, 0);
    EXPECT_EQ(rig.model->unviewedTasks, unviewed);
    EXPECT_TRUE(rig.raised.empty());
}

// The process's time zone for one test (the C library reads TZ only on tzset).
class ZoneScope {
public:
    // The member is built before the constructor's body runs, so TZ already holds the new zone
    // when tzset rereads it.
    explicit ZoneScope(const char* zone) : tz_(std::make_unique<ScopedEnv>("TZ", zone)) { tzset(); }
    // The variable is put back by hand because members are destroyed after the destructor's body.
    // Without the reset, tzset would read the test's zone once more and the tests that follow
    // would run in it.
    ~ZoneScope() {
        tz_.reset();
        tzset();
    }

private:
    // Held by pointer so that the destructor can end it early, ahead of its own tzset call.
    std::unique_ptr<ScopedEnv> tz_;
};

// The zone is three hours behind UTC, so from 21:00 on the UTC day is already the next one. A
// range built from UTC days would end on the 16th. Both the date fields and the request must keep
// the local day, the 15th.
TEST(HostOverServer, InBrazilAfter21hTheTaskRangeEndsTodayNotTomorrow) {
    // This comes first because localTimeMs below depends on the zone. Being the first local, it is
    // also destroyed last, after the rig.
    ZoneScope zone("America/Sao_Paulo");
    const double evening = apps::common::localTimeMs(2026, 3, 15, 21, 30, 0);  // 00:30 of the 16th in UTC
    ServerHost rig;
    rig.host->tasks().nowMs = [evening] { return evening; };
    auto& app = rig.open<apps::task::AppTask>(5, "AppTask");
    ASSERT_TRUE(rig.settled());
    // The range opens thirty days before the evening: fifteen days back to the end of February,
    // then fifteen more from its 28th to its 13th.
    EXPECT_EQ(app.screen()->inputInitialDate()->text(), "13/02/2026");
    EXPECT_EQ(app.screen()->inputFinalDate()->text(), "15/03/2026");
    std::vector<json> asked;
    // The dates travel in the query, so the log entries are read directly here. requestsTo is what
    // the other tests use to count requests or parse their bodies.
    for (const auto& entry : rig.log())
        if (entry.value("path", "").ends_with("task/listgroup")) asked.push_back(entry["query"]);
    ASSERT_EQ(asked.size(), 1u);
    // The query carries the times as text, hence stod. A missing key becomes "0", which fails the
    // comparisons below with a readable number instead of throwing.
    auto sent = [&](const char* key) { return std::stod(asked[0].value(key, "0")); };
    // The first day starts at 00:01:00, not at midnight, and the last one ends at 23:59:59, both
    // in local time.
    EXPECT_DOUBLE_EQ(sent("StartDate"), apps::common::localTimeMs(2026, 2, 13, 0, 1, 0));
    EXPECT_DOUBLE_EQ(sent("DeliveryDate"), apps::common::localTimeMs(2026, 3, 15, 23, 59, 59));
    EXPECT_FALSE(itemsOf<taskvo::TaskVO>(app.dataProvider()).empty());
}

// A module of grade 2 has to end in app 14, by way of one open64 request whose answer fills the
// evaluation record. In the launch cases further down, grade 3 goes with app 17 instead.
TEST(HostOverServer, LowGradeTaskOpensTheViewerAppWithItsEvaluationRecord) {
    ServerHost rig;
    auto& app = rig.open<apps::task::AppTask>(5, "AppTask");
    ASSERT_TRUE(rig.settled());
    auto module = std::make_shared<taskvo::GroupedTaskVO>();
    module->LevelModule = 2;
    module->Code = "MAT_M13111";
    module->Base64 = "eyJtb2R1bGUiOiJNQVRfTTEzMTExIn0=";
    rig.loop.atBoundary([&] {
        // std::any keeps the exact type it was given, here a shared_ptr to GroupedTaskVO. A
        // receiver has to cast to that same type, so a pointer to a base class or a plain object
        // would not do.
        app.dispatchEventWith(apps::task::TaskEvents::TASK_VISUALIZED_EVENT, true, std::any(module));
    });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.opened.empty(); }));
    // The whole list is compared, so a second opening of the same app would fail here too.
    EXPECT_EQ(rig.opened, (std::vector<int>{14}));
    EXPECT_EQ(rig.requestsTo("evaluation/open64").size(), 1u);
    EXPECT_EQ(rig.model->navigationModuleCode, "MAT_M13111");
    auto prepared = rig.model->currentViewerEvalVO;
    // A fatal check, because the record is dereferenced on the next line.
    ASSERT_TRUE(prepared);
    const auto& vo = *prepared;
    EXPECT_EQ(vo.ContentTypeId, 29);
    EXPECT_GT(vo.EvaluationId, 0);
    EXPECT_EQ(vo.EvaluationTypeId, 3);
    EXPECT_EQ(vo.indicationType, 32);
    EXPECT_EQ(vo.UserIndicationNodeId, 7001);
    EXPECT_EQ(vo.LevelIdentifier, std::string());
    EXPECT_EQ(vo.ModuleIdentifier, std::string());
    // The overlay may outlast the opening of the viewer, so its end is waited for, up to 2000 ms,
    // and not expected at once.
    EXPECT_TRUE(rig.runUntil([&] { return !rig.busy(); }, 2000));
}

TEST(HostOverServer, TaskListFaultRaisesAServerErrorWhoseAlertClosesTheApp) {
    ServerHost rig;
    // Set before the app opens, because opening the app is what sends the list request.
    rig.server.setFault(json{{"route", "/api/User/v1/task/listgroup"}, {"kind", "status"}, {"status", 500}}.dump());
    rig.open<apps::task::AppTask>(5, "AppTask");
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }));
    EXPECT_NE(rig.raised[0].typeName.find("ServerError"), std::string::npos) << rig.raised[0].typeName;
    // The wait above ends as soon as an alert is recorded, so the overlay and the lock must
    // already be gone by then, not some time later.
    EXPECT_FALSE(rig.busy());
    EXPECT_TRUE(rig.frame->touchable()) << "unlocked before the alert";
    ASSERT_TRUE(rig.raised[0].callback);
    // Emptied after the opening, so the order compared at the end holds just the events of the
    // close.
    rig.bus.clear();
    rig.loop.atBoundary([&] { rig.raised[0].callback(); });  // the pupil closes the alert
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 3000));
    // The whole order matters: the menu is shown but locked while the view goes, and is unlocked
    // last. A menu unlocked any earlier would take taps during the removal.
    EXPECT_EQ(rig.bus, (std::vector<std::string>{MenuEvent::SHOW, MenuEvent::LOCK, AppEvent::BG_ACTIVATE,
                                                  AppEvent::REMOVEVIEW, MenuEvent::UNLOCK}));
}

// ---- Index ------------------------------------------------------------------------------------------

TEST(HostOverServer, IndexAnswerDropsLevelsWithoutItemsAndTheProductDrillDownAsksTheTree) {
    json index = Fixtures::read("index");
    // The level without items goes in at the second place, not at an end, so the test also sees
    // that dropping it keeps its neighbours in order.
    index["vindel"]["MAT"]["Levels"].insert(index["vindel"]["MAT"]["Levels"].begin() + 1,
                                            json{{"Level", 2}, {"LevelCode", "MAT_N2"}, {"LevelName", "2º ano"}});
    Fixtures fixtures({{"index", index}});
    // The server gets the changed index through its start arguments, so the fixtures have to be
    // complete before the host is built.
    ServerHost rig(fixtures.args());
    auto& app = rig.open<apps::index::AppIndexVindel>(11, "AppIndexVindel");
    ASSERT_TRUE(rig.settled());
    auto levels = itemsOf<idx::LevelIndexResponseVO>(app.dataProvider());
    std::vector<std::string> names;
    // A level without a name becomes an empty string, which shows up as a difference in the
    // comparison below instead of throwing.
    for (const auto& l : levels) names.push_back(l->LevelName.value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"1º ano", "3º ano", "5º ano"})) << "order kept, the bare level gone";
    EXPECT_GT(app.dataProviderAllModules()->length(), 0u);

    // With the bare level dropped, index 1 is "3º ano"; had it stayed, index 1 would be the
    // inserted "2º ano". That is why the request below must carry Level 3 and NodeCode MAT_N3.
    auto level = levels[1];
    // Cleared so that the count of one tree request covers this step alone and nothing sent while
    // the app opened.
    rig.server.clearLog();
    rig.loop.atBoundary([&] { app.dispatchEventWith(apps::index::AppIndexEvent::SELECT_LEVEL_EVENT, false, std::any(level)); });
    // The skills provider is null until the tree's answer has been taken in, so its presence marks
    // the end of the step.
    ASSERT_TRUE(rig.runUntil([&] { return app.dataProviderSkills() != nullptr; }));
    auto bodies = rig.requestsTo("navigation/tree");
    ASSERT_EQ(bodies.size(), 1u);
    auto body = json::parse(bodies[0]);
    // For a level, the tree is asked by level and code, with no start node (-1) and depths 3 to 4.
    // The skill step further down turns this round: the start node is the skill's id, while level
    // and depths are -1 and the code is empty.
    EXPECT_EQ(body.value("StartNode", 0), -1);
    EXPECT_EQ(body.value("Level", 0), 3);
    EXPECT_EQ(body.value("NodeCode", ""), "MAT_N3");
    EXPECT_EQ(body.value("MinDepth", 0), 3);
    EXPECT_EQ(body.value("MaxDepth", 0), 4);

    auto axes = itemsOf<idx::ClientIndexItemResponseVO>(app.dataProviderSkills());
    ASSERT_FALSE(axes.empty());
    EXPECT_FALSE(axes[0]->ItemName.value_or("").empty());
    // The getter may give null, so it is tested before empty(). The check is fatal because front()
    // on the next line needs a first child.
    ASSERT_TRUE(axes[0]->ChildrenGetter() && !axes[0]->ChildrenGetter()->empty());
    const auto& skill = *axes[0]->ChildrenGetter()->front();
    EXPECT_NE(skill.ItemName.value_or("").find(" - "), std::string::npos) << "name - description";
    EXPECT_GT(skill.ItemId, 0);
    auto crumbs = itemsOf<apps::index::IndexCrumb>(app.navProvider());
    // One crumb for the chosen level and one for the list being shown. The second is a general
    // label for now and takes the skill's own name once a skill is chosen.
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0]->label, "3º ano");
    EXPECT_EQ(crumbs[1]->label, rig.locale->getString("locale", "btn_navbar_skills"));

    // A skill row: its modules come from the tree under the skill's node.
    auto skillItem = axes[0]->ChildrenGetter()->front();
    // The skills can be in place before the frame is free again, so the next tap waits until the
    // lock has lifted.
    ASSERT_TRUE(rig.settled());
    rig.server.clearLog();
    rig.loop.atBoundary([&] { app.dispatchEventWith(apps::index::AppIndexEvent::SELECT_SKILL_EVENT, false, std::any(skillItem)); });
    ASSERT_TRUE(rig.runUntil([&] { return app.dataProviderModules() != nullptr; }));
    bodies = rig.requestsTo("navigation/tree");
    ASSERT_EQ(bodies.size(), 1u);
    body = json::parse(bodies[0]);
    EXPECT_EQ(body.value("StartNode", 0), skillItem->ItemId);
    EXPECT_EQ(body.value("Level", 0), -1);
    // The default is "x" so that a request without a NodeCode fails. With an empty default, a
    // missing field would look the same as the empty code expected here.
    EXPECT_EQ(body.value("NodeCode", "x"), "");
    EXPECT_EQ(body.value("MinDepth", 0), -1);
    EXPECT_EQ(body.value("MaxDepth", 0), -1);
    auto modules = itemsOf<idx::ClientIndexItemResponseVO>(app.dataProviderModules());
    ASSERT_FALSE(modules.empty());
    EXPECT_FALSE(modules[0]->ModuleNodeCode.value_or("").empty());
    // These are pointers, so the check asks for the very same provider and not for an equal copy.
    EXPECT_EQ(app.tempDataProviderModules, app.dataProviderModules());
    crumbs = itemsOf<apps::index::IndexCrumb>(app.navProvider());
    ASSERT_EQ(crumbs.size(), 3u);
    // The crumb shows the part of the name before " - ": "A - B" gives "A". For a name without the
    // separator, find gives npos and substr keeps the whole text.
    EXPECT_EQ(crumbs[1]->label, skillItem->ItemName.value_or("").substr(0, skillItem->ItemName.value_or("").find(" - ")));
    EXPECT_TRUE(rig.raised.empty());
}

TEST(HostOverServer, ASearchThatFailsUnlocksAndRaisesIndexToScreenModules) {
    ServerHost rig;
    auto& app = rig.open<apps::index::AppIndexVindel>(11, "AppIndexVindel");
    ASSERT_TRUE(rig.settled());
    // The listener throws in the middle of the search step, standing in for a screen that cannot
    // be shown. The failure has to come out as an IndexError alert and not escape through the
    // loop.
    auto broken = app.on(apps::index::AppIndexEvent::NAVIGATE_TO_SEARCH_MODULE,
                         [](platform::events::Event&) { throw std::runtime_error("tela de busca ausente"); });
    rig.loop.atBoundary([&] { app.dispatchEventWith(apps::index::AppIndexEvent::SEARCH_MODULE_EVENT); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }));
    EXPECT_NE(rig.raised[0].typeName.find("IndexError"), std::string::npos) << rig.raised[0].typeName;
    EXPECT_EQ(rig.raised[0].id, "IndexToScreenModules");
    // A lock taken for the search has to be given back on the failing path as well, or the pupil
    // would be left with a frame that takes no taps.
    EXPECT_TRUE(rig.frame->touchable());
}

// The bar's items are untyped: one of another kind at its end fails the level's step as the index
// tells it, and the frame takes input again.
TEST(HostOverServer, AForeignItemAtTheEndOfTheIndexBarFailsTheLevelStepWithIndexAxisNotFound) {
    ServerHost rig;
    auto& app = rig.open<apps::index::AppIndexSchool>(10, "AppIndexSchool");
    ASSERT_TRUE(rig.settled());
    auto levels = itemsOf<idx::LevelIndexResponseVO>(app.dataProvider());
    ASSERT_FALSE(levels.empty());
    // The provider accepts any value, so a std::string can sit where the other entries are
    // IndexCrumb. It is added after the app has settled, so the opening itself runs with a proper
    // bar and just the level's step meets the odd item.
    app.navProvider()->addItem(std::string("não é um passo"));
    rig.loop.atBoundary([&] { app.dispatchEventWith(apps::index::AppIndexEvent::SELECT_LEVEL_EVENT, false, std::any(levels[0])); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }));
    // Exactly one alert is wanted: the failure must not be reported a second time by another
    // handler on its way up.
    ASSERT_EQ(rig.raised.size(), 1u);
    EXPECT_NE(rig.raised[0].typeName.find("IndexError"), std::string::npos) << rig.raised[0].typeName;
    EXPECT_EQ(rig.raised[0].id, "IndexAxisNotFound");
    // The text carries the name of the step that failed, which tells this alert apart from others
    // that might share the id.
    EXPECT_NE(rig.raised[0].message.find("navigateToScreenAxisSkills"), std::string::npos) << rig.raised[0].message;
    EXPECT_TRUE(rig.settled());
}

// ---- Practices --------------------------------------------------------------------------------------

// A request that fails on its way out (before any answer) and an opening that fails both end in the
// "AchievementData" alert after the busy overlay; closing the alert closes the app.
TEST(HostOverServer, PracticesThatCannotBeAskedOrOpenedRaiseAchievementDataWhoseAlertClosesTheApp) {
    for (const bool opening : {false, true}) {
        SCOPED_TRACE(opening ? "opening" : "asking");
        // Each pass gets a host of its own, so the throwing handler and the alerts of the first
        // pass do not reach the second.
        ServerHost rig;
        const std::string& failing = opening ? control::event::evaluation::Open64EvaluationEvent::ID
                                             : control::event::navigation::GetPracticesEvent::ID;
        // Mapped before the app opens, because in the "asking" pass the request fails during the
        // opening itself. In the "opening" pass the practices load normally and the throw waits
        // for the tap.
        rig.ioc.mapHandler(&rig, failing, [](platform::events::Event&) { throw std::runtime_error("serviço indisponível"); });
        auto& app = rig.open<apps::academy::AppAcademy>(16, "AppAcademy", false, opening);  // a failed ask is not busy for long
        if (opening) {
            ASSERT_TRUE(rig.settled());
            // No alert may be there before the tap, otherwise the one found below could come from
            // the loading of the list.
            ASSERT_TRUE(rig.raised.empty());
            auto practice = std::make_shared<business::service::vo::apps::academy::PracticeVO>();
            practice->idEvaluationType = business::service::vo::apps::academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS;
            practice->Base64 = "UHJhdGljYQ==";
            rig.loop.atBoundary([&] { app.dispatchEventWith(apps::academy::AcademyEvents::OPEN_PRACTICE_EVENT, false, std::any(practice)); });
        }
        // The request the failed opening made may still be answered on its own; the practices'
        // alert is the one this test is about.
        bool busyAtRaise = true;
        // Looked up afresh on each poll by the error's type, so a different alert that arrives
        // first is passed over.
        const Raised* alert = nullptr;
        ASSERT_TRUE(rig.runUntil([&] {
            for (const auto& r : rig.raised)
                if (r.typeName.find("AchievementError") != std::string::npos) alert = &r;
            // Read in the same poll that finds the alert. A later reading could miss an overlay
            // that was still up when the alert came and ended just afterwards.
            if (alert) busyAtRaise = rig.busy();
            return alert != nullptr;
        })) << (rig.raised.empty() ? "nothing raised" : rig.raised[0].typeName + ": " + rig.raised[0].message);
        EXPECT_EQ(alert->id, "AchievementData");
        EXPECT_FALSE(busyAtRaise);
        ASSERT_TRUE(alert->callback);
        // The callback is copied out before the loop runs again. More alerts may be recorded then,
        // and a list that grows can move its elements, which would leave the pointer dangling.
        const auto close = alert->callback;
        rig.loop.atBoundary([&] { close(); });  // the pupil closes the alert
        ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 3000));
    }
}

// ---- Launches that cannot happen -------------------------------------------------------------------

// A task or practice whose outside app the catalogue lacks, or whose evaluation the server answers
// with nothing: no app is opened and the pupil is told the content could not be opened, after the
// busy overlay, in an alert that leaves the app open; no launch data waits for the next launch.
struct LaunchCase {
    const char* name;
    int missing;          // the app taken out of the catalogue; 0 none
    bool task;            // a task's module, else a practice
    int grade;            // the task's module grade, or the practice's evaluation type
    bool nullAnswer;      // the opening request is answered with nothing
};

TEST(HostOverServer, ALaunchThatCannotHappenIsToldAndTheAppStaysOpen) {
    namespace academy = business::service::vo::apps::academy;
    // Three obstacles, each tried with a task and with a practice: app 17 gone, app 14 gone, and
    // an empty answer. Each row has just one thing wrong, so the rows with an empty answer take
    // nothing out of the catalogue. They use the same grade or type as the viewer rows, whose
    // launch asks for an evaluation.
    const LaunchCase cases[] = {
        {"TaskWithoutThePracticeApp", 17, true, 3, false},
        {"TaskWithoutTheViewer", 14, true, 2, false},
        {"TaskWhoseOpeningIsAnsweredWithNothing", 0, true, 2, true},
        {"PracticeWithoutThePracticeApp", 17, false, academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS, false},
        {"PracticeWithoutTheViewer", 14, false, academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS, false},
        {"PracticeWhoseOpeningIsAnsweredWithNothing", 0, false, academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerHost rig;
        // The server's answer reaches the host as an answer without a value.
        if (c.nullAnswer)
            rig.ioc.mapHandler(&rig, control::event::evaluation::Open64EvaluationEvent::ID, [](platform::events::Event& e) {
                // The reference form of dynamic_cast throws if another kind of event arrives under
                // this id, so a mismatch cannot pass silently.
                auto& request = dynamic_cast<control::event::evaluation::Open64EvaluationEvent&>(e);
                // The capture copies the old callback before the assignment replaces it, so heard
                // is the host's own and the new lambda does not call itself. The real answer is
                // dropped and one without a value is passed on instead. The request still goes to
                // the server, which the open64 count below relies on.
                request.responder->result = [heard = request.responder->result](const business::service::ServiceResult&) {
                    heard(business::service::ServiceResult(business::service::ServiceAnswer()));
                };
            });
        // Taken out before the app opens, so at no point does the host see a catalogue that still
        // has it.
        if (c.missing) rig.model->apps->erase(c.missing);
        platform::display::DisplayObject* app = nullptr;
        // Each branch stores a shared_ptr of its own type here, and std::any keeps that type, so
        // one dispatch below serves tasks and practices alike.
        std::any tapped;
        std::string type;
        if (c.task) {
            app = &rig.open<apps::task::AppTask>(5, "AppTask");
            auto module = std::make_shared<taskvo::GroupedTaskVO>();
            module->LevelModule = c.grade;
            module->Code = "MAT_M13111";
            module->Base64 = "eyJtb2R1bGUiOiJNQVRfTTEzMTExIn0=";
            tapped = module;
            type = apps::task::TaskEvents::TASK_VISUALIZED_EVENT;
        } else {
            app = &rig.open<apps::academy::AppAcademy>(16, "AppAcademy");
            auto practice = std::make_shared<academy::PracticeVO>();
            practice->idEvaluationType = c.grade;
            practice->Base64 = "eyJwcmF0aWNhIjo2M30=";  // the fixture's practice 63
            tapped = practice;
            type = apps::academy::AcademyEvents::OPEN_PRACTICE_EVENT;
        }
        ASSERT_TRUE(rig.settled());
        // From here on the log and the alerts belong to the launch: the list has been loaded and
        // its requests are forgotten.
        rig.server.clearLog();
        rig.loop.atBoundary([&] { app->dispatchEventWith(type, true, tapped); });
        // Starts as true, so the check further down passes only if the overlay was really seen to
        // be gone when the alert came.
        bool busyAtRaise = true;
        ASSERT_TRUE(rig.runUntil([&] {
            if (!rig.raised.empty()) busyAtRaise = rig.busy();
            return !rig.raised.empty();
        }, 5000)) << "the pupil was told nothing";
        ASSERT_TRUE(rig.settled()) << "the app takes the next tap";
        // The settling above also gives a second alert time to turn up. The message may read
        // raised[1], because it is built only when the count is not 1, and after the wait that
        // means at least two.
        ASSERT_EQ(rig.raised.size(), 1u) << rig.raised[1].typeName << ": " << rig.raised[1].message;
        EXPECT_EQ(rig.raised[0].id, "OpenContent") << rig.raised[0].message;
        EXPECT_FALSE(busyAtRaise) << "the alert came under the busy overlay";
        EXPECT_FALSE(rig.raised[0].callback) << "its alert leaves the pupil in the app";
        EXPECT_TRUE(rig.opened.empty());
        if (c.nullAnswer) EXPECT_EQ(rig.requestsTo("evaluation/open64").size(), 1u) << "the server was asked";
        EXPECT_EQ(rig.model->vindelQuilloType, 0);
        EXPECT_FALSE(rig.model->quilloData.has_value());
        EXPECT_FALSE(rig.model->isVindelQuilloPractice);
        EXPECT_FALSE(rig.model->currentViewerEvalVO);
        EXPECT_TRUE(rig.frame && rig.frame->active);
    }
}

// ---- Achievements -----------------------------------------------------------------------------------

TEST(HostOverServer, AchievementsTakeThePupilsLevelAndCloseThroughTheHandshake) {
    ServerHost rig;
    auto& app = rig.open<apps::achievement::AppAchievement>(4, "AppAchievement", true);
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(app.levelCode, "MAT_N5") << "the discipline's level of the pupil's grade";
    // at(0) throws if no list was asked for, which fails the test cleanly where plain indexing
    // would read past the end.
    auto body = json::parse(rig.requestsTo("achievement/list").at(0));
    // Both levels of the discipline are asked for, although the screen then settles on one of
    // them, MAT_N5.
    EXPECT_EQ(body["LevelsCodes"], json({"MAT_N3", "MAT_N5"}));

    rig.bus.clear();
    bool closeReady = false;
    app.addEventListener(apps::achievement::AppAchievementsEvent::CLOSE_READY_EVENT,
                         [&](platform::events::Event&) { closeReady = true; });
    rig.pressClose();
    // Pressing the button only asks the app to get ready; the host goes on once the app sends
    // CLOSE_READY_EVENT. A close that skipped this wait would already have put MenuEvent::SHOW on
    // the bus.
    EXPECT_TRUE(rig.bus.empty()) << "nothing moves before the app is ready";
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 4000));
    EXPECT_TRUE(closeReady);
    // Comparing the whole list, and not just looking for some events, is what catches an extra
    // one.
    EXPECT_EQ(rig.bus, (std::vector<std::string>{MenuEvent::SHOW, MenuEvent::LOCK, AppEvent::BG_ACTIVATE,
                                                  AppEvent::REMOVEVIEW, MenuEvent::UNLOCK}))
        << "no EVAL_CLOSED outside a question session";
}

TEST(HostOverServer, AnAchievementsAnswerWithoutLevelsStillOpensThePendingPopupAndUnlocks) {
    // The menu opened the app for one bird's popup; the discipline has no achievement levels.
    ServerHost rig({"--fault", json({{"route", "/api/User/v1/achievement/list"}, {"kind", "status"}, {"status", 200},
                                     {"contentType", "application/json"}, {"body", R"({"AchievementsLevels":[]})"}})
                                   .dump()});
    auto bird = std::make_shared<business::service::vo::apps::achievements::AchievementVO>();
    bird->ObjectCode = "MAT_M13111";
    // The bird and the flag are both set before the app opens, because the pending popup is looked
    // at when the list's answer arrives. The flag has to be down again afterwards, or the next
    // opening would show the same bird once more.
    rig.model->selectedAchievement = bird;
    rig.model->showAchievementPopup = true;
    int infos = 0;
    rig.ioc.mapHandler(&rig, control::event::AchievementInfoEvent::ID, [&](platform::events::Event&) { ++infos; });

    auto& app = rig.open<apps::achievement::AppAchievement>(4, "AppAchievement", true);
    ASSERT_TRUE(rig.settled()) << "the frame stayed locked for a popup no list would open";
    // The popup has a request of its own, to achievement/module, so it can come after the frame
    // has settled and needs a separate wait.
    ASSERT_TRUE(rig.runUntil([&] { return infos == 1; }, 3000)) << "the bird's popup";
    EXPECT_EQ(rig.requestsTo("achievement/module").size(), 1u);
    EXPECT_FALSE(rig.model->showAchievementPopup);
    // The provider must be there and empty. The pointer is tested first because its length is read
    // on the next line.
    ASSERT_TRUE(app.dataProvider());
    EXPECT_EQ(app.dataProvider()->length(), 0u);
    EXPECT_TRUE(rig.settled());
    EXPECT_TRUE(rig.raised.empty());
}

TEST(HostOverServer, ABirdsPopupAskedForWhenTheListFailsIsNotOpenedByTheNextList) {
    ServerHost rig;
    rig.server.setFault(json{{"route", "/api/User/v1/achievement/list"}, {"kind", "status"}, {"status", 500}}.dump());
    auto bird = std::make_shared<business::service::vo::apps::achievements::AchievementVO>();
    bird->ObjectCode = "MAT_M13111";
    rig.model->selectedAchievement = bird;
    rig.model->showAchievementPopup = true;
    rig.open<apps::achievement::AppAchievement>(4, "AppAchievement", true);
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }));
    EXPECT_NE(rig.raised[0].typeName.find("ServerError"), std::string::npos) << rig.raised[0].typeName;
    // The flag lives in the model and so outlasts this app. The failing path has to take it down
    // just as the answered one does.
    EXPECT_FALSE(rig.model->showAchievementPopup) << "a later opening from the apps bar would show a stale bird";
}

TEST(HostOverServer, AJumpToAModuleTheServerRefusesKeepsTheFrameAndShowsTheAlert) {
    // The server refuses with a code of its own here, and that code, Navigation5, comes back as
    // the alert's id. Unlike the status 500 faults above, the alert has no callback, so closing it
    // leaves the app open.
    ServerHost rig({"--fault", json({{"route", "/api/Navigation/v1/navigation/ParentNodesByNode"}, {"kind", "coded"},
                                     {"code", "Navigation5"}, {"message", "Módulo não encontrado"}})
                                   .dump()});
    rig.open<apps::achievement::AppAchievement>(4, "AppAchievement", true);
    ASSERT_TRUE(rig.settled());
    // Emptied after the opening, so the check for an empty bus at the end speaks of the jump
    // alone.
    rig.bus.clear();
    auto bird = std::make_shared<business::service::vo::apps::achievements::AchievementVO>();
    bird->ObjectCode = "MAT_M13111";
    // Sent on the container's dispatcher and not on the app, so the request reaches the host as a
    // bus event would.
    rig.loop.atBoundary([&] { rig.ioc.dispatcher().dispatchEvent(AppEvent(AppEvent::SHOW_MODULE, false, std::any(bird))); });
    ASSERT_TRUE(rig.runUntil([&] { return !rig.raised.empty(); }, 5000)) << "the refusal was never shown";
    ASSERT_TRUE(rig.settled()) << "the overlay and the lock stayed";
    ASSERT_EQ(rig.raised.size(), 1u);
    EXPECT_EQ(rig.raised[0].id, "Navigation5");
    EXPECT_FALSE(rig.raised[0].callback) << "its alert leaves the pupil in the app";
    EXPECT_TRUE(rig.frame && rig.frame->active);
    EXPECT_TRUE(rig.bus.empty()) << "no menu move for a module never reached";
    // One request means the refused jump was not tried again behind the alert.
    EXPECT_EQ(rig.requestsTo("navigation/ParentNodesByNode").size(), 1u);
}

// The host with the frame and achievements skins on its stage, and the view layer's part of
// "add_view": the handed-over frame goes on the stage and is announced to the container.
struct SkinnedHost : ServerHost {
    // Declared ahead of the two skins that point to it: members are destroyed in reverse order, so
    // the theme outlives both. The stage it needs comes from the base class, which is built first.
    theme::Theme skins{*stage};
    theme::views::AppTheme frameSkin;
    theme::apps::AppAchievementTheme achievementSkin;

    SkinnedHost() {
        // The order matters: assets and locale are in place before initialize, and each skin has
        // its theme and, for achievements, its assets folder before postConstruct runs.
        skins.assets = &apptest::sharedAssets();
        skins.locale = &apptest::sharedLocale();
        skins.initialize();
        frameSkin.theme = achievementSkin.theme = &skins;
        achievementSkin.assetsDir = theme::resources::EmbeddedResources::assetsDir(apptest::appDir());
        frameSkin.postConstruct();
        achievementSkin.postConstruct();
        ioc.mapCommand<control::command::OpenAppCommand>(control::event::OpenAppEvent::OPEN_APP_EVENT);
        ioc.mapHandler(this, AppEvent::ADDVIEW, [this](platform::events::Event& e) {
            auto handoff = std::any_cast<mediator::ViewHandoff>(e.data);
            // The type is checked through get(), which leaves ownership in the hand-off. release()
            // follows only after the check, so a view of another type is still owned by someone
            // and does not leak.
            auto* made = dynamic_cast<view::App*>(handoff->get());
            ASSERT_NE(made, nullptr);
            frame = &stage->addChild(std::unique_ptr<view::App>(static_cast<view::App*>(handoff->release())));
            ioc.viewAdded(*frame);
        });
    }
    // A destructor's body runs before the members are destroyed. Left to the base class, the views
    // would still be on the stage after the skins had gone.
    ~SkinnedHost() { stage->removeChildren(platform::display::Dispose::Yes); }  // before the skins go
};

TEST(HostOverServer, AchievementsOpenedFromTheAppsBarCloseWithATapOnTheirHeadersCloseButton) {
    SkinnedHost rig;
    // The entry is written over whatever the catalogue holds under id 4, so its kind and its
    // full-screen flag are known to the test.
    auto app = std::make_shared<view::apps::InternalApp>();
    app->id = 4;
    app->kind = "AppAchievement";
    app->title = "Conquistas";
    app->fullscreen = true;
    (*rig.model->apps)[4] = std::shared_ptr<view::apps::AbstractApp>(app);
    rig.loop.atBoundary([&] {
        control::event::OpenAppEvent open((*rig.model->apps)[4], {900, 40});
        rig.ioc.dispatcher().dispatchEvent(open);
    });
    // The frame has to be there as soon as the command has run; only its activation takes time and
    // is waited for below.
    ASSERT_NE(rig.frame, nullptr);
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame && rig.frame->active; }, 3000));
    ASSERT_TRUE(rig.settled());

    auto* header = rig.frame->interaction();
    EXPECT_TRUE(header->hasStyleName(view::App::INTERACTION_PANEL_NAME_APPACHIEVEMENT));
    EXPECT_DOUBLE_EQ(header->headerHeight, 55);
    ASSERT_NE(header->iconDisplay, nullptr);
    auto* close = header->btnClose;
    EXPECT_DOUBLE_EQ(close->actualWidth(), 55);
    EXPECT_DOUBLE_EQ(close->actualHeight(), 55);
    EXPECT_DOUBLE_EQ(rig.frame->appControl()->paddingTop(), 55) << "the full-frame app starts under the header";

    const auto at = apptest::centreOf(*close);
    // The button is 55 wide and sits against the right edge of a stage 1024 wide, so its centre is
    // at 1024 - 55 / 2 = 996.5 across and 27.5 down.
    EXPECT_NEAR(at.x, 1024 - 27.5, 1e-9);
    EXPECT_NEAR(at.y, 27.5, 1e-9);
    // The topmost object at the point may be the button or something inside it, such as its icon.
    // Anything else would mean that another view lies on top and takes the tap.
    EXPECT_TRUE(close->isAncestorOf(rig.stage->hitTest(at)) || rig.stage->hitTest(at) == close);
    // The tap goes in at a point of the stage and not straight to the button, so whatever covers
    // the button would be noticed.
    rig.loop.atBoundary([&] { apptest::tapAt(*rig.stage, at); });
    ASSERT_TRUE(rig.runUntil([&] { return rig.frame == nullptr; }, 4000));
    // Just the last event is compared, because the bus was not emptied after the opening and may
    // still hold earlier ones.
    EXPECT_EQ(rig.bus.back(), MenuEvent::UNLOCK);
    EXPECT_TRUE(rig.raised.empty());
}

}  // namespace vindel::testing
