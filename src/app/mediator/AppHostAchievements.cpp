/*
 * Serves the achievements app by answering its events with server requests and feeding the results
 * back into it. The app's data request locks the host and fetches the list; the result fills the
 * app and then either unlocks or leads on to an achievement's popup, which has its own request.
 * Model.showAchievementPopup links the two halves: it marks a popup still to be opened, and
 * whoever opens or abandons that popup clears it. The lock taken at the start must be released at
 * the end of whichever path is taken.
 */
#include "app/mediator/AppHostAchievements.h"

#include "app/apps/achievement/AppAchievement.h"
#include "app/apps/achievement/AppAchievementsEvent.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/achievements/AchievementRecords.h"
#include "app/business/service/vo/apps/achievements/AchievementVO.h"
#include "app/business/service/vo/navigation/DisciplinaSerieVO.h"
#include "app/business/service/vo/navigation/DisciplinaVO.h"
#include "app/business/service/vo/user/LoginResponseVO.h"
#include "app/error/VDLError.h"
#include "app/control/event/AchievementInfoEvent.h"
#include "app/control/event/GetAchievementsEvent.h"
#include "app/control/event/user/GetModuleAchievementEvent.h"
#include "app/mediator/AppHostSupport.h"
#include "app/model/Model.h"
#include "app/view/App.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::achievement::AppAchievement;
using apps::achievement::AppAchievementsEvent;
using business::service::ServiceFault;
using business::service::vo::textOf;
using control::error::VDLError;
namespace ach = business::service::vo::apps::achievements;

bool AppHostAchievements::initialize(brevio::core::BrevioControl* app) {
    auto* achievements = dynamic_cast<AppAchievement*>(app);
    // Another kind of app is refused before a listener is added, so a false return leaves no
    // trace.
    if (!achievements) return false;
    listeners().addMap(*achievements, AppAchievementsEvent::REQUEST_ACHIEVEMENTS_EVENT, this,
                       &AppHostAchievements::onAppAchievementRequestData);
    listeners().addMap(*achievements, AppAchievementsEvent::LIST_ANIMATION_FINISHED_EVENT, this,
                       &AppHostAchievements::onAppAchievementListAnimationFinished);
    return true;
}

bool AppHostAchievements::closeWithHandshake(brevio::core::BrevioControl* app, const std::string& key,
                                             platform::events::Listener ready) {
    auto* achievements = dynamic_cast<AppAchievement*>(app);
    if (!achievements) return false;
    // Over a module's contents the menu re-checks the module's evaluation first.
    host_.recheckEvaluationOverContents();
    // The listener goes on before deactivate(), so a close-ready event raised during that call is
    // not missed.
    listeners().addMap(*achievements, AppAchievementsEvent::CLOSE_READY_EVENT, key, std::move(ready));
    achievements->deactivate();
    return true;
}

void AppHostAchievements::onAppAchievementRequestData(platform::events::Event&) {
    lock();
    showBusy();
    std::vector<std::string> levels;
    // Null levels are skipped. Without a selected discipline the request still goes out, with an
    // empty list of codes.
    if (const auto& discipline = model() ? model()->selectedDiscipline() : nullptr; discipline && discipline->DisciplinaSeries)
        for (const auto& level : *discipline->DisciplinaSeries)
            if (level) levels.push_back(textOf(level->Codigo()));
    control::event::GetAchievementsEvent request(
        std::move(levels), guarded<ach::ListAchievementResponseVO>(
                               [this](const std::shared_ptr<ach::ListAchievementResponseVO>& result) {
                                   onAppAchievementRequestResult(result);
                               },
                               [this](const ServiceFault& f) {
                                   // No list: the bird's popup asked for is not opened by a later list.
                                   model()->showAchievementPopup = false;
                                   onDefaultRequestFault(f);
                               }));
    send(request);
}

