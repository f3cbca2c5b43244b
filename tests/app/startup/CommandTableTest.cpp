/*
 * Holds the event type strings that the application dispatches against the commands registered for
 * them. The expected strings are written out by hand in one list; the test registers the provider
 * with a fresh container, asks that container for a command under each string, then starts it.
 * Registration comes before the lookups, and the lookups come before the start, so a missing type
 * is reported by name even when the start would fail as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/provider/CommandProvider.h"
#include "platform/ioc/Container.h"

namespace {

// Shared prefix of the long type names. It has to stay above the table: objects of one source file
// are initialised in order of definition, and the table joins this string into its entries while
// it is being built. The korvel.apps.performance entries do not begin with it and are therefore
// spelled out whole.
const std::string ns = "korvel.vindel.control.event.";
// The 83 types of the command table, letter for letter.
const std::vector<std::string> kTable = {
    "VN2.INIT_EVENT", "VDL1.LOGIN_EVENT", "VDL1.LOGOUT_EVENT", "VDL1.VALIDATE_EVENT", "VDL1.REFRESH_EVENT",
    "VDL1.NAVIGATION_GET_DISCIPLINES_EVENT", "VDL1.NAVIGATION_GET_LEVELS_EVENT", "VDL1.NAVIGATION_GET_SKILLS_EVENT",
    "VDL1.NAVIGATION_GET_MODULES_EVENT", "VDL1.NAVIGATION_GET_CONTENTS_EVENT",
    ns + "navigation.GetModuleAncestryEvent.TYPE_BY_CODE", ns + "navigation.GetModuleAncestryEvent.TYPE_BY_ID",
    ns + "navigation.GetIndexNavigationEvent", ns + "navigation.GetContentProtectedURLEvent",
    "VDL1.OFFLINE_CACHE_NAVIGATION_EVENT", ns + "navigation.GetIndicationsEvent", ns + "navigation.GetPracticesEvent",
    ns + "evaluation.FindEvaluationEvent", ns + "evaluation.OpenEvaluationEvent", ns + "evaluation.Open64EvaluationEvent",
    ns + "evaluation.NextEvaluationEvent", ns + "evaluation.AnswerEvaluationEvent", ns + "evaluation.CloseEvaluationEvent",
    "VDL1.OFFLINE_CACHE_EVALUATION_EVENT", ns + "user.GetModuleAchievementEvent", ns + "GetAchievementsEvent",
    ns + "apps.GetAchievementDetailsEvent", "VDL1.ACHIEVEMENT_INFO_EVENT", ns + "apps.GetNotificationEvent",
    ns + "apps.ViewNotificationEvent", ns + "apps.CountNotificationEvent", ns + "apps.GetTaskEvent",
    ns + "apps.ViewTaskEvent", ns + "apps.CountTaskEvent", ns + "IndexEvent", ns + "CheckIndexEvent",
    "VAPPFOLLOW.LIST_CLASSES_EVENT", "VAPPFOLLOW.VISUALIZE_STUDENT_TRACK_EVENT", ns + "follow.GetFollowQuestionEvent",
    "korvel.apps.performance.control.event.GetListEvent", "korvel.apps.performance.control.event.GetListStrengthsEvent",
    "korvel.apps.performance.control.event.GetListWeaknessesEvent",
    "korvel.apps.performance.control.event.GetListDetailsEvent",
    "korvel.apps.performance.control.event.GetTeachersListEvent", ns + "performance.GetFollowQuestionEvent",
    "VDL1.OFFLINE_CACHE_REPORT_EVENT", ns + "performance.FindReportQuestionEvent", "VDL.OPEN.QUILLO", "VDL.OPEN.LUMET",
    "VDL1.UNCAUGHT_EVENT", "VDL1.CONFIRM_EXIT_EVENT", "VDL1.CONFIRM_MODULE_RESET_EVENT",
    "VDL1.CONFIRM_QUESTION_RETRY_EVENT", "VDL1.CONFIRM_QUESTION_REDIRECT_EVENT", "VDL1.CONFIRM_DIGNOSTIC_OPENING",
    "VDL1.MODULE_OPEN_EVENT", "VDL1.MODULE_RESET_EVENT", "VDL1.MODULE_REVIEW_EVENT", "VDL1.CONTENT_OPEN_EVENT",
    "VDL1.CONTENT_OPEN_FROM_INTERNAL_APP_EVENT", "VDL1.REQUEST_CONTENT_URL_EVENT", "VDL1.OPEN_CONTENT_EVENT",
    "VDL1.OPEN_CONTENT_DOC_EVENT", "VDL1.OPEN_CONTENT_LINK", "VDL1.OPEN_CONTENT_EVALUATION_EVENT",
    "VDL1.OPEN_CONTENT_MULTIMEDIA_EVENT", "VDL1.OPEN_CONTENT_YOUTUBE_EVENT", "VDL1.OPEN_APP_EVENT",
    "udp.FIND_SERVER_EVENT", ns + "ShowConnectionPopupEvent", "udp.UPDATE_SERVER_INFO_EVENT",
    "VDL1.CHECK_ALL_ENDPOINTS_EVENT", "VDL1.CHECK_VIEW_ENDPOINT_EVENT", "VDL1.GET_SERVICES_VERSION_INFO",
    "VDL1.GET_USER_SERVICE_VERSION_EVENT", "VDL1.GET_NAVIGATION_SERVICE_VERSION_EVENT",
    "VDL1.GET_EVALUATION_SERVICE_VERSION_EVENT", "VDL1.GET_VIEWER_SERVICE_VERSION_EVENT",
    "VDL1.GET_BI_SERVICE_VERSION_EVENT", ns + "MenuContentAchievementsEvent", ns + "bi.GetModuleProficiency",
    ns + "bi.GetStudentWeeklyScore", ns + "bi.GetStudentWeeklyRankingEvent"};

}  // namespace

TEST(CommandTable, EveryBuiltRowUsesTheTableTypeExactly) {
    // Guards the list itself: an entry lost or added in an edit stops the test here, before the
    // lookups could pass on a shorter list.
    ASSERT_EQ(kTable.size(), 83u);
    vindel::platform::ioc::Container c;
    vindel::provider::CommandProvider provider;
    c.addProvider(provider);
    for (const auto& type : kTable) {
        // The lookup is by the exact string, so a difference of one letter or of case counts as
        // missing. EXPECT lets the loop go on, and the streamed type tells which entries failed.
        EXPECT_TRUE(c.hasCommand(type)) << type;
    }
    EXPECT_NO_THROW(c.start());  // a type mapped twice is a wiring error here
}
