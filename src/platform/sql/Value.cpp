#include "platform/sql/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vindel::platform::sql {

namespace {
// SQLite's own reading of text as a number: the longest numeric prefix, leading blanks allowed.
double leadingNumber(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    return end == begin ? 0.0 : d;
}

std::int64_t toInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::string formatReal(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    std::string s = buf;
    if (std::isfinite(d) && s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}
}  // namespace

std::int64_t Value::asInt64() const {
    switch (type()) {
        case ValueType::Null: return 0;
        case ValueType::Integer: return std::get<std::int64_t>(data_);
        case ValueType::Real: return toInt64(std::get<double>(data_));
        case ValueType::Text: {
            const auto& s = std::get<std::string>(data_);
            char* end = nullptr;
            long long v = std::strtoll(s.c_str(), &end, 10);
            // "12.5" or "1e3" reads through the real value, as SQLite does.
            if (end && (*end == '.' || *end == 'e' || *end == 'E')) return toInt64(leadingNumber(s));
            return v;
        }
        case ValueType::Blob: {
            const auto& b = std::get<Blob>(data_);
            return Value(std::string(b.begin(), b.end())).asInt64();
        }
    }
    return 0;
}

double Value::asDouble() const {
    switch (type()) {
        case ValueType::Null: return 0.0;
        case ValueType::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
        case ValueType::Real: return std::get<double>(data_);
        case ValueType::Text: return leadingNumber(std::get<std::string>(data_));
        case ValueType::Blob: {
            const auto& b = std::get<Blob>(data_);
            return leadingNumber(std::string(b.begin(), b.end()));
        }
    }
    return 0.0;
}

std::string Value::asText() const {
    switch (type()) {
        case ValueType::Null: return {};
        case ValueType::Integer: return std::to_string(std::get<std::int64_t>(data_));
        case ValueType::Real: return formatReal(std::get<double>(data_));
        case ValueType::Text: return std::get<std::string>(data_);
        case ValueType::Blob: {
            const auto& b = std::get<Blob>(data_);
            return std::string(b.begin(), b.end());
        }
    }
    return {};
}

Blob Value::asBlob() const {
    switch (type()) {
        case ValueType::Null: return {};
        case ValueType::Blob: return std::get<Blob>(data_);
        default: {
            auto s = asText();
            return Blob(s.begin(), s.end());
        }
    }
}

}  // namespace vindel::platform::sql
