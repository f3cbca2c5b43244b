#pragma once
// Sorting of the task lists: values compared as text by character code, numbers by their decimal
// text; descending is the exact reverse of ascending.

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/apps/common/AppHelpers.h"

namespace vindel::apps::task {

template <class Record>
void sortAsText(std::vector<std::any>& items, const std::function<std::string(const Record&)>& key, bool ascending) {
    auto keyOf = [&](const std::any& a) -> std::string {
        auto* r = std::any_cast<std::shared_ptr<Record>>(&a);
        return r && *r ? key(**r) : std::string();
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const std::any& a, const std::any& b) { return common::textLess(keyOf(a), keyOf(b)); });
    if (!ascending) std::reverse(items.begin(), items.end());
}

}  // namespace vindel::apps::task
