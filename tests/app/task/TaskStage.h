#pragma once
// A headless stage themed as the app themes the task app, on a manual clock, in a fixed time zone (UTC-3).

#include "ThemedAppStage.h"
#include "app/theme/apps/AppTaskTheme.h"

namespace vindel::tasktest {

class TaskStage : public apptest::ThemedAppStage<theme::apps::AppTaskTheme> {
public:
    TaskStage() : ThemedAppStage("task", "BRT3") {}
};

}  // namespace vindel::tasktest
