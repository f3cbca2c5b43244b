#include "app/business/cache/ServiceDB.h"

#include "app/business/cache/Cache.h"
#include "app/business/service/ServiceResult.h"
#include "app/business/service/vo/evaluation/EvaluationRequests.h"
#include "app/business/service/vo/evaluation/LegacyEvaluationRecords.h"
#include "app/business/service/vo/navigation/ContentRecords.h"
#include "app/business/service/vo/navigation/LegacyRecords.h"
#include "app/business/service/vo/user/LoginRequestVO.h"
#include "app/base/Trace.h"
#include "platform/events/LifeGuard.h"
#include "platform/sql/ObjectCodecs.h"
#include "platform/sql/SqlError.h"

namespace vindel::business::cache {

using platform::remoting::Value;
using service::ServiceCallPtr;

void registerRemotingValueAlias() {
    if (!platform::sql::ObjectCodecs::isRegistered("Boolean"))
        platform::sql::ObjectCodecs::registerAlias<bool>(
            "Boolean", [](const bool& b) { return std::string(b ? "true" : "false"); },
            [](std::string_view json) { return json == "true"; });
    using Shared = std::shared_ptr<Value>;
    if (platform::sql::ObjectCodecs::isRegistered("RemotingValue")) return;
    platform::sql::ObjectCodecs::registerAlias<Shared>(
        "RemotingValue", [](const Shared& v) { return v ? v->toJsonText() : std::string("null"); },
        [](std::string_view json) -> Shared {
            auto v = Value::fromJsonText(json);
            if (!v) throw platform::sql::SqlError(0, "decode", "malformed RemotingValue object");
            return std::make_shared<Value>(std::move(*v));
        });
}

ServiceDB::ServiceDB(platform::http::HttpClient& client, std::string destination, std::string endpoint,
                     const settings::StoreDirectories& dirs)
    : Service(client, std::move(destination), std::move(endpoint)), dbc(dirs) {
    registerRemotingValueAlias();
}

void ServiceDB::registered(const ServiceCallPtr& call) {
    if (!caching_) return;
    caching_ = false;
    call->addResponder(service::makeResponder(
        whileAlive(*this, [this, key = cacheType](const service::ServiceResult& result) {
            if (auto answer = gatewayAnswerIn(result.result)) dbc.cacheData(*answer, key);
        }),
        [](const service::ServiceFault& fault) {
            control::util::trace("[ServiceDB] fault", fault.faultCode, fault.faultString);
        }));
}

ServiceCallPtr ServiceDB::login(service::In<service::vo::user::LoginRequestVO> request) {
    dbc.user.emplace(request ? request->lgn.value_or("") : "", request ? request->snh.value_or("") : "");
    cacheType = Cache::TYPE_LOGIN;
    caching_ = true;
    return Service::login(request);
}

ServiceCallPtr ServiceDB::logout() {
    dbc.logout();
    return nullptr;
}

ServiceCallPtr ServiceDB::moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO> request) {
    cacheType = Cache::TYPE_CONTENT + (request ? request->NodeCode.value_or("") : "");
    caching_ = true;
    return Service::moduleReset(request);
}

ServiceCallPtr ServiceDB::reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) {
    cacheType = Cache::TYPE_EVALUATION_REVIEW + (request ? request->Identifier.value_or("") : "");
    caching_ = true;
    return Service::reviewOpen(request);
}

ServiceCallPtr ServiceDB::contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) {
    cacheType = Cache::TYPE_CONTENT + std::to_string(request ? request->IdModulo : 0);
    caching_ = true;
    return Service::contentOpen(request);
}

ServiceCallPtr ServiceDB::evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) {
    cacheType = Cache::TYPE_EVALUATION + std::to_string(request ? request->IdUsuario : 0);
    caching_ = true;
    return Service::evaluation(request);
}

}  // namespace vindel::business::cache
