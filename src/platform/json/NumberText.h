#pragma once
// Numbers as the app writes them in texts: the shortest decimal that reads back as the same double,
// integers without a fraction ("400", not "400.0"), exponent form only from 1e21 up and below 1e-6
// ("1e+21", "1.5e-7"), and "NaN", "Infinity", "-Infinity". Negative zero is "0".

#include <string>

namespace vindel::platform::json {

std::string numberText(double value);

}  // namespace vindel::platform::json
