#pragma once
// The error-id vocabulary. Callers write these values themselves; they are the keys of the
// errors bundle (see ErrorTexts).

#include <array>
#include <string_view>

namespace vindel::control::error {

struct ErrorCodes {
    ErrorCodes() = delete;

    // Numeric ids.
    static constexpr int PROPERTY_NOTSET = 10;
    static constexpr int EVENT_FLOW = 20;
    static constexpr int REFERENCE = 30;
    static constexpr int TYPE = 40;
    static constexpr int TYPE_UNDEFINED = 50;
    static constexpr int PERMISSION = 60;
    static constexpr int QUESTION_HASH = 70;
    static constexpr int BUFFER = 80;
    static constexpr int FILE = 90;

    // Text ids.
    static constexpr std::string_view INVALID_SESSION = "NoSession";
    static constexpr std::string_view NO_SERVER_CONNECTION = "NoConection";
    static constexpr std::string_view SERVER_TIMEOUT = "ServerTimeout";
    static constexpr std::string_view SERVER_FAILED = "ServerError";  // a 5xx answer; its message is the server's own
    static constexpr std::string_view LOGIN_EMPTY = "LoginEmpty";
    static constexpr std::string_view OPEN_CONTENT = "OpenContent";
    static constexpr std::string_view LINK_REFUSED = "LinkRefused";  // a link of a scheme the app does not open
    // An https server whose certificate could not be verified: who answers is unknown.
    static constexpr std::string_view SERVER_IDENTITY_UNVERIFIED = "ServerIdentityUnverified";
    static constexpr std::string_view OPEN_TEXT_CONTENT = "OpenTextContent";
    static constexpr std::string_view OPEN_YOUTUBE_CONTENT = "OpenYoutubeContent";
    static constexpr std::string_view CLOSE_APP = "CloseApp";
    static constexpr std::string_view NOTIFICATION_VISUALIZED = "NotificationVisualized";
    static constexpr std::string_view NOTIFICATION_RESULT = "NotificationResult";
    static constexpr std::string_view TASK_VISUALIZED = "TaskVisualized";
    static constexpr std::string_view TASK_RESULT = "TaskResult";
    static constexpr std::string_view ACHIEVEMENT_DATA = "AchievementData";
    static constexpr std::string_view ACHIEVEMENT_INFO = "AchievementInfo";
    static constexpr std::string_view ACHIEVEMENT_RESULT = "AchievementResult";
    static constexpr std::string_view OPEN_MODULE_DIRECT = "OpenModuleDirect";
    static constexpr std::string_view EVALUATION_DATA_START = "EvaluationStart";
    static constexpr std::string_view EVALUATION_DATA_NEXT = "EvaluationNext";
    static constexpr std::string_view EVALUATION_READY = "EvaluationReady";
    static constexpr std::string_view EVALUATION_REFRESH = "EvaluationRefresh";
    static constexpr std::string_view EVALUATION_INTERNAL = "EvaluationInternal";
    static constexpr std::string_view EVALUATION_RESULT = "EvaluationResult";
    static constexpr std::string_view EVALUATION_REVIEW_RESULT = "EvaluationReviewResult";
    static constexpr std::string_view APPCONTENT_REQUEST_URL = "ContentRequestURL";
    static constexpr std::string_view APPCONTENT_READY = "ContentReady";
    static constexpr std::string_view APPCONTENT_INTERNAL = "ContentInternal";
    static constexpr std::string_view APPCONTENT_INTERNAL_TIMEOUT_TRY = "ContentInternalTimeout";
    static constexpr std::string_view INDEX_INVALID_APP_TYPE = "IndexInvalidAppType";
    static constexpr std::string_view INDEX_REQUEST_LEVEL = "IndexRequestLevel";
    static constexpr std::string_view INDEX_AXIS_NOT_FOUND = "IndexAxisNotFound";
    static constexpr std::string_view INDEX_NULL_LEVEL_LIST = "IndexNullLevelList";
    static constexpr std::string_view INDEX_TO_SCREEN_MODULES = "IndexToScreenModules";
    static constexpr std::string_view INDEX_FAILED_TO_OPEN_MODULE = "IndexFailedToOpenModule";
    static constexpr std::string_view UPD_ROUTINE_FAILED = "UdpRountineFailed";
    static constexpr std::string_view ENDPOINT_PING_ROUTINE_FAILED = "EndpointPingRoutineFailed";
    // A broken file of server choices that start-up repaired: the pupil is told so, not to reinstall.
    static constexpr std::string_view SERVER_FILE_REPAIRED = "ServerFileRepaired";
    static constexpr std::string_view SERVER_FILE_UNWRITABLE = "ServerFileUnwritable";

    // Server code prefixes and other texts.
    static constexpr std::string_view CORRECT_VERSION_25 = "120";
    static constexpr std::string_view MUST_UPDATE = "102";
    static constexpr std::string_view EXPIRED_SESSION = "004";
    static constexpr std::string_view IO_ERROR = "2032";
    static constexpr std::string_view AUTHENTICATION = "authentication/";
    static constexpr std::string_view NATIVE_PROCESS =
        "[OpenAppCommand.openExternalApp] Erro ao executar NativeProcess.";

    // Ids reported as a login analytics event instead of an exception (whole-id match).
    static constexpr std::array<std::string_view, 17> LOGIN_ERRORS_ID = {
        "Auth9", "Auth8", "Auth6", "Auth4.1", "Auth4", "Auth13", "Auth12", "Auth11", "Auth10",
        "120.1", "110.1", "108.1", "107.1", "102.1", "101.1", "100.1", "LoginEmpty"};

    static bool isLoginError(std::string_view id) {
        for (std::string_view e : LOGIN_ERRORS_ID)
            if (e == id) return true;
        return false;
    }
};

}  // namespace vindel::control::error
