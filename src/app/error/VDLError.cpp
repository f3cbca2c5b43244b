#include "app/error/VDLError.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace vindel::control::error {

namespace {
std::string numberText(double v) {
    if (std::isnan(v)) return "NaN";
    if (v == std::trunc(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}
}  // namespace

ErrorId::ErrorId(double id) : text_(numberText(id)) {}

int ErrorId::number() const {
    std::size_t b = 0, e = text_.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text_[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text_[e - 1]))) --e;
    if (b == e) return 0;
    std::string digits = text_.substr(b, e - b);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
            return 0;
    char* stop = nullptr;
    double v = std::strtod(digits.c_str(), &stop);
    if (stop != digits.c_str() + digits.size() || std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(v);
}

VDLError::VDLError(std::string msg, ErrorId errorId, Callback callback, bool showAlert)
    : message(std::move(msg)), callbackHandler(std::move(callback)), show(showAlert),
      stackTrace_(platform::runtime::captureStackTrace(2)) {
    setId(errorId);
}

void VDLError::setId(const ErrorId& value) {
    id = value.text();
    errorID = value.number();
}

}  // namespace vindel::control::error
