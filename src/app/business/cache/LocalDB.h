#pragma once
// The offline connector: makes no network call. It answers a short list of operations from the
// cache database after an offline login check (the user's recorded "login" answer), and answers
// true for the operations that need no data. Every answer comes on a later loop turn, so the caller
// has registered its responders first. A lookup that finds nothing (or runs with no user) answers
// the fault "NoCacheObject".

#include <memory>

#include "app/business/cache/DBC.h"
#include "app/business/service/Connector.h"
#include "platform/events/WeakRef.h"

namespace vindel::platform::runtime { class EventLoop; }

namespace vindel::business::cache {

class LocalDB : public service::Connector, public std::enable_shared_from_this<LocalDB>, public platform::events::Weakable {
public:
    static inline const std::string NO_CACHE_OBJECT = "NoCacheObject";

    explicit LocalDB(platform::runtime::EventLoop& loop,
                     const settings::StoreDirectories& dirs = settings::StoreDirectories::runtime());

    service::ServiceCallPtr login(service::In<service::vo::user::LoginRequestVO> request) override;
    service::ServiceCallPtr logout() override;
    service::ServiceCallPtr moduleOpen(service::In<service::vo::navigation::ModuloRequisicaoVO> request) override;
    service::ServiceCallPtr moduleReset(service::In<service::vo::navigation::RestartModuleRequestVO>) override;
    service::ServiceCallPtr reviewOpen(service::In<service::vo::evaluation::QuestionsRequestVO> request) override;
    service::ServiceCallPtr contentOpen(service::In<service::vo::navigation::ConteudoRequisicaoVO> request) override;
    service::ServiceCallPtr contentClose(service::In<service::vo::navigation::ConteudoRequisicaoVO>) override;
    service::ServiceCallPtr notifications() override;
    service::ServiceCallPtr notificationVisualized(
        service::In<service::vo::apps::notification::NotificationUserViewedRequestVO>) override;
    service::ServiceCallPtr evaluation(service::In<service::vo::evaluation::AvaliacaoRequisicaoVO> request) override;
    service::ServiceCallPtr achievementVisualized(
        service::In<service::vo::apps::achievements::AchievementUserViewedRequestVO>) override;

    DBC dbc;
    service::ServiceCallPtr currentToken;  // the call waiting for its answer, or none

private:
    service::ServiceCallPtr newCall(const std::string& operation);
    service::ServiceCallPtr answerFromCache(const std::string& operation, std::string key);
    service::ServiceCallPtr answerTrue(const std::string& operation);
    // Answers the call's responders with the answer, or a fault for none.
    void deliver(const service::ServiceCallPtr& call, const std::optional<GatewayAnswer>& answer);

    platform::runtime::EventLoop& loop_;
};

}  // namespace vindel::business::cache
