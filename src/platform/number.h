// The game's number type and the conversions the runtime applies to it.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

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

// An int as the game's number, the same value static_cast gives. The whole
// numbers that drawing stores per cell and per sprite (cells, pieces, sprite
// numbers, pixels) are read from a table: on the handheld a conversion from
// int is a library call, a table load is not.
inline constexpr int kTabledWholeLow = -1024;
inline constexpr int kTabledWholeCount = 3072;  // -1024 to 2047
inline constexpr std::array<Number, kTabledWholeCount> kTabledWholes = [] {
    std::array<Number, kTabledWholeCount> table{};
    for (int i = 0; i < kTabledWholeCount; ++i) table[static_cast<std::size_t>(i)] = static_cast<Number>(kTabledWholeLow + i);
    return table;
}();

inline Number to_number(int v) {
    // Counted in unsigned, so that every int outside the table falls beyond it.
    const unsigned at = static_cast<unsigned>(v) - static_cast<unsigned>(kTabledWholeLow);
    if (at < static_cast<unsigned>(kTabledWholeCount)) return kTabledWholes[at];
    return static_cast<Number>(v);
}

// v / 2, exact for every number. The handheld's 32-bit numbers are halved
// from their bits, one less in the exponent, where that gives a normal
// number (not zero, too small, infinite or NaN).
inline double half_of(double v) { return v * 0.5; }

inline float half_of(float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    constexpr std::uint32_t kExponentUnit = 0x800000u, kExponent = 0x7F800000u;
    const std::uint32_t exponent = bits & kExponent;
    if (exponent <= kExponentUnit || exponent == kExponent) return v * 0.5f;
    return std::bit_cast<float>(bits - kExponentUnit);
}

// `halves` / 2 as the game's number, exact for counts of half units below
// 2^24 in magnitude: the places of the scrolling board, which moves with the
// figure in steps of half a pixel.
inline Number from_halves(int halves) {
    if ((halves & 1) == 0) return to_number(halves >> 1);  // even: exactly halves / 2
    return half_of(to_number(halves));
}

// Whether two numbers are the very same bits, and so convert alike: told
// without a floating-point compare. (Not a == b: -0 and +0 differ here, and
// a NaN is the same as itself.)
inline bool same_bits(Number a, Number b) {
    using Bits = std::conditional_t<sizeof(Number) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

// a == b, for the handheld's 32-bit numbers compared by their bits: the same
// bits are equal unless they are NaN, which equals nothing, and the two
// zeros are equal whatever their signs.
inline bool same_number(double a, double b) { return a == b; }

inline bool same_number(float a, float b) {
    const auto x = std::bit_cast<std::uint32_t>(a), y = std::bit_cast<std::uint32_t>(b);
    constexpr std::uint32_t kMagnitude = 0x7FFFFFFFu, kInfinity = 0x7F800000u;
    if (((x | y) & kMagnitude) == 0) return true;  // +0 and -0
    return x == y && (x & kMagnitude) <= kInfinity;
}

// v > 0, for the handheld's 32-bit numbers read from their bits: as a signed
// int the bits of a positive number lie between those of +0 and of +inf
// (above them NaN); every negative number, -0 included, has the sign bit.
inline bool is_positive(double v) { return v > 0; }

inline bool is_positive(float v) {
    const auto bits = std::bit_cast<std::int32_t>(v);
    return bits > 0 && bits <= 0x7F800000;
}

}  // namespace zolp
