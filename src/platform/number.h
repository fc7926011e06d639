// The game's number type and the conversions the runtime applies to it.
#pragma once

#include <bit>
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

// The same for the handheld's 32-bit numbers, read from their bits: the
// handheld has no floating-point unit, and this is on every drawing call.
inline int to_int(float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const std::uint32_t exponent = (bits >> 23) & 0xFF;
    if (exponent < 127) return 0;  // |v| < 1
    if (exponent >= 127 + 31) {    // |v| >= 2^31, infinities and NaN
        if (exponent == 0xFF && (bits & 0x7FFFFF) != 0) return 0;
        return (bits >> 31) != 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // The mantissa with its leading 1 at the top, shifted down to |v|'s whole part.
    const std::uint32_t whole = ((bits << 8) | 0x80000000u) >> (127 + 31 - exponent);
    return (bits >> 31) != 0 ? -static_cast<int>(whole) : static_cast<int>(whole);
}

// True when `v` is a whole number below 2^24 in magnitude, which both
// number types hold exactly, with it in `out`; sums and products of such
// numbers within that range are then the same in int. The handheld's 32-bit
// numbers are read from their bits, with no floating-point call.
inline bool whole_number(double v, int& out) {
    if (!(std::fabs(v) < 16777216.0)) return false;  // also NaN
    const int whole = static_cast<int>(v);
    if (static_cast<double>(whole) != v) return false;
    out = whole;
    return true;
}

inline bool whole_number(float v, int& out) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const std::uint32_t magnitude = bits & 0x7FFFFFFFu;
    if (magnitude == 0) {  // either zero
        out = 0;
        return true;
    }
    // Exponents from 1 (127) up to 2^23 (150); below 1 the difference wraps.
    const std::uint32_t units = (magnitude >> 23) - 127;
    if (units > 23) return false;
    // The mantissa bits below the units must all be zero.
    const std::uint32_t mantissa = (magnitude & 0x7FFFFFu) | 0x800000u;
    const std::uint32_t fraction_bits = 23 - units;
    if ((mantissa & ((1u << fraction_bits) - 1)) != 0) return false;
    const auto whole = static_cast<int>(mantissa >> fraction_bits);
    out = (bits >> 31) != 0 ? -whole : whole;
    return true;
}

}  // namespace zolp
