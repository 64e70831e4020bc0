// RoundToCharge: reads the small integer codes (reporting mode, species-given flag,
// alkalinity mode) that travel in the water analysis as floats.
#pragma once

#include <cmath>
#include <cstdint>

// 0 for |x| below 0.5 (and for NaN); the nearest whole number of |x|, halves rounded
// up, with the sign of x, for |x| below 9.5; +-10 from 9.5 on. Inline: the engine
// reads these codes on every calculation.
[[nodiscard]] inline int32_t RoundToCharge(double x) {
    const double magnitude = std::fabs(x);
    if (!(magnitude >= 0.5)) return 0;  // zero, below a half, or NaN
    const int32_t sign = x < 0.0 ? -1 : 1;
    if (magnitude >= 9.5) return sign * 10;
    return sign * static_cast<int32_t>(std::floor(magnitude + 0.5));
}
