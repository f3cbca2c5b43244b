/*
 * Takes the shortest round-trip digits of a double from std::to_chars in scientific form, then
 * places the decimal point or exponent itself.
 */
#include "platform/json/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vindel::platform::json {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    std::string sign = value < 0 ? "-" : "";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);  // d.ddde+XX, shortest round trip
    const auto e = sci.find('e');
    // Drops the point: "1.2345e+03" gives digits "12345", while "4e+02" has no point and gives
    // "4".
    std::string digits = sci.substr(0, 1) + (e > 1 ? sci.substr(2, e - 2) : "");
    const int k = static_cast<int>(digits.size());
    const int n = std::atoi(sci.c_str() + e + 1) + 1;  // value = 0.digits x 10^n

    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 1234.5 has k = 5 and n = 4, so four digits go before
        // it.
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // 0.00015 has n = -3, giving "0." plus "000" plus "15".
        out = "0." + std::string(-n, '0') + digits;
    } else {
        const int exp = n - 1;
        out = digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (exp < 0 ? "e-" : "e+") + std::to_string(std::abs(exp));
    }
    return sign + out;
}

}  // namespace vindel::platform::json
