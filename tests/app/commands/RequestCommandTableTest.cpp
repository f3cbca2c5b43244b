// One row per request event type of the command table: the event goes on the bus, its command
// sends the operation through the real HTTP stack, and the caller's responder gets the answer.

#include <functional>
#include <set>
#include <memory>

#include <gtest/gtest.h>

#include "CommandHarness.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/index/IndexRecords.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/control/command/AchievementCommand.h"
#include "app/control/command/AchievementInfoHost.h"
#include "app/control/command/EvaluationCommand.h"
#include "app/control/command/RequestCommands.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/IndexEvent.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/control/event/apps/CountNotificationEvent.h"
#include "app/control/event/apps/CountTaskEvent.h"
#include "app/control/event/apps/GetAchievementDetailsEvent.h"
#include "app/control/event/apps/GetNotificationEvent.h"
#include "app/control/event/apps/GetTaskEvent.h"
#include "app/control/event/apps/ViewNotificationEvent.h"
#include "app/control/event/apps/ViewTaskEvent.h"
#include "app/control/event/bi/GetModuleProficiency.h"
#include "app/control/event/bi/GetStudentWeeklyRankingEvent.h"
#include "app/control/event/bi/GetStudentWeeklyScoreEvent.h"
#include "app/control/event/evaluation/AnswerEvaluationEvent.h"
#include "app/control/event/evaluation/CloseEvaluationEvent.h"
#include "app/control/event/evaluation/FindEvaluationEvent.h"
#include "app/control/event/evaluation/NextEvaluationEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/evaluation/Open64EvaluationEvent.h"
#include "app/control/event/evaluation/OpenEvaluationEvent.h"
#include "app/control/event/follow/GetFollowQuestionEvent.h"
#include "app/control/event/follow/ListClassesEvent.h"
#include "app/control/event/follow/VisualizeStudentTrackEvent.h"
#include "app/control/event/navigation/GetContentProtectedURLEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/control/event/performance/FindPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetListDetailsEvent.h"
#include "app/control/event/performance/GetListEvent.h"
#include "app/control/event/performance/GetListStrengthsEvent.h"
#include "app/control/event/performance/GetListWeaknessesEvent.h"
#include "app/control/event/performance/GetPerformanceQuestionEvent.h"
#include "app/control/event/performance/GetTeachersListEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"

