// Every event constant against the type string the protocol tables spell, and each fixed-type class
// against its constant, class name and copy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/AppEvent.h"
#include "app/control/event/CheckEndpointStatusEvent.h"
#include "app/control/event/CheckIndexEvent.h"
#include "app/control/event/ConfirmEvent.h"
#include "app/control/event/ContentEvent.h"
#include "app/control/event/FindEndpointEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/IndexEvent.h"
#include "app/control/event/InitApplicationEvent.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/MenuContentAchievementsEvent.h"
#include "app/control/event/MenuEvent.h"
#include "app/control/event/ModuleOpenEvent.h"
#include "app/control/event/ModuleResetEvent.h"
#include "app/control/event/ModuleReviewEvent.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/OpenContentEvent.h"
#include "app/control/event/OpenVindelLumetEvent.h"
#include "app/control/event/OpenVindelQuilloEvent.h"
#include "app/control/event/RequestContentURLEvent.h"
#include "app/control/event/ServiceInformationEvent.h"
#include "app/control/event/ShowConnectionPopupEvent.h"
#include "app/control/event/ShowUncaughtErrorEvent.h"
#include "app/control/event/TokenEvent.h"
#include "app/control/event/UpdateServerStatusEvent.h"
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
#include "app/control/event/navigation/GetContentsEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/GetIndexNavigationEvent.h"
#include "app/control/event/navigation/GetIndicationsEvent.h"
#include "app/control/event/navigation/GetLevelsEvent.h"
#include "app/control/event/navigation/GetModuleAncestryEvent.h"
#include "app/control/event/navigation/GetModulesEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/control/event/navigation/GetSkillsEvent.h"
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

