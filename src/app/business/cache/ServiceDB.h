#pragma once
// The recording connector: the remoting connector that also writes the answers of its caching calls
// into the cache database (login, module reset, review, content and evaluation answers), so that
// the offline connector can replay them later. It registers itself on each caching call before the
// caller does, so an answer is stored before the caller sees it; each answer is stored under the key
// of its own call. Faults are only traced here; the caller receives them unchanged.

#include <string>

#include "app/business/cache/DBC.h"
#include "app/business/cache/Service.h"
#include "platform/events/WeakRef.h"

namespace vindel::business::cache {

// The aliases under which the cache stores answers that are no known record (truth values, plain values).
void registerRemotingValueAlias();

class ServiceDB : public Service, public platform::events::Weakable {
public:
    ServiceDB(platform::http::HttpClient& client, std::string destination, std::string endpoint,
              const settings::StoreDirectories& dirs = settings::StoreDirectories::runtime());

    service::ServiceCallPtr login(service::In<service::vo::user::LoginRequestVO> request) override;
    service::ServiceCallPtr logout() override;
    service::ServiceCallPtr moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO> request) override;
    service::ServiceCallPtr reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) override;
    service::ServiceCallPtr contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) override;
    service::ServiceCallPtr evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) override;

    DBC dbc;
    std::string cacheType;  // key of the caching call being sent

protected:
    void registered(const service::ServiceCallPtr& call) override;

private:
    bool caching_ = false;
};

}  // namespace vindel::business::cache
