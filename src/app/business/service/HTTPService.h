#pragma once
// The HTTP/JSON connector: every operation is one request to the service's base URL with the
// app's common headers, answered later on the loop as a ServiceResult or a ServiceFault handed to
// the call's first responder.
//
// Guarantees:
//  - an operation returns its call at once; the answer never arrives inside it;
//  - every request ends with exactly one answer (or none when the call has no responder then);
//    further transport events of that request are ignored;
//  - each request carries its own state, so a connector that Services replaced still answers the
//    requests it started, and overlapping requests never read each other's state;
//  - 301, 302, 303, 307 and 308 follow one rule, at most kMaxRedirects times; relative targets
//    resolve against the URL that answered. Within the built URL's origin (scheme, host, port) the
//    same request goes again; a redirect to another origin ends as a fault, whatever the method;
//  - no connector is made for a service without an http(s) address (Services::hasAddress), so
//    nothing is sent before a server is chosen;
//  - an answer that cannot be read, one above MAX_ANSWER_BYTES, a refused redirect, 401 and 403
//    end as faults of a server that answered ("Send_Sucess"), so the command base never retries them;
//  - an exception thrown by a responder's callback is not caught here: it reaches the loop's
//    dispatch boundary like any other app error, and the request is not answered again;
//  - the "GUID" header is the request id this connector was made for (forRequest), sent on every
//    redirect too; a connector made for no request sends it empty.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/business/service/Connector.h"
#include "app/business/service/ServerVO.h"
#include "app/business/service/ServiceResult.h"
#include "platform/json/MappingError.h"

