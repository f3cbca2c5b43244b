#include "app/control/command/LoginCommand.h"

#include <stdexcept>

#include "app/base/Trace.h"

#include <nlohmann/json.hpp>

#include "app/business/delegate/LoginDelegate.h"
#include "app/business/service/CodedMessage.h"
#include "app/business/service/HTTPService.h"
#include "app/business/service/ServerRouter.h"
#include "app/business/service/Services.h"
#include "app/business/service/vo/navigation/NavigationResponseVO.h"
#include "app/business/service/vo/user/AuthorizationRequestVO.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/control/command/TokenCommand.h"
#include "app/error/ErrorCodes.h"
#include "app/error/VDLError.h"
#include "app/control/event/LoginEvent.h"
#include "app/control/event/TokenEvent.h"
#include "app/control/event/evaluation/OfflineCacheEvaluationEvent.h"
#include "app/control/event/navigation/GetDisciplinesEvent.h"
#include "app/control/event/navigation/OfflineCacheNavigationEvent.h"
#include "app/control/event/performance/OfflineCacheReportEvent.h"
#include "app/model/Constants.h"
#include "app/model/Features.h"
#include "app/tracker/Tracker.h"
#include "app/tracker/TrackerEvent.h"
#include "app/business/service/vo/endpoint/ConnectionEndpointVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

namespace user = business::service::vo::user;
namespace nav = business::service::vo::navigation;
using business::service::ServerRouter;
using business::service::ServiceResponder;
using business::service::ServiceResponderPtr;
using model::Constants;
using tracker::TrackerEvent;