void AppHostAchievements::onAppAchievementRequestResult(const std::shared_ptr<ach::ListAchievementResponseVO>& result) {
    auto* app = dynamic_cast<AppAchievement*>(topApp());
    const auto& m = model();
    bool slidesIn = false;  // the list slides in, and the end of that opens a pending popup
    if (app) {
        // Checked only while the achievements app is on top; if it has gone, the answer is not
        // read at all.
        if (!result) throw VDLError("Objeto 'ListarConquistasRespostaVO' está nulo!", 10);
        std::string levelCode = m->wonAchievementIdLevel.value_or(std::string());
        // A won achievement's level takes precedence; otherwise the pupil's own grade decides.
        // With grade 7 and levels 6, 7 and 8, the code of the second is used. Without login data
        // the grade is 0, and when no level matches the code stays empty.
        if (levelCode.empty()) {
            const auto& discipline = m->selectedDiscipline();
            const int grade = m->loginData ? m->loginData->IdNivel() : 0;
            if (discipline && discipline->DisciplinaSeries)
                for (const auto& level : *discipline->DisciplinaSeries)
                    if (level && level->IdNivel() == grade) {
                        levelCode = textOf(level->Codigo());
                        break;
                    }
        }
        app->levelCode = levelCode;
        app->setDataProvider(collectionOver(&result->AchievementsLevels));
        // An empty list has nothing to slide in, so no animation end can be relied on to open the
        // popup.
        slidesIn = !result->AchievementsLevels.empty();
    }
    if (m->showAchievementPopup && !slidesIn) {
        // No list to slide in: the pending popup opens now, or the host unlocks without it.
        m->showAchievementPopup = false;
        // Copied now because the handler runs once the overlay is gone, when the model's selection
        // may be another one.
        auto achievement = m->selectedAchievement;
        removeBusy([this, achievement] {
            if (achievement) onAppAchievementInformationTriggered(achievement);
            else unlock();
        });
        return;
    }
    // With a popup pending, the host stays locked while the list slides in;
    // onAppAchievementListAnimationFinished() opens the popup, and that path unlocks.
    if (m->showAchievementPopup) removeBusy();
    else removeBusy([this] { unlock(); });
}

void AppHostAchievements::onAppAchievementListAnimationFinished(platform::events::Event&) {
    const auto& m = model();
    if (!m->showAchievementPopup) return;
    // Cleared before opening, so a later slide-in does not open the same popup again.
    m->showAchievementPopup = false;
    auto achievement = m->selectedAchievement;
    onAppAchievementInformationTriggered(achievement);
}

void AppHostAchievements::onAppAchievementInformationTriggered(const std::shared_ptr<ach::AchievementVO>& achievement) {
    lock();
    // Read before the request is sent, so the answer is judged by the state at the time of asking,
    // even if the model changes meanwhile.
    const bool navigation = model()->wonAchievementIdLevel.value_or(std::string()).empty();
    showBusy();
    control::event::user::GetModuleAchievementEvent request(
        achievement ? textOf(achievement->ObjectCode) : std::string(),
        guarded<ach::ModuleAchievementResponseVO>(
            [this, navigation](const std::shared_ptr<ach::ModuleAchievementResponseVO>& answer) {
                removeBusy([this, answer, navigation] {
                    // Unlocks before looking at the answer, so a missing one does not leave the
                    // host locked while its error is raised.
                    unlock();
                    if (!answer) {
                        raiseLater([] {
                            throw VDLError(std::string("[AppMediator.onAppAchievementInformationTriggered] ") + kNullAnswer, 30);
                        });
                        return;
                    }
                    // The second argument is true only when no won level is set and the module is
                    // not blocked: a won level "A" gives false even for an open module.
                    control::event::AchievementInfoEvent info(answer, navigation && !answer->ModuleBlocked);
                    send(info);
                });
            },
            [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppHostAchievements::onAppAchievementShowModule(const std::shared_ptr<ach::AchievementVO>& achievement) {
    // Ignored while an app popup lies over the frame; the link starts only from the main app.
    if (host_.topAppPopup()) return;
    if (!achievement || textOf(achievement->ObjectCode).empty()) return;
    // The deep link ends later, when the frame may already be gone, so it is held weakly and
    // deactivated only if it still exists.
    platform::events::WeakRef<view::App> frame = host_.frame();
    try {
        host_.openModule(textOf(achievement->ObjectCode), [frame] {
            if (auto* f = frame.get()) f->deactivate();
        });
    } catch (const std::exception& e) {
        // Catches only what openModule() throws during the call. The message is copied because the
        // exception ends with this block, before the thrower runs.
        raiseAfterBusy([message = std::string(e.what()), close = closeOnAlert()] {
            throw VDLError("[AppMediator.onAppAchievementShowModule] " + message, "OpenModuleDirect", close);
        });
    }
}

}  // namespace vindel::mediator