namespace vindel::platform::http { class HttpClient; }
namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::business::service {

// What an operation's answer becomes: the answer's text turned into the result value. A text that
// holds no value, or a record without a member it needs, is an unreadable answer.
struct AnswerType {
    struct Decoded {
        ServiceAnswer value;  // the record or plain value the answer's name picks
        std::optional<platform::json::MappingError> error;
    };
    std::string name;  // the record type's name, "Object", "Boolean"
    std::function<Decoded(std::string_view text)> decode;

    template <class T>
    static AnswerType record();
    static AnswerType plainObject();  // the decoded value itself (nlohmann::json)
    static AnswerType truthValue();   // a bool
};

// The transport every HTTP connector shares.
struct HttpTransport {
    platform::http::HttpClient& client;
    platform::runtime::EventLoop& loop;
};

class HTTPService : public Connector {
public:
    static inline const std::string SEND_FAILED = "Send_Failed";
    static inline const std::string SEND_SUCCESS = "Send_Sucess";
    static constexpr int HTTP_SUCCESS_200 = 200;
    static constexpr int HTTP_REDIRECT_301 = 301;
    static constexpr int HTTP_REDIRECT_307 = 307;
    static constexpr int HTTP_NOT_FOUND_400 = 400;
    static constexpr int HTTP_UNAUTHORIZED_FOUND_401 = 401;
    static constexpr int HTTP_NOT_FOUND_500 = 500;
    static inline const std::string HTTP_INTERNAL_SERVER_ERROR = "'Internal Server Error'";
    static constexpr int kMaxRedirects = 5;

    // Body of the "authorization" operation.
    static inline const std::string AUTHORIZATION_BODY = "{}";

    HTTPService(std::string destination, std::string endpoint, ServerPtr server, HttpTransport transport,
                std::string requestId = {});

    const ServerPtr& server() const { return server_; }
    const std::string& destination() const { return destination_; }
    const std::string& requestId() const { return requestId_; }
    // This connector for one request: the same service and transport, sending `requestId` as GUID.
    std::shared_ptr<HTTPService> forRequest(std::string requestId) const;

    // The request routine every operation goes through.
    ServiceCallPtr _request(const std::string& method, const ServerPtr& server, AnswerType answer,
                            const std::string& controller = {}, const std::string& operation = {},
                            const platform::json::Record* query = nullptr,
                            std::shared_ptr<const platform::json::Record> body = nullptr, int timeOutMs = 0);

    // The query text of a record ("" for none, "?" for a record without fields); values encoded.
    static std::string toStrParams(const platform::json::Record* record);
    // The "User-Agent" value of every request.
    static std::string userAgent();

    // ---- Answer helpers (exposed for tests) -----------------------------------------------------
    // The login answer as a value: an object with "jds" as a nested object, or a text (an error).
    struct Unwrapped {
        std::optional<nlohmann::json> object;
        std::string errorText;
        std::optional<platform::json::MappingError> failure;  // not JSON at all
    };
    static Unwrapped unstringfy(std::string_view body);
    // The login records from an unwrapped answer: the user's own keys picked, "jds.User" required.
    static AnswerType::Decoded authenticationExtract(const nlohmann::json& object);
    static std::string _processAuthenticationError(std::string_view dump);
    static bool isHtml(std::string_view body);
    static bool isLocalServerUrl(std::string_view url);

    // ---- Operations -----------------------------------------------------------------------------
    ServiceCallPtr online(int timeOutMs = 0) override;
    ServiceCallPtr login(In<vo::user::LoginRequestVO>) override;
    ServiceCallPtr validateToken(In<vo::token::ValidateTokenVO>) override;
    ServiceCallPtr refreshToken(In<vo::token::RefreshTokenVO>) override;
    ServiceCallPtr authorization(In<vo::user::AuthenticationRequestVO>) override;
    ServiceCallPtr apps(In<vo::user::AppRequestVO>) override;
    ServiceCallPtr disciplines(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr levels(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr skills(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr modules(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr moduleAchievement(In<vo::apps::achievements::ModuleAchievementRequestVO>) override;
    ServiceCallPtr openContent(In<vo::navigation::ContentRequestVO>) override;
    ServiceCallPtr contents(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr ancestryByCode(In<vo::navigation::ParentNodeByNodeCodeRequestVO>) override;
    ServiceCallPtr ancestryById(In<vo::navigation::ParentNodeByNodeIdRequestVO>) override;
    ServiceCallPtr index(In<vo::navigation::NavigationRequestVO>) override;
    ServiceCallPtr evaluationFind(In<vo::evaluation::OpenRequestVO>) override;
    ServiceCallPtr evaluationOpen(In<vo::evaluation::OpenRequestVO>) override;
    ServiceCallPtr evaluationOpen64(In<vo::evaluation::Open64RequestVO>) override;
    ServiceCallPtr evaluationNext(In<vo::evaluation::NextAndCloseRequestVO>) override;
    ServiceCallPtr evaluationAnswer(In<vo::evaluation::AnswerRequestVO>) override;
    ServiceCallPtr evaluationClose(In<vo::evaluation::NextAndCloseRequestVO>) override;
    ServiceCallPtr questionFind(In<vo::evaluation::QuestionFindRequestVO>) override;
    ServiceCallPtr notifications() override;
    ServiceCallPtr tasks(In<vo::apps::task::ListTasksRequestVO>) override;
    ServiceCallPtr logout() override;
    ServiceCallPtr moduleReset(In<vo::navigation::RestartModuleRequestVO>) override;
    ServiceCallPtr reviewOpen(In<vo::evaluation::QuestionsRequestVO>) override;
    ServiceCallPtr notificationVisualized(In<vo::apps::notification::NotificationUserViewedRequestVO>) override;
    ServiceCallPtr taskVisualized(In<vo::apps::task::TaskUserViewedRequestVO>) override;
    ServiceCallPtr notificationCount() override;
    ServiceCallPtr taskCount() override;
    ServiceCallPtr achievements(In<vo::apps::achievements::ListAchievementRequestVO>) override;
    ServiceCallPtr achievementVisualized(In<vo::apps::achievements::AchievementUserViewedRequestVO>) override;
    ServiceCallPtr achievementDetails(In<vo::apps::achievements::AchievementRequestVO>) override;
    ServiceCallPtr indexVindel(In<vo::apps::index::ClientIndexRequestVO>) override;
    ServiceCallPtr indexSchool(In<vo::apps::index::ClientIndexRequestVO>) override;
    ServiceCallPtr checkIndexSchool(In<vo::apps::index::ClientIndexRequestVO>) override;
    ServiceCallPtr listPerformance(In<vo::apps::performance::PerformanceRequestVO>) override;
    ServiceCallPtr listPerformanceStrengths(In<vo::apps::performance::PerformanceRequestVO>) override;
    ServiceCallPtr listPerformanceWeaknesses(In<vo::apps::performance::PerformanceRequestVO>) override;
    ServiceCallPtr listPerformanceDetails(In<vo::apps::performance::PerformanceRequestVO>) override;
    ServiceCallPtr listTeachersPerformance(In<vo::apps::performance::PerformanceRequestVO>) override;
    ServiceCallPtr getQuestion(In<vo::report::QuestionViewRequestVO>) override;
    ServiceCallPtr monitoringListClasses(In<vo::apps::monitoring::MonitoringListRequestVO>) override;
    ServiceCallPtr monitoringVisualizeStudentTrack(In<vo::apps::monitoring::MonitoringRequestVO>) override;
    ServiceCallPtr monitoringGetQuestion(In<vo::report::QuestionViewRequestVO>) override;
    ServiceCallPtr getContentURL(In<vo::navigation::ProtectedUrlRequestVO>) override;
    ServiceCallPtr offlineCache() override;
    ServiceCallPtr indication(In<vo::navigation::IndicationRequestVO>) override;
    ServiceCallPtr practices(In<vo::apps::academy::PracticeRequestVO>) override;
    ServiceCallPtr evaluationList(In<vo::report::MenuContentAchievementsRequestVO>) override;
    ServiceCallPtr cube(In<vo::bi::BICubeRequestVO>) override;
    ServiceCallPtr customCube(In<vo::bi::BICustomCubeRequestVO>) override;

private:
    template <class Answer, class Body>
    ServiceCallPtr post(const std::string& controller, const std::string& operation, const In<Body>& body);
    template <class Answer, class Query>
    ServiceCallPtr get(const std::string& controller, const std::string& operation, const In<Query>& query);

    std::string destination_;
    std::string endpoint_;
    ServerPtr server_;
    HttpTransport transport_;
    std::string requestId_;  // the "GUID" header
};

}  // namespace vindel::business::service