namespace vindel::control::event {
namespace {

// One line of the table: a constant, the literal it must equal, and optionally a way to build the
// event that should carry it. The rows are brace-initialised in member order, so moving a member
// here means moving that column in every row. Three of the members are plain character pointers,
// and swapping two of them would still compile while changing what gets compared. The reference
// member also rules out assignment: a row can be copied into the vector but not overwritten
// afterwards.
struct TypeRow {
    // Label printed after a failed check. All rows go through the same few assertions, so the
    // source position of a failure does not tell which event broke; this text does. It is typed by
    // hand and no assertion looks at it, which means a row made by copying another one needs its
    // label changed too, or a failure will point at the wrong class. The class is part of the
    // label because constant names repeat: GET_QUESTION_EVENT exists in
    // follow::GetFollowQuestionEvent and in performance::GetPerformanceQuestionEvent, and many
    // classes call theirs ID.
    const char* name;
    // Bound to the string object of the event class and not a copy of it, so the check reads what
    // the constant holds when the test runs. The object has to outlive the table. A row must
    // therefore name an existing std::string: an initialiser of another type, such as a character
    // literal, would be converted into a temporary string, and the row copied into the vector
    // would keep a reference to it after it had been destroyed.
    const std::string& constant;
    // Spelled out separately from the constant, so an edit to the constant is caught here and not
    // silently followed. The text can't be worked out from the constant's name.
    // FindEndpointEvent::ID is "udp.FIND_SERVER_EVENT", InitApplicationEvent::INIT_EVENT begins
    // with "VN2." where many others begin with "VDL1.", and the string of
    // performance::GetPerformanceQuestionEvent ends in GetFollowQuestionEvent. Letter case counts
    // as well: MENU_READY is upper case while menu_lock is lower case. Code that listens by string
    // depends on these exact characters, so tidying one up is a change of behaviour.
    const char* expected;
    // The name className() has to return, without any namespace: navigation::GetLevelsEvent
    // answers "GetLevelsEvent". It is independent of the type string, and the two may differ, as
    // for bi::GetStudentWeeklyScoreEvent, whose class name ends in Event while its type string
    // stops at GetStudentWeeklyScore. The value is compared only in rows that have a factory; in
    // the others it just records which class owns the constant. When a class is renamed, this
    // column and the label change, while the expected type string stays as it is unless the
    // constant changes too.
    const char* className;
    // Builds a new event on each call and hands ownership to the caller. Classes that choose among
    // several types at construction, as LoginEvent and TokenEvent do with their first argument,
    // have nullptr here, since no single type could be expected of them. ShowConnectionPopupEvent
    // has a factory in its ID row only: TYPE_ABOUT, for one, is passed to its constructor as an
    // argument and isn't the event's type. OpenVindelQuilloEvent and OpenVindelLumetEvent carry
    // nullptr as well, so for them the constant alone is compared. The lambdas capture nothing, so
    // they depend on no local variable that could go out of scope.
    std::function<std::unique_ptr<Event>()> make;  // fixed-type classes only
};

// Gives access to the one shared table. Keeping it inside a function delays its construction until
// the first call, which here comes from the running test, so nothing is built while the program is
// still initialising its globals. Building it creates no events either: the rows store factories,
// and a constructor runs only when the test calls one. The result is const, so a caller can't add
// or alter rows for a later caller.
const std::vector<TypeRow>& typeRows() {
    // To add a constant, append a row with its label, the constant itself, the literal string and
    // the class name, then a factory if the class fixes its own type, or nullptr if not. Factory
    // arguments are mostly zeros, empty strings and null pointers, because the checks look at
    // type, class name, copying and bubbling and not at payload; field values belong in
    // EventPayloadTest. The order of rows has no effect on the outcome, only on the order in which
    // failures are printed. Nothing detects a constant that has no row, so a new one goes
    // unchecked until it is listed here.
    static const std::vector<TypeRow> rows = {
        {"AppEvent::KEYDOWN", AppEvent::KEYDOWN, "keydown", "AppEvent", nullptr},
        {"AppEvent::ADDVIEW", AppEvent::ADDVIEW, "add_view", "AppEvent", nullptr},
        {"AppEvent::ADDPOPUP", AppEvent::ADDPOPUP, "add_popup", "AppEvent", nullptr},
        {"AppEvent::CHANGEVIEW", AppEvent::CHANGEVIEW, "change_view", "AppEvent", nullptr},
        {"AppEvent::INITVIEWS", AppEvent::INITVIEWS, "init_views", "AppEvent", nullptr},
        {"AppEvent::REMOVEVIEW", AppEvent::REMOVEVIEW, "remove_view", "AppEvent", nullptr},
        {"AppEvent::INITTHEME", AppEvent::INITTHEME, "init_theme", "AppEvent", nullptr},
        {"AppEvent::ACTIVATE_TRANSITION_INIT", AppEvent::ACTIVATE_TRANSITION_INIT, "viewadd_transition_init",
         "AppEvent", nullptr},
        {"AppEvent::ACTIVATE_TRANSITION_END", AppEvent::ACTIVATE_TRANSITION_END, "viewadd_transition_end", "AppEvent",
         nullptr},
        {"AppEvent::DEACTIVATE_TRANSITION_INIT", AppEvent::DEACTIVATE_TRANSITION_INIT, "viewremove_transition_init",
         "AppEvent", nullptr},
        {"AppEvent::DEACTIVATE_TRANSITION_END", AppEvent::DEACTIVATE_TRANSITION_END, "viewremove_transition_end",
         "AppEvent", nullptr},
        {"AppEvent::MENU_READY", AppEvent::MENU_READY, "MENU_READY", "AppEvent", nullptr},
        {"AppEvent::ENDPOINT_CONNECTED", AppEvent::ENDPOINT_CONNECTED, "ENDPOINT_CONNECTED", "AppEvent", nullptr},
        {"AppEvent::ENDPOINT_FAILED", AppEvent::ENDPOINT_FAILED, "ENDPOINT_FAILED", "AppEvent", nullptr},
        {"AppEvent::LOGIN_STATE_SWITCH", AppEvent::LOGIN_STATE_SWITCH, "LOGIN_STATE_SWITCH", "AppEvent", nullptr},
        {"AppEvent::BG_NAVIGATENEXT", AppEvent::BG_NAVIGATENEXT, "BG_NAVIGATENEXT", "AppEvent", nullptr},
        {"AppEvent::BG_NAVIGATEPREVIOUS", AppEvent::BG_NAVIGATEPREVIOUS, "BG_NAVIGATEPREVIOUS", "AppEvent", nullptr},
        {"AppEvent::BG_NAVIGATETO", AppEvent::BG_NAVIGATETO, "BG_NAVIGATETO", "AppEvent", nullptr},
        {"AppEvent::BG_SHOWLOGINBG", AppEvent::BG_SHOWLOGINBG, "BG_SHOWLOGINBG", "AppEvent", nullptr},
        {"AppEvent::BG_SHOWMENUBG", AppEvent::BG_SHOWMENUBG, "BG_SHOWMENUBG", "AppEvent", nullptr},
        {"AppEvent::BG_SHOWSIMPLEBG", AppEvent::BG_SHOWSIMPLEBG, "BG_SHOWSIMPLEBG", "AppEvent", nullptr},
        {"AppEvent::BG_DEACTIVATE", AppEvent::BG_DEACTIVATE, "BG_DEACTIVATE", "AppEvent", nullptr},
        {"AppEvent::BG_ACTIVATE", AppEvent::BG_ACTIVATE, "BG_ACTIVATE", "AppEvent", nullptr},
        {"AppEvent::ACHIEVEMENT_INFO", AppEvent::ACHIEVEMENT_INFO, "ACHIEVEMENT_INFO", "AppEvent", nullptr},
        {"AppEvent::ACTIVATE", AppEvent::ACTIVATE, "engine.REACTIVATE", "AppEvent", nullptr},
        {"AppEvent::DEACTIVATE", AppEvent::DEACTIVATE, "engine.DEACTIVATE", "AppEvent", nullptr},
        {"AppEvent::SHOW_MODULE", AppEvent::SHOW_MODULE, "app_SHOW_MODULE", "AppEvent", nullptr},
        {"AppEvent::SHOW_BUSY", AppEvent::SHOW_BUSY, "app_SHOW_BUSY", "AppEvent", nullptr},
        {"AppEvent::REMOVE_BUSY", AppEvent::REMOVE_BUSY, "app_REMOVE_BUSY", "AppEvent", nullptr},
        {"AppEvent::ERROR", AppEvent::ERROR, "app_ERROR", "AppEvent", nullptr},
        {"AppEvent::EVALUATION_CLOSED", AppEvent::EVALUATION_CLOSED, "AppEvent.EVAL_CLOSED", "AppEvent", nullptr},
        {"AppEvent::POPUP_QUESTION_CLOSE_EVENT", AppEvent::POPUP_QUESTION_CLOSE_EVENT, "POPUP_QUESTION_CLOSE_EVENT",
         "AppEvent", nullptr},
        {"MenuEvent::ACTIVATE", MenuEvent::ACTIVATE, "menuview_activate", "MenuEvent", nullptr},
        {"MenuEvent::APPSELECTED", MenuEvent::APPSELECTED, "menuapp_selected", "MenuEvent", nullptr},
        {"MenuEvent::DISCIPLINESELECTED", MenuEvent::DISCIPLINESELECTED, "menudiscipline_selected", "MenuEvent",
         nullptr},
        {"MenuEvent::LEVELSELECTED", MenuEvent::LEVELSELECTED, "menulevel_selected", "MenuEvent", nullptr},
        {"MenuEvent::SKILLSELECTED", MenuEvent::SKILLSELECTED, "menuskill_selected", "MenuEvent", nullptr},
        {"MenuEvent::MODULESELECTED", MenuEvent::MODULESELECTED, "menumodule_selected", "MenuEvent", nullptr},
        {"MenuEvent::MODULEPROFICIENCYCHARTREQUEST", MenuEvent::MODULEPROFICIENCYCHARTREQUEST,
         "menumodule_proficiencychart_selected", "MenuEvent", nullptr},
        {"MenuEvent::MODULEREVIEWSELECTED", MenuEvent::MODULEREVIEWSELECTED, "menumodulereview_selected", "MenuEvent",
         nullptr},
        {"MenuEvent::CONTENTSELECTED", MenuEvent::CONTENTSELECTED, "menucontent_selected", "MenuEvent", nullptr},
        {"MenuEvent::CONTENT_EVALUATION_START", MenuEvent::CONTENT_EVALUATION_START, "menucontent_evaluation_start",
         "MenuEvent", nullptr},
        {"MenuEvent::KHAN_POPUP_CLOSED", MenuEvent::KHAN_POPUP_CLOSED, "menucontent_khanpopup_closed", "MenuEvent",
         nullptr},
        {"MenuEvent::BACKTOMENUMODULES", MenuEvent::BACKTOMENUMODULES, "menucontent_backtomenumodule", "MenuEvent",
         nullptr},
        {"MenuEvent::LOCK", MenuEvent::LOCK, "menu_lock", "MenuEvent", nullptr},
        {"MenuEvent::UNLOCK", MenuEvent::UNLOCK, "menu_unlock", "MenuEvent", nullptr},
        {"MenuEvent::ADD_ACTIVATE_EVENT", MenuEvent::ADD_ACTIVATE_EVENT, "ADD_ACTIVATE_EVENT", "MenuEvent", nullptr},
        {"MenuEvent::HIDE", MenuEvent::HIDE, "menuview_hide", "MenuEvent", nullptr},
        {"MenuEvent::SHOW", MenuEvent::SHOW, "menuview_show", "MenuEvent", nullptr},
        {"MenuEvent::SHOW_MODULE", MenuEvent::SHOW_MODULE, "menuview_show_module", "MenuEvent", nullptr},
        {"MenuEvent::SET_USERNAME_VISIBILITY", MenuEvent::SET_USERNAME_VISIBILITY, "menuview_set_username_visibility",
         "MenuEvent", nullptr},
        {"MenuEvent::REFRESH_MODULE", MenuEvent::REFRESH_MODULE, "menuview_refresh_module", "MenuEvent", nullptr},
        {"MenuEvent::ANIMATE_INDICATION", MenuEvent::ANIMATE_INDICATION, "menuview_animate_indication", "MenuEvent",
         nullptr},
        {"MenuEvent::SHOW_ACHIEVEMENT", MenuEvent::SHOW_ACHIEVEMENT, "menuview_show_achievement", "MenuEvent", nullptr},
        {"MenuEvent::INVALID_SESSION", MenuEvent::INVALID_SESSION, "menuview_invalidsession", "MenuEvent", nullptr},
        {"MenuEvent::INVALID_SESSION_INTERNAL_APP", MenuEvent::INVALID_SESSION_INTERNAL_APP,
         "menuview_invalidsession_INTERNAL_APP", "MenuEvent", nullptr},
        {"MenuEvent::VERIFY_RECOVERMODE", MenuEvent::VERIFY_RECOVERMODE, "verify_recovermode", "MenuEvent", nullptr},
        {"MenuEvent::REMOVE_TIMEOUT", MenuEvent::REMOVE_TIMEOUT, "remove_timeout", "MenuEvent", nullptr},
        {"ConfirmEvent::CONFIRM_EXIT_EVENT", ConfirmEvent::CONFIRM_EXIT_EVENT, "VDL1.CONFIRM_EXIT_EVENT",
         "ConfirmEvent", nullptr},
        {"ConfirmEvent::CONFIRM_MODULE_RESET_EVENT", ConfirmEvent::CONFIRM_MODULE_RESET_EVENT,
         "VDL1.CONFIRM_MODULE_RESET_EVENT", "ConfirmEvent", nullptr},
        {"ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT", ConfirmEvent::CONFIRM_QUESTION_RETRY_EVENT,
         "VDL1.CONFIRM_QUESTION_RETRY_EVENT", "ConfirmEvent", nullptr},
        {"ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT", ConfirmEvent::CONFIRM_QUESTION_REDIRECT_EVENT,
         "VDL1.CONFIRM_QUESTION_REDIRECT_EVENT", "ConfirmEvent", nullptr},
        {"ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING", ConfirmEvent::CONFIRM_DIGNOSTIC_OPENING,
         "VDL1.CONFIRM_DIGNOSTIC_OPENING", "ConfirmEvent", nullptr},
        {"OpenAppEvent::OPEN_APP_EVENT", OpenAppEvent::OPEN_APP_EVENT, "VDL1.OPEN_APP_EVENT", "OpenAppEvent",
         [] { return std::unique_ptr<Event>(new OpenAppEvent(nullptr)); }},
        {"OpenContentEvent::OPEN_CONTENT_EVENT", OpenContentEvent::OPEN_CONTENT_EVENT, "VDL1.OPEN_CONTENT_EVENT",
         "OpenContentEvent", nullptr},
        {"OpenContentEvent::OPEN_CONTENT_LINK", OpenContentEvent::OPEN_CONTENT_LINK, "VDL1.OPEN_CONTENT_LINK",
         "OpenContentEvent", nullptr},
        {"OpenContentEvent::OPEN_CONTENT_DOC_EVENT", OpenContentEvent::OPEN_CONTENT_DOC_EVENT,
         "VDL1.OPEN_CONTENT_DOC_EVENT", "OpenContentEvent", nullptr},
        {"OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT", OpenContentEvent::OPEN_CONTENT_EVALUATION_EVENT,
         "VDL1.OPEN_CONTENT_EVALUATION_EVENT", "OpenContentEvent", nullptr},
        {"OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT", OpenContentEvent::OPEN_CONTENT_MULTIMEDIA_EVENT,
         "VDL1.OPEN_CONTENT_MULTIMEDIA_EVENT", "OpenContentEvent", nullptr},
        {"OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT", OpenContentEvent::OPEN_CONTENT_YOUTUBE_EVENT,
         "VDL1.OPEN_CONTENT_YOUTUBE_EVENT", "OpenContentEvent", nullptr},
        {"ShowUncaughtErrorEvent::UNCAUGHT_EVENT", ShowUncaughtErrorEvent::UNCAUGHT_EVENT, "VDL1.UNCAUGHT_EVENT",
         "ShowUncaughtErrorEvent",
         [] { return std::unique_ptr<Event>(new ShowUncaughtErrorEvent(UncaughtErrorInfo{})); }},
        {"InitApplicationEvent::INIT_EVENT", InitApplicationEvent::INIT_EVENT, "VN2.INIT_EVENT", "InitApplicationEvent",
         [] { return std::unique_ptr<Event>(new InitApplicationEvent()); }},
        {"ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT",
         ServiceInformationEvent::GET_USER_SERVICE_VERSION_EVENT, "VDL1.GET_USER_SERVICE_VERSION_EVENT",
         "ServiceInformationEvent", nullptr},
        {"ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT",
         ServiceInformationEvent::GET_NAVIGATION_SERVICE_VERSION_EVENT, "VDL1.GET_NAVIGATION_SERVICE_VERSION_EVENT",
         "ServiceInformationEvent", nullptr},
        {"ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT",
         ServiceInformationEvent::GET_EVALUATION_SERVICE_VERSION_EVENT, "VDL1.GET_EVALUATION_SERVICE_VERSION_EVENT",
         "ServiceInformationEvent", nullptr},
        {"ServiceInformationEvent::GET_VIEWER_SERVICE_VERSION_EVENT",
         ServiceInformationEvent::GET_VIEWER_SERVICE_VERSION_EVENT, "VDL1.GET_VIEWER_SERVICE_VERSION_EVENT",
         "ServiceInformationEvent", nullptr},
        {"ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT", ServiceInformationEvent::GET_BI_SERVICE_VERSION_EVENT,
         "VDL1.GET_BI_SERVICE_VERSION_EVENT", "ServiceInformationEvent", nullptr},
        {"ServiceInformationEvent::REFRESH_SERVICE_LIST", ServiceInformationEvent::REFRESH_SERVICE_LIST,
         "ServiceInformationEvent.REFRESH_SERVICE_LIST", "ServiceInformationEvent", nullptr},
        {"ShowConnectionPopupEvent::ID", ShowConnectionPopupEvent::ID,
         "korvel.vindel.control.event.ShowConnectionPopupEvent", "ShowConnectionPopupEvent",
         [] { return std::unique_ptr<Event>(new ShowConnectionPopupEvent("")); }},
        {"ShowConnectionPopupEvent::HOLD_POPUP", ShowConnectionPopupEvent::HOLD_POPUP, "hold_popup",
         "ShowConnectionPopupEvent", nullptr},
        {"ShowConnectionPopupEvent::CLEAR_POPUP", ShowConnectionPopupEvent::CLEAR_POPUP, "clear_popup",
         "ShowConnectionPopupEvent", nullptr},
        {"ShowConnectionPopupEvent::TYPE_OPTIONS", ShowConnectionPopupEvent::TYPE_OPTIONS, "options",
         "ShowConnectionPopupEvent", nullptr},
        {"ShowConnectionPopupEvent::TYPE_ABOUT", ShowConnectionPopupEvent::TYPE_ABOUT, "about",
         "ShowConnectionPopupEvent", nullptr},
        {"UpdateServerStatusEvent::ID", UpdateServerStatusEvent::ID, "udp.UPDATE_SERVER_INFO_EVENT",
         "UpdateServerStatusEvent", [] { return std::unique_ptr<Event>(new UpdateServerStatusEvent("")); }},
        {"navigation::GetDisciplinesEvent::ID", navigation::GetDisciplinesEvent::ID,
         "VDL1.NAVIGATION_GET_DISCIPLINES_EVENT", "GetDisciplinesEvent",
         [] { return std::unique_ptr<Event>(new navigation::GetDisciplinesEvent(false)); }},
        {"navigation::GetSkillsEvent::ID", navigation::GetSkillsEvent::ID, "VDL1.NAVIGATION_GET_SKILLS_EVENT",
         "GetSkillsEvent", [] { return std::unique_ptr<Event>(new navigation::GetSkillsEvent(false, nullptr)); }},
        {"navigation::GetModulesEvent::ID", navigation::GetModulesEvent::ID, "VDL1.NAVIGATION_GET_MODULES_EVENT",
         "GetModulesEvent", [] { return std::unique_ptr<Event>(new navigation::GetModulesEvent(false, nullptr)); }},
        {"navigation::GetContentsEvent::ID", navigation::GetContentsEvent::ID, "VDL1.NAVIGATION_GET_CONTENTS_EVENT",
         "GetContentsEvent", [] { return std::unique_ptr<Event>(new navigation::GetContentsEvent(false, nullptr)); }},
        {"navigation::GetLevelsEvent::ID", navigation::GetLevelsEvent::ID, "VDL1.NAVIGATION_GET_LEVELS_EVENT",
         "GetLevelsEvent", [] { return std::unique_ptr<Event>(new navigation::GetLevelsEvent(false, nullptr)); }},
        {"navigation::GetModuleAncestryEvent::TYPE_BY_CODE", navigation::GetModuleAncestryEvent::TYPE_BY_CODE,
         "korvel.vindel.control.event.navigation.GetModuleAncestryEvent.TYPE_BY_CODE", "GetModuleAncestryEvent",
         nullptr},
        {"navigation::GetModuleAncestryEvent::TYPE_BY_ID", navigation::GetModuleAncestryEvent::TYPE_BY_ID,
         "korvel.vindel.control.event.navigation.GetModuleAncestryEvent.TYPE_BY_ID", "GetModuleAncestryEvent", nullptr},
        {"navigation::GetIndexNavigationEvent::ID", navigation::GetIndexNavigationEvent::ID,
         "korvel.vindel.control.event.navigation.GetIndexNavigationEvent", "GetIndexNavigationEvent",
         [] { return std::unique_ptr<Event>(new navigation::GetIndexNavigationEvent(0, 0, "", 0, 0)); }},
        {"navigation::GetIndicationsEvent::ID", navigation::GetIndicationsEvent::ID,
         "korvel.vindel.control.event.navigation.GetIndicationsEvent", "GetIndicationsEvent",
         [] { return std::unique_ptr<Event>(new navigation::GetIndicationsEvent("")); }},
        {"navigation::GetPracticesEvent::ID", navigation::GetPracticesEvent::ID,
         "korvel.vindel.control.event.navigation.GetPracticesEvent", "GetPracticesEvent",
         [] { return std::unique_ptr<Event>(new navigation::GetPracticesEvent()); }},
        {"navigation::GetContentProtectedURLEvent::ID", navigation::GetContentProtectedURLEvent::ID,
         "korvel.vindel.control.event.navigation.GetContentProtectedURLEvent", "GetContentProtectedURLEvent",
         [] { return std::unique_ptr<Event>(new navigation::GetContentProtectedURLEvent("")); }},
        {"navigation::OfflineCacheNavigationEvent::ID", navigation::OfflineCacheNavigationEvent::ID,
         "VDL1.OFFLINE_CACHE_NAVIGATION_EVENT", "OfflineCacheNavigationEvent",
         [] { return std::unique_ptr<Event>(new navigation::OfflineCacheNavigationEvent()); }},
        {"ContentEvent::CONTENT_OPEN_EVENT", ContentEvent::CONTENT_OPEN_EVENT, "VDL1.CONTENT_OPEN_EVENT",
         "ContentEvent", nullptr},
        {"ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT", ContentEvent::CONTENT_OPEN_FROM_INTERNAL_APP_EVENT,
         "VDL1.CONTENT_OPEN_FROM_INTERNAL_APP_EVENT", "ContentEvent", nullptr},
        {"RequestContentURLEvent::ID", RequestContentURLEvent::ID, "VDL1.REQUEST_CONTENT_URL_EVENT",
         "RequestContentURLEvent", [] { return std::unique_ptr<Event>(new RequestContentURLEvent()); }},
        {"IndexEvent::ID", IndexEvent::ID, "korvel.vindel.control.event.IndexEvent", "IndexEvent",
         [] { return std::unique_ptr<Event>(new IndexEvent("", 0)); }},
        {"CheckIndexEvent::ID", CheckIndexEvent::ID, "korvel.vindel.control.event.CheckIndexEvent", "CheckIndexEvent",
         [] { return std::unique_ptr<Event>(new CheckIndexEvent("")); }},
        {"ModuleOpenEvent::MODULE_OPEN_EVENT", ModuleOpenEvent::MODULE_OPEN_EVENT, "VDL1.MODULE_OPEN_EVENT",
         "ModuleOpenEvent", [] { return std::unique_ptr<Event>(new ModuleOpenEvent(0, 0, 0)); }},
        {"ModuleResetEvent::MODULE_RESET_EVENT", ModuleResetEvent::MODULE_RESET_EVENT, "VDL1.MODULE_RESET_EVENT",
         "ModuleResetEvent", [] { return std::unique_ptr<Event>(new ModuleResetEvent(0, 0, 0, "")); }},
        {"ModuleReviewEvent::MODULE_REVIEW_EVENT", ModuleReviewEvent::MODULE_REVIEW_EVENT, "VDL1.MODULE_REVIEW_EVENT",
         "ModuleReviewEvent", [] { return std::unique_ptr<Event>(new ModuleReviewEvent(0, 0, "")); }},
        {"MenuContentAchievementsEvent::ID", MenuContentAchievementsEvent::ID,
         "korvel.vindel.control.event.MenuContentAchievementsEvent", "MenuContentAchievementsEvent",
         [] { return std::unique_ptr<Event>(new MenuContentAchievementsEvent()); }},
        {"evaluation::FindEvaluationEvent::ID", evaluation::FindEvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.FindEvaluationEvent", "FindEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::FindEvaluationEvent(0, 0, "", "", 0)); }},
        {"evaluation::OpenEvaluationEvent::ID", evaluation::OpenEvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.OpenEvaluationEvent", "OpenEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::OpenEvaluationEvent(0, 0, "", "", 0, 0)); }},
        {"evaluation::Open64EvaluationEvent::ID", evaluation::Open64EvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.Open64EvaluationEvent", "Open64EvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::Open64EvaluationEvent("")); }},
        {"evaluation::NextEvaluationEvent::ID", evaluation::NextEvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.NextEvaluationEvent", "NextEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::NextEvaluationEvent(0)); }},
        {"evaluation::AnswerEvaluationEvent::ID", evaluation::AnswerEvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.AnswerEvaluationEvent", "AnswerEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::AnswerEvaluationEvent(0, "", 0)); }},
        {"evaluation::CloseEvaluationEvent::ID", evaluation::CloseEvaluationEvent::ID,
         "korvel.vindel.control.event.evaluation.CloseEvaluationEvent", "CloseEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::CloseEvaluationEvent(0)); }},
        {"evaluation::OfflineCacheEvaluationEvent::ID", evaluation::OfflineCacheEvaluationEvent::ID,
         "VDL1.OFFLINE_CACHE_EVALUATION_EVENT", "OfflineCacheEvaluationEvent",
         [] { return std::unique_ptr<Event>(new evaluation::OfflineCacheEvaluationEvent()); }},
        {"LoginEvent::LOGIN_EVENT", LoginEvent::LOGIN_EVENT, "VDL1.LOGIN_EVENT", "LoginEvent", nullptr},
        {"LoginEvent::LOGOUT_EVENT", LoginEvent::LOGOUT_EVENT, "VDL1.LOGOUT_EVENT", "LoginEvent", nullptr},
        {"TokenEvent::VALIDATE_EVENT", TokenEvent::VALIDATE_EVENT, "VDL1.VALIDATE_EVENT", "TokenEvent", nullptr},
        {"TokenEvent::REFRESH_EVENT", TokenEvent::REFRESH_EVENT, "VDL1.REFRESH_EVENT", "TokenEvent", nullptr},
        {"user::GetModuleAchievementEvent::ID", user::GetModuleAchievementEvent::ID,
         "korvel.vindel.control.event.user.GetModuleAchievementEvent", "GetModuleAchievementEvent",
         [] { return std::unique_ptr<Event>(new user::GetModuleAchievementEvent("")); }},
        {"GetAchievementsEvent::ID", GetAchievementsEvent::ID, "korvel.vindel.control.event.GetAchievementsEvent",
         "GetAchievementsEvent",
         [] { return std::unique_ptr<Event>(new GetAchievementsEvent(std::vector<std::string>{})); }},
        {"apps::GetAchievementDetailsEvent::ID", apps::GetAchievementDetailsEvent::ID,
         "korvel.vindel.control.event.apps.GetAchievementDetailsEvent", "GetAchievementDetailsEvent",
         [] { return std::unique_ptr<Event>(new apps::GetAchievementDetailsEvent(0)); }},
        {"AchievementInfoEvent::ID", AchievementInfoEvent::ID, "VDL1.ACHIEVEMENT_INFO_EVENT", "AchievementInfoEvent",
         [] { return std::unique_ptr<Event>(new AchievementInfoEvent()); }},
        {"apps::CountNotificationEvent::ID", apps::CountNotificationEvent::ID,
         "korvel.vindel.control.event.apps.CountNotificationEvent", "CountNotificationEvent",
         [] { return std::unique_ptr<Event>(new apps::CountNotificationEvent()); }},
        {"apps::GetNotificationEvent::ID", apps::GetNotificationEvent::ID,
         "korvel.vindel.control.event.apps.GetNotificationEvent", "GetNotificationEvent",
         [] { return std::unique_ptr<Event>(new apps::GetNotificationEvent()); }},
        {"apps::ViewNotificationEvent::ID", apps::ViewNotificationEvent::ID,
         "korvel.vindel.control.event.apps.ViewNotificationEvent", "ViewNotificationEvent",
         [] { return std::unique_ptr<Event>(new apps::ViewNotificationEvent(0, "")); }},
        {"apps::CountTaskEvent::ID", apps::CountTaskEvent::ID, "korvel.vindel.control.event.apps.CountTaskEvent",
         "CountTaskEvent", [] { return std::unique_ptr<Event>(new apps::CountTaskEvent()); }},
        {"apps::GetTaskEvent::ID", apps::GetTaskEvent::ID, "korvel.vindel.control.event.apps.GetTaskEvent",
         "GetTaskEvent", [] { return std::unique_ptr<Event>(new apps::GetTaskEvent()); }},
        {"apps::ViewTaskEvent::ID", apps::ViewTaskEvent::ID, "korvel.vindel.control.event.apps.ViewTaskEvent",
         "ViewTaskEvent", [] { return std::unique_ptr<Event>(new apps::ViewTaskEvent(0, "")); }},
        {"OpenVindelQuilloEvent::ID", OpenVindelQuilloEvent::ID, "VDL.OPEN.QUILLO", "OpenVindelQuilloEvent", nullptr},
        {"OpenVindelLumetEvent::ID", OpenVindelLumetEvent::ID, "VDL.OPEN.LUMET", "OpenVindelLumetEvent", nullptr},
        {"follow::GetFollowQuestionEvent::GET_QUESTION_EVENT", follow::GetFollowQuestionEvent::GET_QUESTION_EVENT,
         "korvel.vindel.control.event.follow.GetFollowQuestionEvent", "GetFollowQuestionEvent",
         [] { return std::unique_ptr<Event>(new follow::GetFollowQuestionEvent(0, 0, 0)); }},
        {"follow::ListClassesEvent::LIST_CLASSES_EVENT", follow::ListClassesEvent::LIST_CLASSES_EVENT,
         "VAPPFOLLOW.LIST_CLASSES_EVENT", "ListClassesEvent",
         [] { return std::unique_ptr<Event>(new follow::ListClassesEvent()); }},
        {"follow::VisualizeStudentTrackEvent::VISUALIZE_STUDENT_TRACK_EVENT",
         follow::VisualizeStudentTrackEvent::VISUALIZE_STUDENT_TRACK_EVENT, "VAPPFOLLOW.VISUALIZE_STUDENT_TRACK_EVENT",
         "VisualizeStudentTrackEvent",
         [] { return std::unique_ptr<Event>(new follow::VisualizeStudentTrackEvent(0, 0, 0)); }},
        {"performance::GetPerformanceQuestionEvent::GET_QUESTION_EVENT",
         performance::GetPerformanceQuestionEvent::GET_QUESTION_EVENT,
         "korvel.vindel.control.event.performance.GetFollowQuestionEvent", "GetPerformanceQuestionEvent",
         [] { return std::unique_ptr<Event>(new performance::GetPerformanceQuestionEvent(0, 0, 0)); }},
        {"performance::FindPerformanceQuestionEvent::FIND_QUESTION_EVENT",
         performance::FindPerformanceQuestionEvent::FIND_QUESTION_EVENT,
         "korvel.vindel.control.event.performance.FindReportQuestionEvent", "FindPerformanceQuestionEvent",
         [] { return std::unique_ptr<Event>(new performance::FindPerformanceQuestionEvent(0)); }},
        {"performance::GetListEvent::EVENT_ID", performance::GetListEvent::EVENT_ID,
         "korvel.apps.performance.control.event.GetListEvent", "GetListEvent",
         [] { return std::unique_ptr<Event>(new performance::GetListEvent(0, 0, 0)); }},
        {"performance::GetListDetailsEvent::EVENT_ID", performance::GetListDetailsEvent::EVENT_ID,
         "korvel.apps.performance.control.event.GetListDetailsEvent", "GetListDetailsEvent",
         [] { return std::unique_ptr<Event>(new performance::GetListDetailsEvent(0, 0, 0)); }},
        {"performance::GetListStrengthsEvent::EVENT_ID", performance::GetListStrengthsEvent::EVENT_ID,
         "korvel.apps.performance.control.event.GetListStrengthsEvent", "GetListStrengthsEvent",
         [] { return std::unique_ptr<Event>(new performance::GetListStrengthsEvent(0, 0, 0)); }},
        {"performance::GetListWeaknessesEvent::EVENT_ID", performance::GetListWeaknessesEvent::EVENT_ID,
         "korvel.apps.performance.control.event.GetListWeaknessesEvent", "GetListWeaknessesEvent",
         [] { return std::unique_ptr<Event>(new performance::GetListWeaknessesEvent(0, 0, 0)); }},
        {"performance::GetTeachersListEvent::EVENT_ID", performance::GetTeachersListEvent::EVENT_ID,
         "korvel.apps.performance.control.event.GetTeachersListEvent", "GetTeachersListEvent",
         [] { return std::unique_ptr<Event>(new performance::GetTeachersListEvent(0, 0, 0, false, 0)); }},
        {"performance::OfflineCacheReportEvent::ID", performance::OfflineCacheReportEvent::ID,
         "VDL1.OFFLINE_CACHE_REPORT_EVENT", "OfflineCacheReportEvent",
         [] { return std::unique_ptr<Event>(new performance::OfflineCacheReportEvent()); }},
        {"bi::GetModuleProficiency::ID", bi::GetModuleProficiency::ID,
         "korvel.vindel.control.event.bi.GetModuleProficiency", "GetModuleProficiency",
         [] { return std::unique_ptr<Event>(new bi::GetModuleProficiency(0)); }},
        {"bi::GetStudentWeeklyScoreEvent::ID", bi::GetStudentWeeklyScoreEvent::ID,
         "korvel.vindel.control.event.bi.GetStudentWeeklyScore", "GetStudentWeeklyScoreEvent",
         [] { return std::unique_ptr<Event>(new bi::GetStudentWeeklyScoreEvent()); }},
        {"bi::GetStudentWeeklyRankingEvent::ID", bi::GetStudentWeeklyRankingEvent::ID,
         "korvel.vindel.control.event.bi.GetStudentWeeklyRankingEvent", "GetStudentWeeklyRankingEvent",
         [] { return std::unique_ptr<Event>(new bi::GetStudentWeeklyRankingEvent()); }},
        {"FindEndpointEvent::ID", FindEndpointEvent::ID, "udp.FIND_SERVER_EVENT", "FindEndpointEvent",
         [] { return std::unique_ptr<Event>(new FindEndpointEvent(0, 0)); }},
        {"CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT", CheckEndpointStatusEvent::CHECK_ALL_ENDPOINTS_EVENT,
         "VDL1.CHECK_ALL_ENDPOINTS_EVENT", "CheckEndpointStatusEvent", nullptr},
        {"CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT", CheckEndpointStatusEvent::CHECK_VIEW_ENDPOINT_EVENT,
         "VDL1.CHECK_VIEW_ENDPOINT_EVENT", "CheckEndpointStatusEvent", nullptr},
        {"CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO", CheckEndpointStatusEvent::GET_SERVICES_VERSION_INFO,
         "VDL1.GET_SERVICES_VERSION_INFO", "CheckEndpointStatusEvent", nullptr},
    };
    // Returned by reference, so looping over the table copies neither the vector nor the
    // std::function objects in it. The reference stays usable after the function returns because
    // the vector has static storage and lives until the program exits; with an ordinary local
    // variable the caller would be left holding a reference to a destroyed object. Later calls
    // skip the initialiser and return the same vector.
    return rows;
}

