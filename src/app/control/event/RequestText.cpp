/*
 * Turns a payload value into text, with the overload chosen by the value's static type. Zero,
 * false, null and empty values give "", and values where only presence counts give "{}". Lists go
 * through listText, and pointers to records go through recordText, which flattens what they point
 * to.
 */
#include "app/control/event/RequestText.h"

#include "app/business/service/ServiceResponder.h"
#include "app/business/service/vo/apps/performance/PerformanceRequestVO.h"
#include "app/business/service/vo/navigation/NavigationNodeResponseVO.h"
#include "app/control/event/EventClass.h"
#include "platform/json/Flattener.h"
#include "platform/json/NumberText.h"

namespace vindel::control::event {

namespace {

// The requestText overloads must be declared before this template: for int and double items, only
// declarations visible here are found.
template <class T>
std::string listText(const std::vector<T>& items) {
    // Only the emptiness of the joined text matters: a non-empty list flattens as "{}".
    if (items.empty()) return {};
    // A single item decides for the whole list: {0} gives "" because requestText(0) is empty,
    // while {5} and {0, 0} both give "{}".
    if (items.size() == 1 && requestText(items.front()).empty()) return {};
    return "{}";
}

// Null gives "", unlike the header's template, which would answer "{}".
std::string recordText(const platform::json::Record* record) {
    return record ? platform::json::flatten(record) : std::string();
}

}  // namespace

std::string requestText(const std::string& value) { return value; }
std::string requestText(const char* value) { return value ? std::string(value) : std::string(); }
std::string requestText(bool value) { return value ? "true" : ""; }
std::string requestText(int value) { return value == 0 ? "" : std::to_string(value); }
std::string requestText(long value) { return value == 0 ? "" : std::to_string(value); }
std::string requestText(long long value) { return value == 0 ? "" : std::to_string(value); }
// Negative zero equals 0 and gives ""; NaN does not, so it reaches numberText.
std::string requestText(double value) { return value == 0 ? "" : platform::json::numberText(value); }
std::string requestText(float value) { return value == 0 ? "" : platform::json::numberText(value); }
// The alternative held decides: the string "0" stays "0", but the int 0 gives "".
std::string requestText(const std::variant<std::string, int>& value) {
    return std::visit([](const auto& v) { return requestText(v); }, value);
}
std::string requestText(const std::vector<std::string>& value) { return listText(value); }
std::string requestText(const std::vector<int>& value) { return listText(value); }
std::string requestText(const std::vector<double>& value) { return listText(value); }
// Only presence shows, so two different responders read the same.
std::string requestText(const std::shared_ptr<business::service::ServiceResponder>& value) { return value ? "{}" : ""; }
std::string requestText(const std::function<void()>& value) { return value ? "{}" : ""; }
// A point is never empty text: (0, 0) gives "{x=void,y=void}".
std::string requestText(const Point& value) {
    auto part = [](double n) { return n == 0 ? std::string("void") : platform::json::numberText(n); };
    return "{x=" + part(value.x) + ",y=" + part(value.y) + "}";
}
// Passing value.get() as a Record pointer needs the full class, hence the include above.
std::string requestText(const std::shared_ptr<business::service::vo::navigation::NavigationNodeResponseVO>& value) {
    return recordText(value.get());
}
std::string requestText(const std::shared_ptr<business::service::vo::apps::performance::PerformanceRequestVO>& value) {
    return recordText(value.get());
}
std::string requestText(const std::shared_ptr<const platform::json::Record>& value) { return recordText(value.get()); }

}  // namespace vindel::control::event
