/*
 * Loads the pupil's practices into the academy app and opens the one the pupil picks. A list
 * request locks the host and shows the busy overlay; its result handler takes both away, with or
 * without an answer. A picked practice is routed by its evaluation type: to app 17 with launch
 * data left in the model, to the viewer through the launch role, or nowhere, in which case just
 * the overlay goes. Exceptions caught in the two event handlers become an AchievementError whose
 * alert closes the app.
 */
#include "app/mediator/AppHostPractices.h"

#include "app/apps/academy/AcademyEvents.h"
#include "app/apps/academy/AppAcademy.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/academy/PracticeRecords.h"
#include "app/error/VDLError.h"
#include "app/control/event/OpenAppEvent.h"
#include "app/control/event/navigation/GetPracticesEvent.h"
#include "app/mediator/AppHostLaunch.h"
#include "app/mediator/AppHostSupport.h"
#include "app/base/EventPayload.h"
#include "app/model/Model.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::academy::AcademyEvents;
using business::service::ServiceFault;
using business::service::vo::textOf;
namespace academy = business::service::vo::apps::academy;

bool AppHostPractices::initialize(brevio::core::BrevioControl* app) {
    auto* academy = dynamic_cast<apps::academy::AppAcademy*>(app);
    // An app of another kind is refused before a listener is added, so nothing has to be undone.
    if (!academy) return false;
    listeners().addMap(*academy, AcademyEvents::REQUEST_PRACTICES_EVENT, this, &AppHostPractices::onAppAcademyRequestPractices);
    listeners().addMap(*academy, AcademyEvents::OPEN_PRACTICE_EVENT, this, &AppHostPractices::onAppAcademyOpenPractice);
    return true;
}

void AppHostPractices::onAppAcademyRequestPractices(platform::events::Event&) {
    // Lock and overlay come before the request, so the result handler finds both in place even if
    // the answer arrives inside send.
    lock();
    showBusy();
    try {
        control::event::navigation::GetPracticesEvent request(
            guarded<academy::PracticeResponseVO>(
                [this](const std::shared_ptr<academy::PracticeResponseVO>& result) { onAppAcademyRequestPracticesResult(result); },
                [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
        send(request);
    } catch (const std::exception& e) {
        raisePracticesError("onAppAcademyRequestPractices", e.what());
    }
}

// The alert closes the app; the host unlocks with it.
void AppHostPractices::raisePracticesError(const char* operation, const std::string& message) {
    raiseAfterBusy([text = std::string("[AppMediator.") + operation + "] " + message,
                    close = closeOnAlert()] {
        throw control::error::AchievementError(text, "AchievementData", close);
    });
}

void AppHostPractices::onAppAcademyRequestPracticesResult(const std::shared_ptr<academy::PracticeResponseVO>& result) {
    // The main app is looked up again because it may have changed while the request ran. If it is
    // no longer the academy, the data is skipped but the overlay and the lock still go.
    auto* app = dynamic_cast<apps::academy::AppAcademy*>(mainApp());
    if (!result) {
        // The host is unlocked before the error is raised, so the alert does not leave it locked.
        removeBusy([this] {
            unlock();
            raiseLater([] {
                throw control::error::IndexError(std::string("[AppMediator.onAppAcademyRequestPracticesResult] ") + kNullAnswer,
                                                 "IndexNullLevelList");
            });
        });
        return;
    }
    if (app) {
        // The index is set before the provider, so it already fits the new list if the change of
        // provider makes the app read it.
        app->todayIndex = result->TodayIndex;
        app->setDataProvider(collectionOver(result->PracticesGetter().get()));
    }
    removeBusy([this] { unlock(); });
}

void AppHostPractices::onAppAcademyOpenPractice(platform::events::Event& event) {
    showBusy();
    try {
        openPractice(recordIn<academy::PracticeVO>(event.data));
    } catch (const std::exception& e) {
        raisePracticesError("onAppAcademyOpenPractice", e.what());
    }
}

void AppHostPractices::openPractice(std::shared_ptr<academy::PracticeVO> practice) {
    // A null practice gets type 0, which lets the comparisons run without reading it.
    const int type = practice ? practice->idEvaluationType : 0;
    if (type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS ||
        type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_3_TO_9_YEARS_ERROR_HANDLING) {
        // The handler below keeps this pointer, so it launches from, or clears, the same model
        // that received the launch data.
        std::shared_ptr<model::Model> m = model();
        m->quilloData = textOf(practice->Base64);
        m->vindelQuilloType = 1;
        m->isVindelQuilloPractice = true;
        removeBusy([this, m] {
            if (m->apps && m->apps->count(17)) {
                control::event::OpenAppEvent open(m->apps->at(17), {0, 0});
                send(open);
            } else {
                m->clearPendingLaunch();
                raiseLater(AppHostLaunch::missingApp("openPractice", 17));
            }
        });
        return;
    }
    if (type == academy::PracticeVO::PRACTIVE_EVALUATION_TYPE_1_AND_2_YEARS) {
        // The overlay is already up from onAppAcademyOpenPractice; openViewerApp takes it off when
        // its answer or fault arrives. The 34 marks the launch as a practice.
        launch_.openViewerApp(textOf(practice->Base64), 34);
        return;
    }
    removeBusy();  // any other type opens nothing
}

}  // namespace vindel::mediator
