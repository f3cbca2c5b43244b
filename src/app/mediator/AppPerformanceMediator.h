#pragma once
// The data side of the performance app. Puts the pupil's name and total score into the app, and on
// each of the app's ready events asks the weekly score cube, then (when the ranking is allowed)
// the daily ranking cube, one after the other, and hands the app a new points model and a new
// array of three ranking lists. Every failure ends in onFault: unlock, remove the busy overlay,
// then raise a ServerError of the fault.

#include <memory>
#include <optional>
#include <string>

#include "app/apps/performance/AppPerformance.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/bi/BIRecords.h"
#include "app/mediator/AbstractInternalAppMediator.h"

namespace vindel::platform::events { class Event; }

namespace vindel::mediator {

class AppPerformanceMediator final : public AbstractInternalAppMediator {
public:
    static inline const std::string MISSING_ANSWER_MESSAGE =
        "[AppPerformanceMediator.onAppReady] Um objeto esperado não foi retornado em tempo de execução.";
    static inline const std::string RANKING_DATA_MESSAGE =
        "[AppPerformanceMediator] Dados de ranking estão com problema de referência (VOs podem estar desatualizados!)";

    AppPerformanceMediator(platform::display::DisplayObject* view, std::shared_ptr<model::Model> model,
                           platform::ioc::EventMap& map, const brevio::utils::LocaleManager* locale, Operation lock,
                           Operation unlock, apps::performance::AppPerformance* app, Operation showBusy,
                           RemoveBusy removeBusy, platform::events::EventDispatcher* dispatcher,
                           platform::runtime::EventLoop& loop);

    void onAppReady(platform::events::Event& event);
    void onFault(const business::service::ServiceFault& fault);

    // The model and list building, public for their tables of cases.
    static apps::performance::PointsModel createWeeklyPointsVO(const business::service::vo::bi::BICustomCubeResponseVO& answer);
    static apps::performance::RankingProvider createWeeklyRankingVO(const business::service::vo::bi::BICustomCubeResponseVO& answer);
    static std::string leadingZero(int number);

protected:
    void _addEvents() override;

private:
    apps::performance::AppPerformance* performanceApp() const;
    void onWeeklyScore(const std::shared_ptr<business::service::vo::bi::BICustomCubeResponseVO>& answer);
    void onWeeklyRanking(const std::shared_ptr<business::service::vo::bi::BICustomCubeResponseVO>& answer);
    void onAppUnlock(platform::events::Event& event);

};

}  // namespace vindel::mediator
