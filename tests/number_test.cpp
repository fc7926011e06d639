// The whole-number helpers of the game's numbers that drawing uses in place
// of floating point: each must give exactly what the plain floating-point
// rule gives, bit for bit, for the zeros, the smallest and largest numbers,
// infinities, NaN and the edges of their ranges.
#include "platform/number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace zolp {
namespace {

using Limits = std::numeric_limits<Number>;

// The same bits: tells -0 from +0, and one NaN from another.
bool same_bits(Number a, Number b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Numbers of every kind the helpers meet.
std::vector<Number> special_numbers() {
    // Each kind comes with both signs, so a helper that drops or flips the sign of zero, a
    // denormal, an infinity or a NaN fails on one of the pair.
    return {0,
            -Number{0},
            Limits::denorm_min(),
            -Limits::denorm_min(),
            Limits::min(),
            -Limits::min(),
            static_cast<Number>(0.5),
            static_cast<Number>(-0.5),
            1,
            -1,
            static_cast<Number>(2.5),
            320,
            -1024,
            16777216,
            Limits::max(),
            -Limits::max(),
            Limits::infinity(),
            -Limits::infinity(),
            Limits::quiet_NaN(),
            -Limits::quiet_NaN()};
}

// to_number must match static_cast<Number> bit for bit, so returning -0 for 0 fails here even
// though it would pass ==.
TEST(NumberHelpers, AnIntIsTheNumberItsConversionGives) {
    // The two ends of the range kTabledWholeLow to kTabledWholeLow + kTabledWholeCount - 1 appear
    // with one value beyond each, so both sides of each end are checked.
    std::vector<int> ints = {INT_MIN,
                             INT_MIN + 1,
                             -16777217,
                             -16777216,
                             kTabledWholeLow - 1,
                             kTabledWholeLow,
                             kTabledWholeLow + kTabledWholeCount - 1,
                             kTabledWholeLow + kTabledWholeCount,
                             16777217,
                             INT_MAX};
    // This dense sweep overlaps some listed values; those are simply checked twice.
    for (int v = -3000; v <= 3000; ++v) ints.push_back(v);
    for (const int v : ints) EXPECT_TRUE(same_bits(to_number(v), static_cast<Number>(v))) << v;
}

TEST(NumberHelpers, SameNumberIsEquality) {
    struct Case {
        Number a, b;
        bool same;
    };
    const Number nan = Limits::quiet_NaN();
    // 0 and -0 count as the same number, and a NaN matches nothing, not even itself, as == does.
    const Case cases[] = {{0, -Number{0}, true},
                          {-Number{0}, -Number{0}, true},
                          {Limits::denorm_min(), 0, false},
                          {Limits::denorm_min(), Limits::denorm_min(), true},
                          {static_cast<Number>(-0.5), static_cast<Number>(-0.5), true},
                          {1, -1, false},
                          {Limits::infinity(), Limits::infinity(), true},
                          {Limits::infinity(), -Limits::infinity(), false},
                          {nan, nan, false},
                          {nan, 0, false},
                          {-nan, -nan, false}};
    for (const Case& c : cases) EXPECT_EQ(same_number(c.a, c.b), c.same) << c.a << " " << c.b;
    // All 400 pairs of the 20 special numbers, both orders, must agree with ==.
    for (const Number a : special_numbers())
        for (const Number b : special_numbers()) EXPECT_EQ(same_number(a, b), a == b) << a << " " << b;
}

TEST(NumberHelpers, IsPositiveIsAboveZero) {
    // Comparing with v > 0 makes -0 and both NaNs false; the lines below repeat those edges so a
    // failure names them.
    for (const Number v : special_numbers()) EXPECT_EQ(is_positive(v), v > 0) << v;
    EXPECT_FALSE(is_positive(-Number{0}));
    EXPECT_FALSE(is_positive(Limits::quiet_NaN()));
    EXPECT_TRUE(is_positive(Limits::denorm_min()));
    EXPECT_TRUE(is_positive(Limits::infinity()));
}

TEST(NumberHelpers, HalvesAreExact) {
    for (const Number v : special_numbers()) {
        // Multiplying by 0.5 is the reference; denorm_min * 0.5 lies exactly between 0 and
        // denorm_min and rounds to +0 under the default round-to-nearest-even.
        const Number half = v * static_cast<Number>(0.5);
        // Any NaN result is accepted for a NaN input, since its sign and payload bits may differ.
        EXPECT_TRUE(same_bits(half_of(v), half) || (std::isnan(v) && std::isnan(half_of(v)))) << v;
    }
    struct Case {
        int halves;
        Number value;
    };
    // from_halves(n) gives n / 2, for example 479 gives 239.5 and -3 gives -1.5.
    const Case cases[] = {{0, 0},
                          {1, static_cast<Number>(0.5)},
                          {-1, static_cast<Number>(-0.5)},
                          {2, 1},
                          {-3, static_cast<Number>(-1.5)},
                          {479, static_cast<Number>(239.5)},
                          {16777215, static_cast<Number>(8388607.5)},
                          {-16777215, static_cast<Number>(-8388607.5)}};
    // Bit equality also checks that 0 halves gives +0, not -0.
    for (const Case& c : cases) EXPECT_TRUE(same_bits(from_halves(c.halves), c.value)) << c.halves;
}

}  // namespace
}  // namespace zolp
