// The game's number type and the conversions the runtime applies to it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zolp {

// Every numeric variable of the game: 64-bit on the desktop, 32-bit on the
// handheld. The build chooses with ZOLP_FLOAT_NUMBERS.
#ifdef ZOLP_FLOAT_NUMBERS
using Number = float;
#else
using Number = double;
#endif

// Truncates toward zero and saturates to the int range; NaN gives 0.
// Used wherever the runtime takes an integer (sprite, coordinate, key code,
// slot, line number): a plain cast would be undefined out of range.
inline int to_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // truncates toward zero
}

}  // namespace zolp
