#pragma once
// The task app (app 5): a title bar and the task list screen. On "app-activate" (never on a full
// redraw) it runs the screen's search; the screen's search and module taps come back raised on the
// app itself for the host: "App-Task-Request-Data-List" and "App-Task-TASK_VISUALIZED_EVENT".
// The host answers through dataProvider and dataTimeNow.

#include <memory>

#include "app/apps/task/ScreenTasks.h"
#include "app/brevio/core/BrevioControl.h"

namespace vindel::apps::task {

class AppTask : public brevio::core::BrevioControl {
public:
    static constexpr const char* INVALIDATION_FLAG_APPACTIVATE = "app-activate";
    static constexpr const char* INVALIDATION_FLAG_APPDEACTIVATE = "app-deactivate";
    static constexpr const char* NAV_BAR_TASK = "Nav-Bar-Task";

    AppTask();
    ~AppTask() override;

    std::unique_ptr<platform::display::DisplayObject> bgNavBar;  // required; set by the skin
    int navBarHeight = 0;

    const std::shared_ptr<platform::controls::ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<platform::controls::ListCollection> data);
    double dataTimeNow() const { return timeNow_; }
    void setDataTimeNow(double ms);

    ScreenTasks* screen() const { return screen_; }
    platform::display::DisplayObject* navBar() const { return bar_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<platform::controls::ListCollection> data_;
    double timeNow_ = 0;
    bool timeSet_ = false;
    ScreenTasks* screen_ = nullptr;
    platform::display::DisplayObject* bar_ = nullptr;
};

}  // namespace vindel::apps::task