namespace {

std::string textKey(const nlohmann::json& config, const char* key) {
    auto it = config.find(key);
    if (it == config.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

nlohmann::json parseConfiguration(const std::optional<std::string>& text) {
    // An absent configuration reads as an empty object; malformed text throws.
    if (!text || text->empty()) return nlohmann::json::object();
    return nlohmann::json::parse(*text);
}

void readContentViewerConfiguration(const nlohmann::json& c) {
    if (!c.contains("amazonUrl") || !c["amazonUrl"].is_string())
        throw std::invalid_argument("content viewer configuration without \"amazonUrl\"");
    Constants::CM_INDEX = textKey(c, "cmIndex");
    Constants::AMAZON_URL = textKey(c, "amazonUrl");
    Constants::VIDEO_PLAYER_URL = textKey(c, "flowPlayer");
    Constants::YOUTUBE_PLAYER_URL = textKey(c, "youtubeViewer");
    Constants::PDF_VIEWER_URL = textKey(c, "pdfViewer");
    Constants::IMAGE_VIEWER_URL_OLD = textKey(c, "imageViewer");
    Constants::IMAGE_VIEWER_URL = textKey(c, "imageVisualizador");
    Constants::AUDIO_VIEWER_URL = textKey(c, "audioViewer");
    Constants::OFFLINE_SERVLET = textKey(c, "offlineServlet");
    Constants::OFFLINE_MULTIMEDIA = textKey(c, "offlineMultimedia");
    Constants::OFFLINE_VIDEO_PLAYER_URL = textKey(c, "offlineFlowPlayer");
    Constants::OFFLINE_IMAGE_VIEWER_URL = textKey(c, "offlineImageViewer");
    Constants::LOG_AUTH_URL = textKey(c, "logAuth");
    if (Constants::LOG_AUTH_URL.empty()) Constants::PROTECTED_URL = false;
    std::string host = Constants::AMAZON_URL;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (host.rfind(scheme, 0) == 0) {
            host.erase(0, scheme.size());
            break;
        }
    }
    Constants::AMAZON_HOST = host;
}

std::shared_ptr<AbstractApp> makeDescriptor(const user::AppVO& app) {
    const bool onBar = app.VisivelNaBarra();
    switch (app.IdTipoApp()) {
        case AbstractApp::TYPE_INTERNAL: {
            auto d = std::make_shared<InternalApp>();
            d->type = onBar ? AbstractApp::APP_BAR : AbstractApp::APP_HIDDEN;
            switch (app.Id) {
                case user::AppVO::APP_PERFORMANCE_ID: d->kind = "AppPerformance"; break;
                case user::AppVO::APP_ACHIEVEMENTS_ID:
                    d->kind = "AppAchievement";
                    d->fullscreen = true;
                    break;
                case user::AppVO::APP_TASK_ID: d->kind = "AppTask"; break;
                case user::AppVO::APP_CONTENTVIEWER_ID:
                    d->kind = "AppContentViewer";
                    d->popup = true;
                    readContentViewerConfiguration(parseConfiguration(app.Configuracao()));
                    break;
                case user::AppVO::APP_INDEX_SCHOOL_ID: d->kind = "AppIndexSchool"; break;
                case user::AppVO::APP_INDEX_VINDEL_ID: d->kind = "AppIndexVindel"; break;
                case user::AppVO::CREDITS_ID:
                    Constants::POPUP_CREDITS_URL = textKey(parseConfiguration(app.Configuracao()), "credUrl");
                    break;
                case user::AppVO::APP_ACADEMY_ID: d->kind = "AppAcademy"; break;
                default: break;
            }
            return d;
        }
        case AbstractApp::TYPE_EVALUATION: {
            auto d = std::make_shared<InternalApp>();
            d->type = AbstractApp::APP_HIDDEN;
            d->kind = app.Id == user::AppVO::APP_EVALUATION_ID ? "AppEvaluation" : "AppEvaluationReview";
            return d;
        }
        case AbstractApp::TYPE_EXTERNAL: {
            const nlohmann::json c = parseConfiguration(app.Configuracao());
            auto d = std::make_shared<ExternalApp>();
            d->type = onBar ? AbstractApp::APP_BAR : AbstractApp::APP_HIDDEN;
            d->scheme = textKey(c, "scheme");
            d->androidPath = textKey(c, "androidPath");
            d->windowsPath = textKey(c, "windowsPath");
            d->androidDownload = textKey(c, "androidDownload");
            d->iosDownload = textKey(c, "iosDownload");
            return d;
        }
        default: return nullptr;
    }
}

}  // namespace


// ---- Catalogue ----------------------------------------------------------------------------------

std::shared_ptr<AppCatalogue> LoginCommand::getAppInstances(
    const std::vector<std::shared_ptr<user::AppVO>>& apps,
    const std::function<void(const std::string& description)>& reportUnknown) {
    auto catalogue = std::make_shared<AppCatalogue>();
    for (const auto& app : apps) {
        if (!app) continue;
        std::shared_ptr<AbstractApp> d = makeDescriptor(*app);
        if (!d) {
            if (reportUnknown)
                reportUnknown("[LoginCommand.getAppInstances] Tipo '" + std::to_string(app->IdTipoApp()) +
                              "' do app desconhecido!");
            continue;
        }
        d->title = app->Nome().value_or("");
        d->id = app->Id;
        d->description = app->Descricao().value_or("");
        (*catalogue)[app->Id] = d;
    }
    return catalogue;
}

std::string LoginCommand::roleLabel(const user::LoginResponseVO& login) {
    if (login.isStudent()) return "Aluno";
    if (login.isTeacher()) return "Educador";
    if (login.isDirector()) return "Diretor";
    if (login.Secretary()) return "Secretaria";
    if (login.isAuthor()) return "Autor";
    if (login.isAdmin()) return "Admin";
    return "Outros";
}

// ---- Entry --------------------------------------------------------------------------------------

LoginCommand::LoginCommand() { priority_ = 1; }

void LoginCommand::execute(platform::events::Event& e) {
    auto* request = dynamic_cast<event::LoginEvent*>(&e);
    // The logout calls no service: its reset may not wait for a ping that may never answer.
    if (request && request->type() == event::LoginEvent::LOGOUT_EVENT) {
        keepEvent(e);
        logout();
        return;
    }
    if (request) caller_ = request->responder;
    AbstractCommand::execute(e);
}

void LoginCommand::executeRequest() {
    auto* e = eventAs<event::LoginEvent>();
    if (e) login();  // a logout never reaches the gate (execute)
}

void LoginCommand::login() {
    action_ = std::string(TrackerEvent::ACT_LOGIN);
    // A login begins a session of its own: no gate an ended one left shut holds its requests.
    model_->allowRequests = true;
    Constants::NEEDED_LOGOUT = false;
    auto* e = eventAs<event::LoginEvent>();
    user::AuthorizationRequestVO descriptor;
    descriptor.Version = Constants::APP_VERSION_LABEL;
    auto request = std::make_shared<user::LoginRequestVO>();
    request->lgn = e->username;
    request->snh = e->password;
    request->jdsSetter(descriptor);
    const std::string& service = Constants::OFFLINE ? ServerRouter::USER_SERVER : ServerRouter::AUTHENTICATION_SERVER;
    callService(service, [&](business::service::Connector& c) { return c.login(request); });
    // Without a chosen endpoint the time-out runs too, so that such a login still ends.
    if (!model_->selectedEndpoint || !model_->selectedEndpoint->online) startTimeout();
    markSent();
}

void LoginCommand::logout() {
    action_ = std::string(TrackerEvent::ACT_LOGOUT);
    endSession();
    dispose();
}

// The session's tokens and flags go with it: the next pupil's pings and login carry none of them,
// and nothing of this session blocks the next login's requests.
void LoginCommand::endSession() {
    sessionBegun_ = false;
    model_->allowRequests = true;
    model_->dispose();
    Constants::TOKEN.clear();
    Constants::TKA.clear();
    model::Features::PACK_CODE.clear();
    Constants::NEEDED_LOGOUT = false;
}

// ---- Time-out -----------------------------------------------------------------------------------

void LoginCommand::startTimeout() {
    stopTimeout();
    if (!loop_) return;
    const int ms = Constants::DATA_REFRESH_TIME > 0 ? Constants::DATA_REFRESH_TIME : 15000;
    auto me = self<LoginCommand>();
    timeoutTimer = loop_->setTimeout(ms, [me] { me->timeoutHandler(); });
    timeoutArmed_ = true;
}

void LoginCommand::stopTimeout() {
    if (!timeoutArmed_) return;
    timeoutArmed_ = false;
    if (loop_) loop_->clearTimeout(timeoutTimer);
}

ServiceFault LoginCommand::timeoutFault() {
    ServiceFault f;
    f.faultCode = "0";
    f.faultDetail = "0#" + TIMEOUT_MESSAGE;
    f.message = *f.faultDetail;
    return f;
}

// The login ends here, with the fault whose alert is the time-out's (id 0): the login screen takes
// ENTRAR again at once, and the request stops retrying. An answer that still comes finds nobody,
// so a login the pupil gave up on never completes behind a newer one.
void LoginCommand::timeoutHandler() {
    timeoutArmed_ = false;
    timeoutTimer = 0;
    if (isDisposed()) return;
    callerFault(timeoutFault());
}

// ---- Login answer -------------------------------------------------------------------------------

void LoginCommand::result(const ServiceResult& answer) {
    if (isDisposed()) return;
    try {
        std::shared_ptr<user::LoginResponseVO> login = business::service::answerRecord<user::LoginResponseVO>(answer.result);
        if (!login) {
            if (auto bare = business::service::answerRecord<user::AuthorizationResponseVO>(answer.result)) {
                login = std::make_shared<user::LoginResponseVO>();
                login->jds = bare;
            }
        }
        if (!login) throw error::VDLError(NO_RECORD_MESSAGE, error::ErrorCodes::REFERENCE);

        sessionBegun_ = true;
        model_->loginData = login;
        model_->showRanking = login->showRakning();
        model_->hasManager = login->Gerenciador();
        model_->Atualizado = login->Atualizado();
        Constants::TOKEN = login->jds && login->jds->Token ? *login->jds->Token : std::string();
        Constants::TKA = login->tka.value_or("");
        model_->isStudent = login->isStudent();
        model_->validTasks = login->TaskCount();
        model_->allowRequests = true;
        model::Features::PACK_CODE = login->featuresPackCode();

        stopTimeout();
        if (Constants::OFFLINE) requestOfflineCache();
        else requestApps();

        tracker::Tracker& t = tracker_ ? *tracker_ : tracker::Tracker::getInstance();
        const auto elapsed = static_cast<std::uint32_t>(std::max<std::int64_t>(0, nowMs() - duration));
        t.trackTiming(tracker::TrackTimingVO(std::string(Constants::DEMO == 2 ? TrackerEvent::CAT_REQUEST_OFF
                                                                               : TrackerEvent::CAT_REQUEST),
                                             elapsed)
                          .withName(std::string(TrackerEvent::ACT_LOGIN))
                          .withLabel(std::string(TrackerEvent::LBL_RESULT)));
        t.trackEvent(tracker::TrackEventVO(std::string(TrackerEvent::CAT_SCHOOL), std::string(TrackerEvent::ACT_ACESS))
                         .withLabel(login->NomeEscola().value_or(""))
                         .withValue(1));
        t.trackEvent(tracker::TrackEventVO(std::string(TrackerEvent::CAT_ROLE), std::string(TrackerEvent::ACT_ACESS))
                         .withLabel(roleLabel(*login))
                         .withValue(1));
    } catch (...) {
        failWith(std::current_exception());
    }
}

void LoginCommand::fault(const ServiceFault& f) {
    if (isDisposed()) return;
    // A stream error of the local authentication: "2032", or, from a server on this machine, the
    // transport's fault without code or detail. No other answer of this request follows, so the
    // login ends now with the answer its time-out would give.
    const auto call = f.call.lock();
    const bool localAuth = call && call->operation.find(LOCAL_AUTH_OPERATION) != std::string::npos;
    const bool streamError = f.faultCode == STREAM_ERROR_CODE || f.errorID == 2032 ||
                             (f.faultCode.empty() && f.faultDetail.value_or("").empty());
    if (localAuth && streamError) {
        callerFault(timeoutFault());
        return;
    }
    stopTimeout();
    AbstractCommand::fault(f);
}

// A catalogue that cannot be read is an answer of the server that sent it, never a lost
// connection; what failed goes to the trace.
ServiceFault LoginCommand::handlerFault(const std::exception& e) {
    util::trace("LoginCommand: catálogo de apps ilegível:", e.what());
    ServiceFault f;
    f.faultString = business::service::HTTPService::SEND_SUCCESS;
    f.faultDetail = std::string(NO_CATALOGUE_DETAIL);
    f.message = *f.faultDetail;
    return f;
}

void LoginCommand::failWith(std::exception_ptr error) {
    stopTimeout();
    if (isDisposed()) return;
    if (sessionBegun_) endSession();
    _onError(error);
    dispose();
}

// A login that does not reach the menu ends the session its answer began, before the caller
// shows the failure: the next login starts from nothing of it.
void LoginCommand::callerFault(const ServiceFault& f) {
    if (isDisposed()) return;
    stopTimeout();
    if (sessionBegun_) endSession();
    ServiceResponderPtr caller = caller_;
    dispose();
    if (caller) caller->callFault(f);
}

template <class T>
ServiceResponderPtr LoginCommand::step(void (LoginCommand::*onResult)(const std::shared_ptr<T>&)) {
    auto me = self<LoginCommand>();
    return business::service::recordResponder<T>(
        [me, onResult](const std::shared_ptr<T>& answer) {
            if (!me->isDisposed()) ((*me).*onResult)(answer);
        },
        [me](const ServiceFault& f) { me->callerFault(f); });
}

// ---- Later steps --------------------------------------------------------------------------------

void LoginCommand::requestOfflineCache() {
    auto me = self<LoginCommand>();
    auto faultTo = [me](const ServiceFault& f) { me->callerFault(f); };
    auto report = business::service::completionResponder(
        [me] {
            if (!me->isDisposed()) me->requestApps();
        },
        faultTo);
    auto evaluation = business::service::completionResponder(
        [me, report] {
            if (me->isDisposed()) return;
            event::performance::OfflineCacheReportEvent e(report);
            me->dispatcher_->dispatchEvent(e);
        },
        faultTo);
    auto navigation = business::service::completionResponder(
        [me, evaluation] {
            if (me->isDisposed()) return;
            event::evaluation::OfflineCacheEvaluationEvent e(evaluation);
            me->dispatcher_->dispatchEvent(e);
        },
        faultTo);
    event::navigation::OfflineCacheNavigationEvent e(navigation);
    dispatcher_->dispatchEvent(e);
}

void LoginCommand::requestApps() {
    auto request = std::make_shared<user::AppRequestVO>();
    request->Version = Constants::APP_VERSION_LABEL;
    auto server = model_->serverRouter ? model_->serverRouter->getServerByName(ServerRouter::USER_SERVER) : nullptr;
    if (!server || !services_) {
        ServiceFault f;
        f.faultCode = std::to_string(error::ErrorCodes::EVENT_FLOW);
        f.faultString = NO_CONNECTION_STRING;
        f.faultDetail = std::string(CLASS_NAME) + UNSERVED_DETAIL_SUFFIX;
        callerFault(f);
        return;
    }
    business::delegate::LoginDelegate delegate(*services_, server, step(&LoginCommand::requestDisciplines));
    delegate.requestId = requestId();  // the catalogue is asked for under the login's id
    delegate.apps(request);
}

void LoginCommand::requestDisciplines(const std::shared_ptr<user::ListAppsResponseVO>& list) {
    if (!list) {
        callerFault(handlerFault(std::invalid_argument("no app list in the answer")));
        return;
    }
    const std::vector<std::shared_ptr<user::AppVO>>& apps = list->Apps;
    tracker::Tracker& t = tracker_ ? *tracker_ : tracker::Tracker::getInstance();
    auto report = [&t](const std::string& description) {
        t.trackException(tracker::TrackExceptionVO(false).withDescription(description));
    };
    try {
        model_->apps = getAppInstances(apps, report);
    } catch (const std::exception& e) {
        // A catalogue that cannot be read ends the login with the error, from any server.
        callerFault(handlerFault(e));
        return;
    }
    const bool indicated = model_->loginData && model_->loginData->isStudent();
    event::navigation::GetDisciplinesEvent e(indicated, step(&LoginCommand::onRequestDisciplinesResult));
    dispatcher_->dispatchEvent(e);
}

void LoginCommand::onRequestDisciplinesResult(const std::shared_ptr<nav::NavigationResponseDisciplineVO>& disciplines) {
    if (!disciplines || !disciplines->NavigationsGetter()) {
        // An answer without the list of areas is no tree: the menu would open on nothing.
        ServiceFault f;
        f.faultString = business::service::HTTPService::SEND_SUCCESS;
        f.faultDetail = std::string(NO_TREE_DETAIL);
        f.message = *f.faultDetail;
        callerFault(f);
        return;
    }
    model_->loginDisciplines = disciplines->NavigationsGetter();
    ServiceResponderPtr caller = caller_;
    std::shared_ptr<user::LoginResponseVO> loginData = model_->loginData;
    try {
        if (caller) caller->callResult(loginData);
    } catch (const error::VDLError& e) {
        ServiceFault f;
        f.faultCode = e.id;
        f.faultString = e.id + "#" + e.message;
        f.faultDetail = f.faultString;
        f.message = f.faultString;
        if (caller) caller->callFault(f);
    }
    dispose();
}

// ---- Table --------------------------------------------------------------------------------------

void registerLoginCommands(platform::ioc::Container& container) {
    container.mapCommand<LoginCommand>(event::LoginEvent::LOGIN_EVENT);
    container.mapCommand<LoginCommand>(event::LoginEvent::LOGOUT_EVENT);
    container.mapCommand<TokenCommand>(event::TokenEvent::VALIDATE_EVENT);
    container.mapCommand<TokenCommand>(event::TokenEvent::REFRESH_EVENT);
}

void addLoginServiceBindings(model::ServiceBindings& bindings) {
    bindings[ServerRouter::USER_SERVER].commands.push_back(typeid(LoginCommand));
}

}  // namespace vindel::control::command
