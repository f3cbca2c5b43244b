/*
 * Fills the task app with the server's list and opens the module of a task the pupil picks. A
 * request locks the host and shows the busy sign, and the answer handler undoes both once the list
 * is in place. Each answer with a record also renews the time given to the app and the unviewed
 * count in the model. Opening a module first stores what the launch needs in the model, then hands
 * over to the launch role.
 */
#include "app/mediator/AppHostTasks.h"

#include <chrono>

#include "app/apps/task/AppTask.h"
#include "app/apps/task/TaskEvents.h"
#include "app/error/ServiceFault.h"
#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "app/error/VDLError.h"
#include "app/control/event/apps/GetTaskEvent.h"
#include "app/mediator/AppHostLaunch.h"
#include "app/mediator/AppHostSupport.h"
#include "app/base/EventPayload.h"
#include "app/model/Model.h"
#include "platform/ioc/EventMap.h"

namespace vindel::mediator {

using apps::task::AppTask;
using apps::task::TaskEvents;
using business::service::ServiceFault;
using business::service::vo::textOf;
namespace task = business::service::vo::apps::task;

AppHostTasks::AppHostTasks(AppHost& host, AppHostLaunch& launch) : AppHostRole(host), launch_(launch) {
    nowMs = [] {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count());
    };
}

bool AppHostTasks::initialize(brevio::core::BrevioControl* app) {
    auto* tasks = dynamic_cast<AppTask*>(app);
    if (!tasks) return false;
    tasks->setDataTimeNow(nowMs());  // the local day comes from formatting it in the device's zone
    listeners().addMap(*tasks, TaskEvents::REQUEST_TAKS_DATA, this, &AppHostTasks::onAppTaskRequest);
    listeners().addMap(*tasks, TaskEvents::TASK_VISUALIZED_EVENT, this, &AppHostTasks::onAppTaskVisualized);
    return true;
}

void AppHostTasks::onAppTaskRequest(platform::events::Event& event) {
    lock();
    showBusy();
    apps::task::TaskSearchData search;
    // Without a search payload the request goes out with the default-constructed filter.
    if (auto* d = payloadAs<apps::task::TaskSearchData>(event.data)) search = *d;
    control::event::apps::GetTaskEvent request(
        search.history, search.startDate, search.deliveryDate,
        guarded<task::ListTasksResponseVO>([this](const std::shared_ptr<task::ListTasksResponseVO>& vo) { onAppTaskResult(vo); },
                                           [this](const ServiceFault& f) { onDefaultRequestFault(f); }));
    send(request);
}

void AppHostTasks::onAppTaskResult(const std::shared_ptr<task::ListTasksResponseVO>& vo) {
    // The main app is looked up afresh because it may have changed while the request ran. If it is
    // no longer a task app the list is dropped, but the busy sign and the lock still go.
    auto* app = dynamic_cast<AppTask*>(mainApp());
    if (app) {
        if (!vo) {
            removeBusy([this] {
                unlock();
                raiseLater([] { throw control::error::TaskError(std::string("[AppMediator.onAppTaskResult] ") + kNullAnswer, "TaskResult"); });
            });
            return;
        }
        const auto& tasks = vo->NavigationsGetter();
        app->setDataProvider(collectionOver(tasks.get()));
        // A missing server time (NaN) or 0 falls back to the device's clock.
        const double serverNow = vo->DateTimeNow;
        // NaN is the one value that differs from itself, so the self-comparison filters it out.
        const double now = (serverNow == serverNow && serverNow != 0) ? serverNow : nowMs();
        app->setDataTimeNow(now);
        int unviewed = 0;
        // Null entries are skipped and expired tasks do not count: with now at 1000, unseen tasks
        // ending at 900 and 1500 give 1. EndDate has to be in the same unit as now.
        if (tasks)
            for (const auto& t : *tasks) unviewed += t && !t->Viewed && t->EndDate > now;
        model()->unviewedTasks = unviewed;
    }
    removeBusy([this] { unlock(); });
}

void AppHostTasks::onAppTaskVisualized(platform::events::Event& event) {
    event.stopImmediatePropagation();
    auto module = recordIn<task::GroupedTaskVO>(event.data);
    if (!module) return;
    const auto& m = model();
    try {
        // A zero code leaves the model's earlier module code in place.
        if (module->Code) m->navigationModuleCode = module->Code;
        // Levels below 3 end here in the viewer; level 3 and up go on to the quillo app.
        if (module->LevelModule < 3) {
            launch_.openViewerApp(textOf(module->Base64), 32);
            return;
        }
        m->quilloData = textOf(module->Base64);
        // A homework type of 2 is stored as 4, and every other type as 1.
        m->vindelQuilloType = module->HomeworkTypeId == 2 ? 4 : 1;
        launch_.openExternalApp(17);
    } catch (const std::exception& e) {
        // The fields above may already be set when a launch throws, so the pending launch is
        // cleared before the error is reported.
        m->clearPendingLaunch();
        // Reported to analytics only; the task app stays open.
        raiseAfterBusy([message = std::string(e.what())] {
            throw control::error::NotificationError("[AppMediator.onAppTaskVisualized] " + message, "TaskVisualized", {},
                                                    false);
        });
    }
}

}  // namespace vindel::mediator
