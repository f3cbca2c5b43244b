/*
 * Turns four achievement event types into work: three build a request record and send it to the
 * user service through callService(), the fourth fills in a popup description and hands it to the
 * host found by inject(). The base class runs its gate before executeRequest(), and answers come
 * back through result(), which relays them and tracks timing for the list request alone. The
 * branches read the event kept by the base, and two of them also read the selected discipline from
 * the shared model.
 */
#include "app/control/command/AchievementCommand.h"

#include "app/business/service/ServerRouter.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/apps/GetAchievementDetailsEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/model/Model.h"
#include "app/tracker/TrackerEvent.h"
#include "platform/ioc/Container.h"

namespace vindel::control::command {

namespace ach = business::service::vo::apps::achievements;
using business::service::Connector;
using business::service::ServerRouter;

AchievementCommand::AchievementCommand() { action_ = std::string(tracker::TrackerEvent::CAT_ACHIEVEMENTS); }

// Both branches name static strings, so the returned reference outlives the call.
const std::string& AchievementCommand::infoStyleName(const ach::ModuleAchievementResponseVO* info) {
    // A record without a bird gets the default style rather than failing.
    const bool full = info && info->Bird() && info->Bird()->AchievementStateTypeId == 2;
    return full ? POPUP_100_NAME : POPUP_DEFAULT_NAME;
}

void AchievementCommand::inject(platform::ioc::Container& c) {
    AbstractCommand::inject(c);
    infoHost_ = c.find<AchievementInfoHost>();
}

void AchievementCommand::executeRequest() {
    const std::string& type = event()->type();
    const std::string& service = ServerRouter::USER_SERVER;
    if (type == event::user::GetModuleAchievementEvent::ID) {
        auto r = std::make_shared<ach::ModuleAchievementRequestVO>();
        r->objectCode = eventAs<event::user::GetModuleAchievementEvent>()->nodeCode;
        const auto& discipline = model_->selectedDiscipline();
        // With no discipline selected the code stays empty and the request is still sent.
        r->disciplineCode = discipline ? discipline->Codigo() : std::nullopt;
        callService(service, [&](Connector& c) { return c.moduleAchievement(r); });
    } else if (type == event::GetAchievementsEvent::ID) {
        auto r = std::make_shared<ach::ListAchievementRequestVO>();
        for (const auto& level : eventAs<event::GetAchievementsEvent>()->levels) r->LevelsCodes.emplace_back(level);
        callService(service, [&](Connector& c) { return c.achievements(r); });
    } else if (type == event::apps::GetAchievementDetailsEvent::ID) {
        auto r = std::make_shared<ach::AchievementRequestVO>();
        r->AchievementId = eventAs<event::apps::GetAchievementDetailsEvent>()->achievementId;
        callService(service, [&](Connector& c) { return c.achievementDetails(r); });
    } else if (type == event::AchievementInfoEvent::ID) {
        auto* e = eventAs<event::AchievementInfoEvent>();
        InfoPopup popup;
        popup.styleName = infoStyleName(e->achievementInfo.get());
        popup.callback = e->callbackHandler;
        // The record is shared with the event, so a host that copies the popup keeps the data
        // after the command drops its event.
        popup.data = e->achievementInfo;
        const auto& discipline = model_->selectedDiscipline();
        // The discipline and the event must both allow it; with no discipline selected this is
        // false whatever the event asks.
        popup.allowModuleNavigation =
            discipline && discipline->PermitirNavegacaoParaModulo() && e->allowModuleNavigation;
        if (infoHost_) infoHost_->showAchievementInfo(popup);
        // Leaves before markSent(), since no request went out.
        return;
    } else {
        return;
    }
    markSent();
}

void AchievementCommand::result(const ServiceResult& answer) {
    relayResult(answer);
    // The record type singles out the list answer, because result() receives the answers of all
    // three requests.
    if (business::service::answerRecord<ach::ListAchievementResponseVO>(answer.result))
        trackTiming(std::string(tracker::TrackerEvent::CAT_ACHIEVEMENTS));
}

}  // namespace vindel::control::command
