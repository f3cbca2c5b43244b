#pragma once
// Sorting of the task lists: texts compared by character code, numbers by value (a missing number
// first); descending is the exact reverse of ascending. The rows are sorted in the list's own array,
// in place; an entry that is not a Record sorts as a missing key.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/apps/common/AppHelpers.h"
#include "app/base/EventPayload.h"
#include "platform/controls/ListCollection.h"

namespace vindel::apps::task {

namespace detail {
template <class Record, class Key, class Less>
void sortBy(platform::controls::Array& items, const std::function<Key(const Record&)>& key, Key none, Less less,
            bool ascending) {
    using Entry = platform::controls::Array::value_type;
    auto keyOf = [&](const Entry& entry) -> Key {
        const auto record = mediator::recordIn<Record>(entry);
        return record ? key(*record) : none;
    };
    std::stable_sort(items.begin(), items.end(), [&](const Entry& a, const Entry& b) { return less(keyOf(a), keyOf(b)); });
    if (!ascending) std::reverse(items.begin(), items.end());
}
}  // namespace detail

template <class Record>
void sortAsText(platform::controls::Array& items, const std::function<std::string(const Record&)>& key, bool ascending) {
    detail::sortBy<Record, std::string>(items, key, std::string(), common::textLess, ascending);
}

template <class Record>
void sortAsNumber(platform::controls::Array& items, const std::function<double(const Record&)>& key, bool ascending) {
    static constexpr double lowest = -std::numeric_limits<double>::infinity();
    auto value = [&key](const Record& r) {
        const double v = key(r);
        return std::isnan(v) ? lowest : v;
    };
    detail::sortBy<Record, double>(items, std::function<double(const Record&)>(value), lowest, std::less<double>(),
                                   ascending);
}

}  // namespace vindel::apps::task
