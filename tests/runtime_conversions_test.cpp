// The game's numbers as the renderer's whole numbers: the conversions read
// the handheld's 32-bit numbers from their bits and must give exactly what
// the same rules worked in 64-bit floating point give.
#include "platform/runtime_conversions.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "platform/number.h"

namespace zolp {
namespace {

// Floats of every kind: zeros, the smallest and largest, infinities, NaN,
// every power of two and its neighbours, halves, the int range's edges, and
// random bit patterns.
std::vector<float> test_floats() {
    std::vector<float> v = {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 0.999999f, 1e6f, 1e6f + 64, -1e6f,
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                            2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f};
    for (int e = -149; e < 128; ++e) {
        const float p = std::ldexp(1.0f, e);
        for (const float f : {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY), p * 1.5f}) {
            v.push_back(f);
            v.push_back(-f);
        }
    }
    std::mt19937 rng(3);
    for (int i = 0; i < 200000; ++i) v.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    // Random values of the sizes the game passes: positions, factors, modes.
    std::uniform_real_distribution<float> small(-4, 4), position(-2000, 2000);
    for (int i = 0; i < 20000; ++i) {
        v.push_back(small(rng));
        v.push_back(position(rng));
    }
    return v;
}

TEST(RuntimeConversions, AFloatTruncatesLikeItsDouble) {
    for (const float f : test_floats()) ASSERT_EQ(to_int(f), to_int(static_cast<double>(f))) << f;
}

TEST(RuntimeConversions, AFloatIsAWholeNumberExactlyWhenItsDoubleIs) {
    for (const float f : test_floats()) {
        int from_float = -1, from_double = -1;
        const bool whole = whole_number(f, from_float);
        ASSERT_EQ(whole, whole_number(static_cast<double>(f), from_double)) << f;
        if (whole) {
            ASSERT_EQ(from_float, from_double) << f;
        }
    }
    struct Case {
        double v;
        bool whole;
        int out;
    };
    const Case cases[] = {{0, true, 0},          {-0.0, true, 0},           {-1, true, -1},
                          {319, true, 319},      {2.5, false, 0},           {-0.5, false, 0},
                          {16777215, true, 16777215}, {16777216, false, 0}, {-16777215, true, -16777215},
                          {NAN, false, 0},       {INFINITY, false, 0}};
    for (const Case& c : cases) {
        int out = 0;
        for (const bool as_float : {false, true}) {
            out = -7;
            const bool whole = as_float ? whole_number(static_cast<float>(c.v), out) : whole_number(c.v, out);
            EXPECT_EQ(whole, c.whole) << c.v << (as_float ? " as float" : "");
            EXPECT_EQ(out, c.whole ? c.out : -7) << c.v << (as_float ? " as float" : "");
        }
    }
}

// The rule in 64-bit arithmetic: the sign chooses the mode, the magnitude
// (at most 1) times 256 rounded to nearest is the weight.
render::Blend reference_blend(double m) {
    if (std::isnan(m) || m == 0) return {};
    const double a = std::fabs(m);
    const auto weight = a >= 1 ? 256u : static_cast<std::uint32_t>(std::lround(a * 256));
    return {m < 0 ? render::Blend::Kind::Translucent : render::Blend::Kind::Additive, weight};
}

TEST(RuntimeConversions, BlendModesAreKindAndRoundedWeight) {
    EXPECT_EQ(blend_of(0), render::Blend{});
    EXPECT_EQ(blend_of(static_cast<Number>(-0.5)), (render::Blend{render::Blend::Kind::Translucent, 128}));
    EXPECT_EQ(blend_of(static_cast<Number>(0.3)), (render::Blend{render::Blend::Kind::Additive, 77}));
    EXPECT_EQ(blend_of(-7), (render::Blend{render::Blend::Kind::Translucent, 256}));
    for (const float f : test_floats()) {
        const Number n = static_cast<Number>(f);
        ASSERT_EQ(blend_of(n), reference_blend(static_cast<double>(n))) << f;
    }
}

// The rule in 64-bit arithmetic, as the drawing of a scaled sprite states it.
bool reference_stretch(int at, int length, double f, render::Stretch& out) {
    if (std::isnan(f)) return false;
    const double m = std::min(std::fabs(f), 1e6);
    const double size = std::trunc(m * length);
    if (!(size >= 1)) return false;
    out = {static_cast<std::int64_t>(std::trunc(at + (length - m * length) / 2)), static_cast<std::int64_t>(size),
           f < 0};
    return true;
}

TEST(RuntimeConversions, StretchedSidesStandWhereTheRuleSaysExactly) {
    std::mt19937 rng(7);
    const std::vector<float> floats = test_floats();
    // Lengths from one pixel to the largest picture, positions of the
    // drawing area and well beyond it.
    const int lengths[] = {1, 2, 3, 7, 16, 20, 32, 33, 240, 320, 2048, 8192};
    const int positions[] = {0, 1, -1, 160, -6, 319, -20000, 1000000};
    for (std::size_t i = 0; i < floats.size(); i += 3) {
        const Number f = static_cast<Number>(floats[i]);
        const int length = lengths[rng() % std::size(lengths)], at = positions[rng() % std::size(positions)];
        render::Stretch got, want;
        const bool drawn = stretch_of(at, length, f, got);
        ASSERT_EQ(drawn, reference_stretch(at, length, static_cast<double>(f), want)) << f << " " << length;
        if (!drawn) continue;
        ASSERT_EQ(got.pos, want.pos) << f << " at " << at << " length " << length;
        ASSERT_EQ(got.size, want.size) << f << " length " << length;
        ASSERT_EQ(got.mirror, want.mirror) << f;
    }
}

TEST(RuntimeConversions, AStretcherPlacesSidesAsStretchOfDoesWhateverCameBefore) {
    // Runs of one length and factor, as the glyphs of a text and the pieces
    // of a board come; then the length or the factor alone changed, factors
    // that draw nothing between ones that do, and zeros told apart by sign.
    struct Call {
        int at, length;
        Number factor;
    };
    const Call calls[] = {
        {10, 16, 0.8f}, {30, 16, 0.8f},    {-7, 16, 0.8f},  {-7, 12, 0.8f},    {50, 12, 2},      {-1, 12, 2},
        {50, 12, -2},   {0, 12, NAN},      {0, 12, -2},     {3, 12, 0},        {3, 12, -0.0f},   {3, 12, 0.05f},
        {3, 12, 0.1f},  {3, 12, INFINITY}, {3, 12, 0.1f},   {320, 1, 1.5f},    {-320, 1, 1.5f},  {5, 0, 2},
        {5, 7, 2},      {-3, 7, 0.3f},     {-4, 7, 0.3f},   {1000000, 7, 0.3f}};
    SideStretcher stretcher;
    for (const Call& c : calls) {
        render::Stretch got{}, want{};
        const bool drawn = stretcher.stretch(c.at, c.length, c.factor, got);
        ASSERT_EQ(drawn, stretch_of(c.at, c.length, c.factor, want)) << c.factor << " length " << c.length;
        if (!drawn) continue;
        EXPECT_EQ(got.pos, want.pos) << c.factor << " at " << c.at << " length " << c.length;
        EXPECT_EQ(got.size, want.size) << c.factor << " length " << c.length;
        EXPECT_EQ(got.mirror, want.mirror) << c.factor;
    }
}

TEST(RuntimeConversions, QuarterTurnsAreExactAndOtherAnglesNearTheirCosineAndSine) {
    struct Case {
        Number degrees;
        render::Turn turn;
    };
    const Case quarters[] = {{0, {65536, 0}},    {90, {0, 65536}},    {180, {-65536, 0}}, {270, {0, -65536}},
                             {360, {65536, 0}},  {-90, {0, -65536}},  {450, {0, 65536}},  {-180, {-65536, 0}},
                             {720000, {65536, 0}}, {NAN, {65536, 0}}, {INFINITY, {65536, 0}}};
    for (const Case& c : quarters) EXPECT_EQ(turn_of(c.degrees), c.turn) << c.degrees;
    for (const float f : test_floats()) {
        const Number n = static_cast<Number>(f);
        if (!std::isfinite(static_cast<double>(n))) continue;
        const double rad = std::fmod(static_cast<double>(n), 360.0) * (3.14159265358979323846 / 180);
        const render::Turn t = turn_of(n);
        ASSERT_NEAR(t.cos, std::llround(std::cos(rad) * 65536), 1) << f;
        ASSERT_NEAR(t.sin, std::llround(std::sin(rad) * 65536), 1) << f;
    }
}

TEST(RuntimeConversions, SoundsLeanToTheirSideAtFullLevelAndFadeOnTheOther) {
    struct Case {
        Number pan, volume;
        int left, right, level;
    };
    const Case cases[] = {
        {0, 1, 255, 255, 128},     {-1, 1, 255, 0, 128},      {1, 0.5, 0, 255, 64},   {0.5, 1, 128, 255, 128},
        {-0.25, 0.25, 255, 191, 32}, {-7, 3, 255, 0, 128},    {7, -1, 0, 255, 0},     {NAN, NAN, 255, 255, 0},
        {INFINITY, 1, 0, 255, 128}, {0, 0.004, 255, 255, 1},
    };
    for (const Case& c : cases) {
        const SoundLevels got = sound_levels(c.pan, c.volume);
        EXPECT_EQ(got.left, c.left) << c.pan;
        EXPECT_EQ(got.right, c.right) << c.pan;
        EXPECT_EQ(got.volume, c.level) << c.volume;
    }
}

}  // namespace
}  // namespace zolp
