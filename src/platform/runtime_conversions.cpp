#include "platform/runtime_conversions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace zolp {

namespace {

// A finite number as mantissa x 2^exponent, read from its bits.
struct Parts {
    bool finite = true;
    bool nan = false;
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

template <class F>
Parts parts_of(F v) {
    static_assert(std::is_same_v<F, float> || std::is_same_v<F, double>);
    constexpr int kFraction = std::is_same_v<F, float> ? 23 : 52;
    constexpr int kExponentMask = std::is_same_v<F, float> ? 0xFF : 0x7FF;
    constexpr int kBias = std::is_same_v<F, float> ? 127 : 1023;
    using Bits = std::conditional_t<std::is_same_v<F, float>, std::uint32_t, std::uint64_t>;
    const auto bits = std::bit_cast<Bits>(v);
    Parts p;
    p.negative = (bits >> (sizeof(Bits) * 8 - 1)) != 0;
    const int e = static_cast<int>((bits >> kFraction) & kExponentMask);
    const std::uint64_t fraction = bits & ((Bits{1} << kFraction) - 1);
    if (e == kExponentMask) {
        p.finite = false;
        p.nan = fraction != 0;
        return p;
    }
    p.mantissa = e == 0 ? fraction : (fraction | (std::uint64_t{1} << kFraction));
    p.exponent = (e == 0 ? 1 : e) - kBias - kFraction;
    return p;
}

// |value| x 2^bits rounded to nearest, halves away from zero; values too
// large for 62 bits come back as 2^62.
std::uint64_t rounded_scaled(const Parts& p, int bits) {
    constexpr std::uint64_t kMost = std::uint64_t{1} << 62;
    const int shift = p.exponent + bits;
    if (p.mantissa == 0) return 0;
    if (shift >= 0) return shift >= 62 || p.mantissa > (kMost >> shift) ? kMost : p.mantissa << shift;
    const int right = -shift;
    if (right >= 64) return 0;
    return (p.mantissa + (std::uint64_t{1} << (right - 1))) >> right;
}

// Each build compiles the shape of its own number type only.
#ifdef ZOLP_FLOAT_NUMBERS
// The shape of a stretched side from a 32-bit factor, exactly: the factor
// is m 2^e, so |factor| length is m length 2^e, whose whole part and the
// shift (length - that) / 2 of the start follow from shifts of whole
// numbers, as the same sums on 64-bit numbers give them.
SideShape shape_from_bits(int length, float factor) {
    const Parts p = parts_of(factor);
    if (p.nan || length <= 0) return {};
    std::uint64_t mantissa = p.mantissa;
    int exponent = p.exponent;
    // Magnitudes beyond 10^6 (infinity included) count as 10^6 = 15625 x 2^6.
    if (!p.finite || (exponent >= 0 && (exponent >= 40 || (mantissa << exponent) >= 1000000)) ||
        (exponent < 0 && exponent > -40 && (mantissa >> -exponent) >= 1000000)) {
        mantissa = 15625;
        exponent = 6;
    }
    if (mantissa == 0) return {};
    // The stretched length P = q 2^-shift, q = m length, with shift >= 0.
    std::int64_t q = static_cast<std::int64_t>(mantissa) * length;
    int shift = -exponent;
    if (shift < 0) {
        q <<= -shift;
        shift = 0;
    }
    if (shift >= 62 || (q >> shift) < 1) return {};  // less than a pixel
    SideShape shape;
    shape.drawn = true;
    shape.mirror = p.negative;
    shape.size = q >> shift;
    // (length - P) / 2 = (length 2^shift - q) / 2^(shift + 1): its floor and
    // whether it has a fraction; a size of at least 1 keeps shift below 40.
    const std::int64_t numerator = (static_cast<std::int64_t>(length) << shift) - q;
    shape.whole = numerator >> (shift + 1);
    shape.fraction = (numerator & ((std::int64_t{1} << (shift + 1)) - 1)) != 0;
    return shape;
}

#else
// The shape of a stretched side from a 64-bit factor, with the sums on 64-bit numbers.
SideShape shape_from_double(int length, double factor) {
    if (std::isnan(factor) || length <= 0) return {};
    const double magnitude = std::min(std::fabs(factor), 1e6);
    const double size = std::trunc(magnitude * length);
    if (!(size >= 1)) return {};
    SideShape shape;
    shape.drawn = true;
    shape.mirror = factor < 0;
    shape.size = static_cast<std::int64_t>(size);
    shape.shift = (length - magnitude * length) / 2;
    return shape;
}
#endif

// Whole turn and right angle in 1/65536 degree.
constexpr std::int64_t kTurnUnits = 360 * 65536;
constexpr std::int64_t kQuarterUnits = 90 * 65536;

// 2^e mod kTurnUnits, e >= 0.
std::int64_t power_of_two_mod_turn(int e) {
    std::int64_t r = 1 % kTurnUnits;
    for (int i = 0; i < e; ++i) r = (r * 2) % kTurnUnits;
    return r;
}

// An angle in 1/65536 degree within [0, 360 degrees): exact for angles that
// are whole in those units, rounded to nearest otherwise.
std::int64_t angle_units(const Parts& p) {
    std::int64_t units;
    if (p.exponent + 16 >= 0) {
        const auto m = static_cast<std::int64_t>(p.mantissa % static_cast<std::uint64_t>(kTurnUnits));
        units = m * power_of_two_mod_turn(p.exponent + 16) % kTurnUnits;
    } else {
        units = static_cast<std::int64_t>(rounded_scaled(p, 16) % static_cast<std::uint64_t>(kTurnUnits));
    }
    return p.negative ? (kTurnUnits - units) % kTurnUnits : units;
}

// Sine and cosine of an angle of at most 45 degrees, in 2.30 fixed point,
// from their series in the angle's radians.
void sin_cos_of_small_angle(std::int64_t units, std::int64_t& sine, std::int64_t& cosine) {
    constexpr std::int64_t kOne = std::int64_t{1} << 30;
    // Radians per 1/65536 degree in 2^-46 (pi / 180 in 2^-30): the angle
    // in radians in 2^-30.
    constexpr std::int64_t kRadiansPerUnit = 18740330;
    const std::int64_t x = (units * kRadiansPerUnit) >> 16;
    const std::int64_t x2 = (x * x) >> 30;
    // x (1 - x2/6 (1 - x2/20 (1 - x2/42 (1 - x2/72)))) and
    // 1 - x2/2 (1 - x2/12 (1 - x2/30 (1 - x2/56))).
    std::int64_t s = kOne - x2 / 72;
    s = kOne - ((x2 * s) >> 30) / 42;
    s = kOne - ((x2 * s) >> 30) / 20;
    s = kOne - ((x2 * s) >> 30) / 6;
    sine = (x * s) >> 30;
    std::int64_t c = kOne - x2 / 56;
    c = kOne - ((x2 * c) >> 30) / 30;
    c = kOne - ((x2 * c) >> 30) / 12;
    cosine = kOne - ((x2 * c) >> 30) / 2;
}

// 2.30 to 16.16, rounded to nearest.
std::int32_t to_16_16(std::int64_t v) { return static_cast<std::int32_t>((v + (1 << 13)) >> 14); }

}  // namespace

render::Blend blend_of(Number mode) {
    const Parts p = parts_of(mode);
    if (p.nan || (p.finite && p.mantissa == 0)) return {};
    const auto weight = p.finite ? static_cast<std::uint32_t>(std::min<std::uint64_t>(rounded_scaled(p, 8), 256)) : 256;
    return {p.negative ? render::Blend::Kind::Translucent : render::Blend::Kind::Additive, weight};
}

SideShape side_shape(int length, Number factor) {
#ifdef ZOLP_FLOAT_NUMBERS
    return shape_from_bits(length, factor);
#else
    return shape_from_double(length, factor);
#endif
}

render::Stretch placed(const SideShape& shape, int at) {
    std::int64_t pos;
    if constexpr (std::is_same_v<Number, float>) {
        pos = at + shape.whole;
        if (pos < 0 && shape.fraction) ++pos;  // toward zero
    } else {
        pos = static_cast<std::int64_t>(std::trunc(at + shape.shift));
    }
    return {pos, shape.size, shape.mirror};
}

bool stretch_of(int at, int length, Number factor, render::Stretch& out) {
    const SideShape shape = side_shape(length, factor);
    if (shape.drawn) out = placed(shape, at);
    return shape.drawn;
}

bool SideStretcher::stretch(int at, int length, Number factor, render::Stretch& out) {
    if (!known_ || length != length_ || !same_bits(factor, factor_)) {
        shape_ = side_shape(length, factor);
        known_ = true;
        length_ = length;
        factor_ = factor;
    }
    if (shape_.drawn) out = placed(shape_, at);
    return shape_.drawn;
}

render::Turn turn_of(Number degrees) {
    const Parts p = parts_of(degrees);
    if (!p.finite) return {};
    const std::int64_t units = angle_units(p);
    const auto quadrant = static_cast<int>(units / kQuarterUnits);
    std::int64_t within = units % kQuarterUnits;
    // Within the quadrant: up to 45 degrees directly, beyond by the
    // complementary angle.
    std::int64_t s, c;
    if (within <= kQuarterUnits / 2) {
        sin_cos_of_small_angle(within, s, c);
    } else {
        sin_cos_of_small_angle(kQuarterUnits - within, c, s);
    }
    const std::int32_t s16 = to_16_16(s), c16 = to_16_16(c);
    switch (quadrant) {
        case 1: return {-s16, c16};
        case 2: return {-c16, -s16};
        case 3: return {s16, -c16};
        default: return {c16, s16};
    }
}

Number clamp_or_zero(Number v, Number lo, Number hi) {
    if (std::isnan(v)) return 0;
    return std::clamp(v, lo, hi);
}

SoundLevels sound_levels(Number pan, Number volume) {
    constexpr Number kFullLevel = 255;
    pan = clamp_or_zero(pan, -1, 1);
    SoundLevels levels;
    levels.left = static_cast<int>(std::lround(kFullLevel * std::min<Number>(1, 1 - pan)));
    levels.right = static_cast<int>(std::lround(kFullLevel * std::min<Number>(1, 1 + pan)));
    levels.volume = static_cast<int>(std::lround(clamp_or_zero(volume, 0, 1) * SoundLevels::kFullVolume));
    return levels;
}

}  // namespace zolp
