#pragma once
// Sorting of the task lists: texts compared by character code, numbers by value (a missing number
// first); descending is the exact reverse of ascending.

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/apps/common/AppHelpers.h"

namespace vindel::apps::task {

namespace detail {
template <class Record, class Key, class Less>
void sortBy(std::vector<std::any>& items, const std::function<Key(const Record&)>& key, Key none, Less less,
            bool ascending) {
    auto keyOf = [&](const std::any& a) -> Key {
        auto* r = std::any_cast<std::shared_ptr<Record>>(&a);
        return r && *r ? key(**r) : none;
    };
    std::stable_sort(items.begin(), items.end(), [&](const std::any& a, const std::any& b) { return less(keyOf(a), keyOf(b)); });
    if (!ascending) std::reverse(items.begin(), items.end());
}
}  // namespace detail

template <class Record>
void sortAsText(std::vector<std::any>& items, const std::function<std::string(const Record&)>& key, bool ascending) {
    detail::sortBy<Record, std::string>(items, key, std::string(), common::textLess, ascending);
}

template <class Record>
void sortAsNumber(std::vector<std::any>& items, const std::function<double(const Record&)>& key, bool ascending) {
    static constexpr double lowest = -std::numeric_limits<double>::infinity();
    auto value = [&key](const Record& r) {
        const double v = key(r);
        return std::isnan(v) ? lowest : v;
    };
    detail::sortBy<Record, double>(items, std::function<double(const Record&)>(value), lowest, std::less<double>(),
                                   ascending);
}

}  // namespace vindel::apps::task
