#include "app/business/cache/LocalDB.h"

#include "app/business/cache/Cache.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/LegacyEvaluationRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "platform/events/LifeGuard.h"
#include "platform/runtime/EventLoop.h"

namespace vindel::business::cache {

using service::ServiceCall;
using service::ServiceCallPtr;
using service::ServiceFault;
using service::ServiceResult;

namespace {
const std::string kDestination = "LocalDB";
}

LocalDB::LocalDB(platform::runtime::EventLoop& loop, const settings::StoreDirectories& dirs) : dbc(dirs), loop_(loop) {}

ServiceCallPtr LocalDB::newCall(const std::string& operation) {
    auto call = std::make_shared<ServiceCall>();
    call->operation = operation;
    call->destination = kDestination;
    currentToken = call;
    return call;
}

void LocalDB::deliver(const ServiceCallPtr& call, const std::optional<GatewayAnswer>& answer) {
    if (currentToken == call) currentToken = nullptr;
    // Copy first: a responder may add or drop responders while it runs.
    auto responders = call->responders;
    if (answer) {
        ServiceResult result(serviceAnswer(*answer), call);
        for (const auto& r : responders)
            if (r) r->callResult(result);
        return;
    }
    ServiceFault fault;
    fault.faultCode = NO_CACHE_OBJECT;
    fault.faultString = NO_CACHE_OBJECT + "#LocalDB.dbcCallback";
    fault.message = fault.faultString;
    fault.call = call;
    for (const auto& r : responders)
        if (r) r->callFault(fault);
}

ServiceCallPtr LocalDB::answerFromCache(const std::string& operation, std::string key) {
    auto call = newCall(operation);
    loop_.setTimeout(0, whileAlive(*this, [this, call, key = std::move(key)] {
        dbc.getCachedData(key, [this, call](const std::optional<GatewayAnswer>& answer) { deliver(call, answer); });
    }));
    return call;
}

ServiceCallPtr LocalDB::answerTrue(const std::string& operation) {
    auto call = newCall(operation);
    loop_.setTimeout(0, whileAlive(*this, [this, call] { deliver(call, GatewayAnswer(true)); }));
    return call;
}

ServiceCallPtr LocalDB::login(service::In<service::vo::user::LoginRequestVO> request) {
    dbc.user.emplace(request ? request->lgn.value_or("") : "", request ? request->snh.value_or("") : "");
    return answerFromCache("login", Cache::TYPE_LOGIN);
}

ServiceCallPtr LocalDB::logout() {
    dbc.logout();
    return nullptr;
}

ServiceCallPtr LocalDB::moduleOpen(service::In<service::vo::navigation::ModuloRequisicaoVO> request) {
    return answerFromCache("moduleOpen", Cache::TYPE_CONTENT + std::to_string(request ? request->IdModulo : 0));
}

ServiceCallPtr LocalDB::moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO>) {
    return answerTrue("moduleReset");
}

ServiceCallPtr LocalDB::reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) {
    return answerFromCache("reviewOpen",
                           Cache::TYPE_EVALUATION_REVIEW + (request ? request->Identifier.value_or("") : ""));
}

ServiceCallPtr LocalDB::contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) {
    return answerFromCache("contentOpen", Cache::TYPE_CONTENT + std::to_string(request ? request->IdModulo : 0));
}

ServiceCallPtr LocalDB::contentClose(service::In<service::vo::navigation::ConteudoRequisicaoVO>) {
    return answerTrue("contentClose");
}

ServiceCallPtr LocalDB::notifications() { return newCall("notifications"); }  // never answered

ServiceCallPtr LocalDB::notificationVisualized(
    service::In<service::vo::apps::notification::NotificationUserViewedRequestVO>) {
    return answerTrue("notificationVisualized");
}

ServiceCallPtr LocalDB::evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) {
    return answerFromCache("evaluation", Cache::TYPE_EVALUATION + std::to_string(request ? request->IdUsuario : 0));
}

ServiceCallPtr LocalDB::achievementVisualized(
    service::In<service::vo::apps::achievements::AchievementUserViewedRequestVO>) {
    return answerTrue("achievementVisualized");
}

}  // namespace vindel::business::cache
