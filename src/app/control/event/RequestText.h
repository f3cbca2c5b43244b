#pragma once
// The text of one request payload value, as the request id reads it ("" counts as empty; the id
// writes "void" for it). Only these types have a text of their own; a value of any other type
// is an object without declared data fields and reads "{}".

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vindel::business::service { struct ServiceResponder; }
namespace vindel::business::service::vo::navigation { class NavigationNodeResponseVO; }
namespace vindel::business::service::vo::apps::performance { struct PerformanceRequestVO; }
namespace vindel::platform::json { class Record; }

namespace vindel::control::event {

struct Point;

std::string requestText(const std::string& value);
std::string requestText(const char* value);
std::string requestText(bool value);
std::string requestText(int value);
std::string requestText(long value);
std::string requestText(long long value);
std::string requestText(double value);
std::string requestText(float value);
std::string requestText(const std::variant<std::string, int>& value);
std::string requestText(const std::vector<std::string>& value);
std::string requestText(const std::vector<int>& value);
std::string requestText(const std::vector<double>& value);
std::string requestText(const std::shared_ptr<business::service::ServiceResponder>& value);
std::string requestText(const std::function<void()>& value);
std::string requestText(const Point& value);
std::string requestText(const std::shared_ptr<business::service::vo::navigation::NavigationNodeResponseVO>& value);
std::string requestText(const std::shared_ptr<business::service::vo::apps::performance::PerformanceRequestVO>& value);
std::string requestText(const std::shared_ptr<const platform::json::Record>& value);

template <class T>
std::string requestText(const T&) {
    return "{}";
}

}  // namespace vindel::control::event