namespace vindel::testing {
namespace {

namespace ev = control::event;
using EventPtr = std::unique_ptr<platform::events::Event>;

// One table entry, copied into a test parameter. The event is held as a factory rather than an
// instance, because events are move-only behind unique_ptr while gtest needs parameters it can
// copy.
struct Row {
    // Becomes the suffix of the gtest test name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    std::function<EventPtr()> make;
    // Compared as a whole with the last logged path, not as a prefix. An empty string skips the
    // path check, and the row then proves only that an answer came back.
    const char* path;  // the request the command sends
    // Left empty, any fault fails the row. When set, a fault whose detail begins with this code
    // passes, and so does a plain result.
    const char* serverCode = "";  // a coded server answer that also proves the round trip
};

// Builds a row's factory from the event type and its constructor arguments. The arguments are
// taken by value, which is why rows pass std::string("MAT") and not a bare literal where a string
// is meant.
template <class E, class... A>
std::function<EventPtr()> make(A... args) {
    // The copies captured here live as long as the factory, and each call builds a new event from
    // them. Capturing by reference would dangle, since args end when make() returns.
    return [=] { return EventPtr(std::make_unique<E>(args...)); };
}

// Filled during static initialisation, when the arguments given to make() are evaluated. The
// ancestry row uses its own lambda, so TYPE_BY_CODE is read when that row runs and does not depend
// on the initialisation order between source files.
const std::vector<Row> kRows = {
    {"disciplines", make<ev::navigation::GetDisciplinesEvent>(false), "/api/Navigation/v1/navigation/tree"},
    {"ancestry_by_code",
     [] { return EventPtr(std::make_unique<ev::navigation::GetModuleAncestryEvent>(
              ev::navigation::GetModuleAncestryEvent::TYPE_BY_CODE, std::string("MAT_M11111"))); },
     "/api/Navigation/v1/navigation/ParentNodesByNode"},
    {"index_subtree", make<ev::navigation::GetIndexNavigationEvent>(0, 3, std::string("MAT_N3"), 2, 4),
     "/api/Navigation/v1/navigation/tree"},
    {"protected_url", make<ev::navigation::GetContentProtectedURLEvent>(std::string("MAT_C111111")),
     "/api/Navigation/v1/media/ProtectedURL"},
    {"offline_navigation", make<ev::navigation::OfflineCacheNavigationEvent>(),
     "/api/Navigation/v1/Offline/OfflineCache"},
    {"indications", make<ev::navigation::GetIndicationsEvent>(std::string("MAT")), "/api/Navigation/v1/indication/list"},
    {"practices", make<ev::navigation::GetPracticesEvent>(), "/api/Navigation/v1/practice/list64"},
    {"find_evaluation", make<ev::evaluation::FindEvaluationEvent>(0, 1, std::string("MAT_N3"), std::string("MAT_M13111"), 77),
     "/api/Evaluation/v1/evaluation/find"},
    {"open64", make<ev::evaluation::Open64EvaluationEvent>(std::string("eyJtb2R1bGUiOiJNQVRfTTEzMTExIn0=")), "/api/Evaluation/v1/evaluation/open64"},
    {"next", make<ev::evaluation::NextEvaluationEvent>(1), "/api/Evaluation/v1/evaluation/next", "Evaluation3"},
    {"answer", make<ev::evaluation::AnswerEvaluationEvent>(3, std::string("A"), 1),
     "/api/Evaluation/v1/evaluation/answer", "Evaluation3"},
    {"close", make<ev::evaluation::CloseEvaluationEvent>(1), "/api/Evaluation/v1/evaluation/close", "Evaluation3"},
    {"offline_evaluation", make<ev::evaluation::OfflineCacheEvaluationEvent>(),
     "/api/Evaluation/v1/Offline/OfflineCache"},
    {"module_achievement", make<ev::user::GetModuleAchievementEvent>(std::string("MAT_M13111")),
     "/api/User/v1/achievement/module"},
    {"achievements", make<ev::GetAchievementsEvent>(std::vector<std::string>{"MAT_N3"}),
     "/api/User/v1/achievement/list"},
    {"achievement_details", make<ev::apps::GetAchievementDetailsEvent>(301), "/api/User/v1/achievement/"},
    {"notifications", make<ev::apps::GetNotificationEvent>(), "/api/User/v1/notification/list"},
    {"notification_viewed", make<ev::apps::ViewNotificationEvent>(1, std::string("M1")),
     "/api/User/v1/notification/viewed"},
    {"notification_count", make<ev::apps::CountNotificationEvent>(), "/api/User/v1/notification/count"},
    {"tasks", make<ev::apps::GetTaskEvent>(1, 0.0, 0.0), "/api/User/v1/task/listgroup"},
    {"task_viewed", make<ev::apps::ViewTaskEvent>(1, std::string("M1")), "/api/User/v1/task/viewed"},
    {"task_count", make<ev::apps::CountTaskEvent>(), "/api/User/v1/task/count"},
    {"index_product", make<ev::IndexEvent>(std::string("MAT"), 1), "/api/Navigation/v1/index/listIndexVindelClient"},
    {"index_school", make<ev::IndexEvent>(std::string("MAT"), 2), "/api/Navigation/v1/index/listIndexClient"},
    {"check_index", make<ev::CheckIndexEvent>(std::string("MAT")), "/api/Navigation/v1/index/CheckIndexClient"},
    {"list_classes", make<ev::follow::ListClassesEvent>(5, 30), "/api/Report/v1/monitoring/list"},
    {"student_track", make<ev::follow::VisualizeStudentTrackEvent>(7, 8, 30), "/api/Report/v1/monitoring/"},
    {"follow_question", make<ev::follow::GetFollowQuestionEvent>(5001, 300, 200), ""},
    {"performance_list", make<ev::performance::GetListEvent>(123, 77, 3), "/api/Report/v1/report/performance_v2"},
    {"performance_strengths", make<ev::performance::GetListStrengthsEvent>(123, 77, 3), "/api/Report/v1/report/strongpoints"},
    {"performance_weaknesses", make<ev::performance::GetListWeaknessesEvent>(123, 77, 3), "/api/Report/v1/report/weakpoints"},
    {"performance_details", make<ev::performance::GetListDetailsEvent>(123, 77, 3), ""},
    {"teachers", make<ev::performance::GetTeachersListEvent>(123, 77, 3, false, 1), ""},
    {"performance_question", make<ev::performance::GetPerformanceQuestionEvent>(5001, 300, 200), ""},
    {"offline_report", make<ev::performance::OfflineCacheReportEvent>(), "/api/Report/v1/Offline/OfflineCache"},
    {"report_question", make<ev::performance::FindPerformanceQuestionEvent>(5001), "/api/Evaluation/v1/question/find"},
    {"module_review", make<ev::ModuleReviewEvent>(1, 2, std::string("M1")), "/api/Evaluation/v1/question/listQuestion"},
    {"attempts", make<ev::MenuContentAchievementsEvent>(), "/api/Evaluation/v1/evaluation/list", "Evaluation5"},
    {"module_proficiency", make<ev::bi::GetModuleProficiency>(77), "/api/Intelligence/v1/widget/customcube"},
    {"weekly_score", make<ev::bi::GetStudentWeeklyScoreEvent>(), "/api/Intelligence/v1/widget/customcube"},
    {"weekly_ranking", make<ev::bi::GetStudentWeeklyRankingEvent>(), "/api/Intelligence/v1/widget/customcube"},
};

// One server for the whole table: rows are independent requests.
class CommandTable : public ::testing::TestWithParam<Row> {
protected:
    // Starts the server and wires the container once, before the first row. Model and connection
    // state therefore carry over from row to row; only the request log is cleared between them.
    static void SetUpTestSuite() { harness = new CommandHarness(); }
    // Deleting the harness shuts the container down and stops the server. The pointer is reset so
    // that a repeated run of the suite starts from null again.
    static void TearDownTestSuite() {
        delete harness;
        harness = nullptr;
    }
    // Static because gtest builds a new fixture object for each row, while the suite hooks have no
    // object at all.
    static CommandHarness* harness;
};
CommandHarness* CommandTable::harness = nullptr;

// Sends one row's event and checks three things in turn: that exactly one answer arrived, that a
// fault is one the row allows, and that the last request went to the row's path.
TEST_P(CommandTable, EventIsAnsweredThroughItsCommand) {
    CommandHarness& h = *harness;
    // The harness is shared, so without this a row that sent nothing could pass on the path left
    // by the row before.
    h.server.clearLog();
    EventPtr e = GetParam().make();
    // The event has no responder yet, so request() gives it one that records into answers. The
    // event stays owned here until the wait is over.
    auto answers = h.request(*e);
    // A timeout shows up here as 0, and a responder called twice before the loop stopped as 2.
    // Past this line there is either one result or one fault, so faults[0] is valid whenever
    // faults is not empty.
    ASSERT_EQ(answers->total(), 1);
    // No evaluation was opened and no module selected: the server's coded refusal still shows
    // the request went out and its fault came back to the caller.
    if (!answers->faults.empty() && *GetParam().serverCode) {
        // rfind with position 0 can match only at the start, so this is a prefix test: a detail
        // starting with "Evaluation3" gives 0. A missing detail becomes an empty string, gives
        // npos and fails. The path check below still runs.
        EXPECT_EQ(answers->faults[0].faultDetail.value_or("").rfind(GetParam().serverCode, 0), 0u);
    } else if (!answers->faults.empty()) {
        // FAIL returns from the test, so the path is not checked after an unexpected fault.
        FAIL() << "fault " << answers->faults[0].faultCode << " / " << answers->faults[0].faultString << " / "
               << answers->faults[0].faultDetail.value_or("-");
    }
    const std::string path = GetParam().path;
    if (!path.empty()) {
        auto paths = h.paths();
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(paths.empty());
        // Only the last entry is compared, since an endpoint ping may be logged ahead of the
        // operation itself.
        EXPECT_EQ(paths.back(), path);
    }
}

// Names each test after its row, as in
// Rows/CommandTable.EventIsAnsweredThroughItsCommand/disciplines, so that a single row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Rows, CommandTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the command table with what registration leaves in a container. Nothing is dispatched,
// so the container needs no beans and is not started.
TEST(CommandTableRows, EveryRequestTypeIsMappedOnce) {
    platform::ioc::Container c;
    control::command::registerRequestCommands(c);
    std::set<std::string> types;
    for (const auto& [type, command] : control::command::requestCommandRows()) {
        // insert() reports false in second when the type is already in the set, so a type listed
        // twice fails at its second row and is named in the message.
        EXPECT_TRUE(types.insert(type).second) << type;
        EXPECT_TRUE(c.hasCommand(type)) << type;
    }
}

// The information popup goes to the host the container holds, built from the event, once the
// command's gate has let it through.
TEST(AchievementInfoPopup, GoesToTheContainersHostWithTheEventsDataAndCallback) {
    // Uses a harness of its own, so the added host bean and the model state stay out of the
    // table's shared one.
    CommandHarness h;
    // Records each popup instead of showing it, which lets the test count the calls and look at
    // the data afterwards.
    struct Host final : control::command::AchievementInfoHost {
        std::vector<control::command::AchievementInfoPopup> shown;
        void showAchievementInfo(const control::command::AchievementInfoPopup& p) override { shown.push_back(p); }
    };
    auto host = std::make_shared<Host>();
    // The cast hands the bean over as the interface. Host is local to this test, so no command
    // could ask for it by its own type.
    h.ioc.addBean(std::shared_ptr<control::command::AchievementInfoHost>(host));
    int closed = 0;
    auto record = std::make_shared<business::service::vo::apps::achievements::ModuleAchievementResponseVO>();
    // The callback refers to closed on this stack frame, so both must outlive the popup's use of
    // it; they do, as everything runs before the test returns.
    ev::AchievementInfoEvent info(record, true, [&] { ++closed; });
    // Dispatched directly rather than through request(), because the outcome to wait for is the
    // host's list and not a responder's answer.
    h.loop.atBoundary([&] { h.ioc.dispatcher().dispatchEvent(info); });
    ASSERT_TRUE(h.runUntil([&] { return !host->shown.empty(); }));
    ASSERT_EQ(host->shown.size(), 1u);
    const auto& popup = host->shown.front();
    EXPECT_EQ(popup.styleName, control::command::AchievementCommand::POPUP_DEFAULT_NAME);
    // Compares pointers, so the popup has to carry the event's own record; an equal copy would
    // fail.
    EXPECT_EQ(popup.data, record);
    EXPECT_FALSE(popup.allowModuleNavigation) << "no discipline is selected";
    // Ends the test if the callback is empty, before the call below.
    ASSERT_TRUE(popup.callback);
    popup.callback();
    // Exactly 1 shows that the popup holds the event's callback and that the command had not
    // already called it, which would give 2.
    EXPECT_EQ(closed, 1);
    for (const auto& path : h.paths())
        EXPECT_EQ(path.find("achievement"), std::string::npos) << "the popup asks for nothing but the gate's ping: " << path;
    // An exception caught at the loop's boundary would not fail the test by itself; it is only
    // stored as a message, so the list is checked here.
    EXPECT_TRUE(h.uncaught.empty());
}

}  // namespace
}  // namespace vindel::testing
