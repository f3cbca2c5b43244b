#pragma once
// The app host's role for the task app: the pupil's task list (with the count of tasks not yet seen
// in Model.unviewedTasks) and the opening of a task's module, in the external viewer app (grades 1
// and 2) or the external quillo app.

#include <functional>
#include <memory>

#include "app/mediator/AppHostRole.h"

namespace vindel::business::service::vo::apps::task { class ListTasksResponseVO; }

namespace vindel::mediator {

class AppHostLaunch;

class AppHostTasks : public AppHostRole {
public:
    AppHostTasks(AppHost& host, AppHostLaunch& launch);

    // Takes `app` when it is a task app: wires its events and gives it the device's time.
    bool initialize(brevio::core::BrevioControl* app);

    void onAppTaskRequest(platform::events::Event& event);
    void onAppTaskResult(const std::shared_ptr<business::service::vo::apps::task::ListTasksResponseVO>& vo);
    void onAppTaskVisualized(platform::events::Event& event);

    // Epoch milliseconds of the device (tests replace it).
    std::function<double()> nowMs;

private:
    AppHostLaunch& launch_;
};

}  // namespace vindel::mediator