// Runs the whole table as a single test with two depths of checking. Each row has its constant
// compared with the literal; rows with a factory go on to build an event and look at what it
// reports about itself. All the assertions are of the non-fatal EXPECT kind, so one wrong string
// doesn't hide the rows after it, and a single run lists every mismatch. An exception thrown by a
// constructor is different: it leaves the loop, and the remaining rows are not reached.
TEST(EventTypes, EveryConstantHoldsItsTypeString) {
    // The row is taken by const reference, which avoids copying its std::function on each pass.
    // Rows don't influence one another: the event made for one is a local of the loop body and is
    // destroyed before the next row begins. An empty table would make the test pass without
    // checking anything, so the strength of this loop lies entirely in the rows it is given.
    for (const TypeRow& row : typeRows()) {
        // Compares characters, not addresses, because the left side is a std::string. For
        // AppEvent::ACTIVATE that means the constant has to hold "engine.REACTIVATE", which
        // differs from MenuEvent::ACTIVATE with its "menuview_activate" even though the two
        // constants share a name. This runs before the factory test below, so it covers each row,
        // including those with nullptr. Each row is compared only with its own literal: two
        // constants that held the same string would both pass if their rows said so, so uniqueness
        // across events is not established here.
        EXPECT_EQ(row.constant, row.expected) << row.name;
        // A std::function made from nullptr is empty and converts to false, so rows without a
        // factory end here with only their constant checked. The test has to come before the call
        // below, as calling an empty std::function throws std::bad_function_call.
        // LoginEvent::LOGIN_EVENT, for example, stops at this point, while
        // ModuleOpenEvent::MODULE_OPEN_EVENT goes on to be constructed with three zeros.
        if (!row.make) continue;
        // Held through the Event base, so the calls below show what code that knows only the base
        // type would see, and the same lines serve every class in the table. The unique_ptr keeps
        // the event alive for the four checks that follow and deletes it at the end of this pass,
        // including when one of them fails. The arguments come from the row's lambda; constructors
        // must therefore accept such placeholder values, for instance a null node for
        // navigation::GetSkillsEvent, without throwing.
        std::unique_ptr<Event> event = row.make();
        // Shows that the constructor hands the right constant to the base class, which the
        // comparison above can't tell: a class could define a correct ID and still pass a
        // different string on. performance::GetTeachersListEvent, built from zeros and false, has
        // to report "korvel.apps.performance.control.event.GetTeachersListEvent" with no type
        // given by the caller. The comparison is with the literal again, so a wrong constant fails
        // both lines, whereas a failure here alone points at the constructor.
        EXPECT_EQ(event->type(), row.expected) << row.name;
        // Catches a class that reports another class's name, which is easy to cause when an event
        // is written by copying a similar one. The five list requests in the performance namespace
        // show the risk: GetListEvent, GetListDetailsEvent, GetListStrengthsEvent and
        // GetListWeaknessesEvent are all built here from three zeros, GetTeachersListEvent from a
        // few values more, and apart from the type string this name is what tells them apart in
        // the test. A subclass that reported its parent's name would fail here as well.
        EXPECT_EQ(event->className(), row.className) << row.name;
        // A copy must be delivered to the same listeners as its original, so it has to keep the
        // type. clone() returns an owning pointer, and the temporary copy lives until the
        // comparison is done, then is deleted. Only the type of the copy is looked at: its class
        // name and payload are not compared here. EventPayloadTest follows the payload through a
        // copy for LoginEvent, where the user name and responder survive, and for MenuEvent, where
        // extra does.
        EXPECT_EQ(event->clone()->type(), row.expected) << row.name;
        // Asks the original event, not the copy. Fixed-type events are expected not to bubble, so
        // a constructor that starts to ask for bubbling fails here for its row. Classes whose rows
        // have nullptr are not covered by this rule: AppEvent, for one, takes a flag as its second
        // argument in EventPayloadTest, so there the choice lies with the code that creates the
        // event. A fixed-type event that really needs to bubble would require its own expected
        // value in TypeRow, as this line applies one answer to all rows with a factory.
        EXPECT_FALSE(event->bubbles()) << row.name;
    }
}

}  // namespace
}  // namespace vindel::control::event
