#pragma once

namespace vindel::brevio::math {

struct Basic {
    // max when val >= max, else min when val <= min, else val (a NaN passes through).
    static double between(double val, double min, double max) {
        if (val >= max) return max;
        if (val <= min) return min;
        return val;
    }
};

}  // namespace vindel::brevio::math
