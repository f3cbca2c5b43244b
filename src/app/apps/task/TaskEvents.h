#pragma once
// The task app's event types, and the payload of a search.

#include <string>

namespace vindel::apps::task {

struct TaskEvents {
    static constexpr const char* TASK_SEARCH_EVENT = "App-Task-TASK_SEARCH_EVENT";        // bubbles; TaskSearchData
    static constexpr const char* REQUEST_TAKS_DATA = "App-Task-Request-Data-List";        // TaskSearchData
    static constexpr const char* TASK_VISUALIZED_EVENT = "App-Task-TASK_VISUALIZED_EVENT";  // bubbles; Ptr<GroupedTaskVO>
};

// The range of one task search; dates are ms since 1970.
struct TaskSearchData {
    int history = 1;
    double startDate = 0;     // the start day at 00:01:00 local time (or the default)
    double deliveryDate = 0;  // the end day at 23:59:59 local time (or the default)
};

}  // namespace vindel::apps::task
