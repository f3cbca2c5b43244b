#include "app/business/cache/Service.h"

#include <algorithm>

#include "app/business/cache/GatewayAnswer.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/notification/NotificationRecords.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/LegacyEvaluationRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace vindel::business::cache {

using platform::remoting::Value;
using service::ServiceCallPtr;
namespace user_vo = service::vo::user;

namespace {
template <typename T>
GatewayAnswer mapped(const Value& v) {
    auto parsed = platform::json::parse<T>(v.toJsonText());
    if (!parsed) return std::make_shared<Value>(v);
    return std::make_shared<T>(std::move(*parsed));
}

GatewayAnswer convert(const Value& v, bool login) {
    if (v.kind == Value::Kind::Boolean) return v.boolean;
    if (login && v.kind == Value::Kind::Object) {
        if (v.className == "AuthorizationResponseVO") return mapped<user_vo::AuthorizationResponseVO>(v);
        return mapped<user_vo::LoginResponseVO>(v);
    }
    return std::make_shared<Value>(v);
}
}  // namespace

Service::Service(platform::http::HttpClient& client, std::string destination, std::string endpoint)
    : serviceControl(client, std::move(destination), {{CHANNEL_ID, std::move(endpoint), 30, 30}}) {}

ServiceCallPtr Service::send(const std::string& controller, const std::string& operation,
                             std::shared_ptr<const platform::json::Record> body, Answer answer) {
    auto call = std::make_shared<service::ServiceCall>();
    call->source = CONTROLLER_PREFIX + controller;
    call->operation = operation;
    call->body = body;
    call->destination = serviceControl.destination();

    std::vector<Value> arguments;
    if (body) arguments.push_back(Value::fromJsonText(platform::json::toText(*body)).value_or(Value::null()));
    serviceControl.source = call->source;
    auto pending = serviceControl.call(operation, std::move(arguments));
    pending_.push_back(pending);

    // The transfer keeps its call until the answer: the caller may drop its handle meanwhile.
    auto finish = [this, raw = pending.get()] {
        std::erase_if(pending_, [raw](const auto& p) { return p.get() == raw; });
    };
    const bool login = answer == Answer::Login;
    pending->addResponder(
        {[call, finish, login](const Value& v) {
             finish();
             service::ServiceResult result(serviceAnswer(convert(v, login)), call);
             auto responders = call->responders;
             for (const auto& r : responders)
                 if (r) r->callResult(result);
         },
         [call, finish](const platform::remoting::Fault& f) {
             finish();
             service::ServiceFault fault;
             fault.faultCode = f.faultCode;
             fault.faultString = f.faultString;
             if (!f.faultDetail.empty()) fault.faultDetail = f.faultDetail;
             fault.message = f.faultCode + " " + f.faultString;
             fault.call = call;
             auto responders = call->responders;
             for (const auto& r : responders)
                 if (r) r->callFault(fault);
         }});
    registered(call);
    return call;
}

ServiceCallPtr Service::online(int) { return send("LoginController", "Online", nullptr, Answer::Plain); }

ServiceCallPtr Service::login(service::In<user_vo::LoginRequestVO> request) {
    return send("LoginController", "Index", request, Answer::Login);
}

ServiceCallPtr Service::moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO> request) {
    return send("NavegacaoController", "ReiniciarModuloModularizacao", request, Answer::Plain);
}

ServiceCallPtr Service::reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) {
    return send("BuscarQuestaoController", "BuscarQuestoes", request, Answer::Plain);
}

ServiceCallPtr Service::contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) {
    return send("NavegacaoController", "AbrirConteudoModularizacao", request, Answer::Plain);
}

ServiceCallPtr Service::notificationVisualized(
    service::In<service::vo::apps::notification::NotificationUserViewedRequestVO> request) {
    return send("AppController", "VisualizarNotificacao",
                std::static_pointer_cast<const platform::json::Record>(request), Answer::Plain);
}

ServiceCallPtr Service::evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) {
    return send("AvaliacaoController", "AvaliacaoModularizacao", request, Answer::Plain);
}

ServiceCallPtr Service::achievementVisualized(
    service::In<service::vo::apps::achievements::AchievementUserViewedRequestVO> request) {
    return send("AppController", "VisualizarConquista",
                std::static_pointer_cast<const platform::json::Record>(request), Answer::Plain);
}

}  // namespace vindel::business::cache
