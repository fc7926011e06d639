#include "platform/render/renderer.h"
#include "renderer_calls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/render/blend.h"
#include "platform/render/scaled_axis.h"

namespace zolp::render {
namespace {

constexpr Pixel kBlack = 0xFF000000u;
constexpr Pixel kGrey = 0xFF808080u;

// Every pixel different, none of them black: 0xFF, x + 1, y + 1, 0x40.
Image numbered(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = 0xFF000040u | ((x + 1) << 16) | ((y + 1) << 8);
    return img;
}

int channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Each channel within one step of the expected value (fixed-point rounding).
::testing::AssertionResult near(Pixel got, Pixel want) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(channel(got, shift) - channel(want, shift)) > 1) {
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
        }
    }
    return ::testing::AssertionSuccess();
}

// A renderer whose screen is grey, with a sprite in slot 1.
struct Fixture {
    Renderer r;
    explicit Fixture(Image sprite) {
        r.draw_rect(0, 0, Renderer::kWidth, Renderer::kHeight, 0x808080);
        r.set_sprite(1, std::move(sprite));
    }
    Pixel at(int x, int y) const { return r.screen().at(x, y); }
    // Checks the whole screen against `want`, which gives a pixel or
    // nothing (grey) for each position.
    void expect_screen(const std::function<std::optional<Pixel>(int, int)>& want) const {
        int wrong = 0;
        for (int y = 0; y < Renderer::kHeight; ++y) {
            for (int x = 0; x < Renderer::kWidth; ++x) {
                const Pixel expected = want(x, y).value_or(kGrey);
                if (at(x, y) != expected && ++wrong <= 5) {
                    ADD_FAILURE() << std::hex << "pixel (" << std::dec << x << ", " << y << ") is 0x" << std::hex
                                  << at(x, y) << ", want 0x" << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    // The picture of `img` with its top-left at (left, top), mapped by `source`
    // from a target offset to a source pixel.
    void expect_sprite(int left, int top, int w, int h, const std::function<Pixel(int, int)>& source) const {
        expect_screen([&](int x, int y) -> std::optional<Pixel> {
            if (x < left || y < top || x >= left + w || y >= top + h) return std::nullopt;
            return source(x - left, y - top);
        });
    }
};

TEST(Renderer, SpritePixelsWithAlphaZeroAreNotDrawn) {
    // Opaque, clear, half-transparent, clear, opaque: wherever the row is
    // cut by the screen's edge.
    Image img(5, 1);
    img.px = {0xFFFF0000u, 0x0000FF00u, 0x800000FFu, 0u, 0xFF00FF00u};
    const Pixel drawn[] = {0xFFFF0000u, kGrey, 0xFF4040BFu, kGrey, 0xFF00FF00u};
    for (int x : {5, -1, -3, 316, 318}) {
        SCOPED_TRACE(x);
        Fixture f(img);
        f.r.draw_sprite(1, x, 5);
        for (int u = 0; u < 5; ++u) {
            if (x + u >= 0 && x + u < Renderer::kWidth) {
                EXPECT_TRUE(near(f.at(x + u, 5), drawn[u])) << u;
            }
        }
    }
}

TEST(Renderer, ChangedSpriteIsDrawnAsChanged) {
    Fixture f(Image(2, 1, 0xFFFF0000u));
    f.r.draw_sprite(1, 0, 0);
    f.r.set_sprite(1, Image(2, 1, 0u));
    f.r.draw_sprite(1, 0, 1);
    EXPECT_EQ(f.at(0, 1), kGrey);

    f.r.capture_sprite(1, 0, 0, 2, 1);  // the red pair
    f.r.draw_sprite(1, 0, 2);
    EXPECT_EQ(f.at(1, 2), 0xFFFF0000u);

    f.r.create_offscreen(0, 1, 2, 1);
    f.r.draw_sprite(1, 0, 3);
    EXPECT_EQ(f.at(0, 3), kGrey);
    f.r.set_draw_target(0);
    f.r.draw_rect(0, 0, 1, 1, 0xFF0000);
    f.r.set_draw_target(-1);
    f.r.draw_sprite(1, 0, 3);
    EXPECT_EQ(f.at(0, 3), 0xFF0000FFu);
    EXPECT_EQ(f.at(1, 3), kGrey);
}

TEST(Renderer, BlendModes) {
    struct Case {
        const char* name;
        double mode;
        Pixel src, dst, want;
    };
    const Case cases[] = {
        {"opaque copies", 0, 0xFF204060u, 0xFF808080u, 0xFF204060u},
        {"opaque honours partial alpha", 0, 0x80FF0000u, 0xFF0000FFu, 0xFF80007Fu},
        {"translucent half", -0.5, 0xFFC8C8C8u, 0xFF646464u, 0xFF969696u},
        {"translucent clamps to 1", -3, 0xFF112233u, 0xFF808080u, 0xFF112233u},
        {"translucent times source alpha", -0.5, 0x80C80000u, 0xFF000000u, 0xFF320000u},
        {"translucent skips alpha 0", -1, 0x00FFFFFFu, 0xFF102030u, 0xFF102030u},
        {"additive half", 0.5, 0xFF646464u, 0xFF646464u, 0xFF969696u},
        {"additive saturates", 1, 0xFF64FF10u, 0xFFC8C810u, 0xFFFFFF20u},
        {"additive clamps to 1", 5, 0xFF101010u, 0xFF101010u, 0xFF202020u},
        {"additive skips alpha 0", 1, 0x00FFFFFFu, 0xFF102030u, 0xFF102030u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer r;
        r.screen().at(3, 3) = c.dst;
        r.set_sprite(1, Image(1, 1, c.src));
        set_blend_mode(r, c.mode);
        r.draw_sprite(1, 3, 3);
        EXPECT_TRUE(near(r.screen().at(3, 3), c.want));
    }
}

TEST(Renderer, TransparentColourShapesShowOnlyWhenOpaque) {
    struct Case {
        const char* name;
        double mode;
        int transparent;  // packed
        int colour;       // packed
        bool line;
        Pixel want;
    };
    const Case cases[] = {
        {"black rect, opaque", 0, 0, 0, false, kBlack},
        {"black rect, translucent", -0.5, 0, 0, false, kGrey},
        {"black rect, additive", 0.5, 0, 0, false, kGrey},
        {"black line, translucent", -1, 0, 0, true, kGrey},
        {"black line, opaque", 0, 0, 0, true, kBlack},
        {"black rect when red is transparent", -1, 0x0000FF, 0, false, kBlack},
        {"red rect when red is transparent", -1, 0x0000FF, 0x0000FF, false, kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(Image(1, 1, kBlack));
        f.r.set_transparent_color(c.transparent);
        set_blend_mode(f.r, c.mode);
        if (c.line) {
            f.r.draw_line(10, 10, 20, 10, c.colour);
        } else {
            f.r.draw_rect(10, 10, 11, 1, c.colour);
        }
        EXPECT_EQ(f.at(10, 10), c.want);
        EXPECT_EQ(f.at(20, 10), c.want);
    }
}

TEST(Renderer, RectanglesAreFilledAndClipped) {
    struct Case {
        int x, y, w, h;
        int left, top, right, bottom;  // covered, exclusive ends; empty when left == right
    };
    const Case cases[] = {
        {5, 6, 3, 2, 5, 6, 8, 8},
        {5, 6, 0, 2, 0, 0, 0, 0},
        {5, 6, 3, -2, 0, 0, 0, 0},
        {-10, -10, 20, 20, 0, 0, 10, 10},
        {310, 230, INT_MAX, INT_MAX, 310, 230, 320, 240},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0},
        {INT_MAX, 0, INT_MAX, 10, 0, 0, 0, 0},
        {-1000000, -5, 2000000, 10, 0, 0, 320, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.w << ", " << c.h);
        Fixture f(Image(1, 1, kBlack));
        f.r.draw_rect(c.x, c.y, c.w, c.h, 0xFF);
        f.expect_screen([&](int x, int y) -> std::optional<Pixel> {
            if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return 0xFFFF0000u;
            return std::nullopt;
        });
    }
}

TEST(Renderer, LinesDrawBothEndsAndClip) {
    using Points = std::set<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        Points want;
    };
    Points row7, column319;
    for (int x = 0; x < Renderer::kWidth; ++x) row7.insert({x, 7});
    for (int y = 0; y < Renderer::kHeight; ++y) column319.insert({319, y});
    const Case cases[] = {
        {2, 2, 2, 2, {{2, 2}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        {1, 5, 0, 1, {{1, 5}, {1, 4}, {1, 3}, {0, 2}, {0, 1}}},
        {-2, -2, 1, 1, {{0, 0}, {1, 1}}},
        {INT_MIN, 7, INT_MAX, 7, row7},
        {319, INT_MAX, 319, INT_MIN, column319},
        {INT_MIN, INT_MIN, INT_MIN, INT_MAX, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2);
        Fixture f(Image(1, 1, kBlack));
        f.r.draw_line(c.x1, c.y1, c.x2, c.y2, 0xFF);
        f.expect_screen([&](int x, int y) -> std::optional<Pixel> {
            if (c.want.count({x, y})) return 0xFFFF0000u;
            return std::nullopt;
        });
    }
}

// Lines whose ends lie far outside cover, within the target, exactly the
// pixels of the whole walk: at step i from the lower end of the major axis
// the minor coordinate is b1 + i db / da rounded half up.
TEST(Renderer, FarEndsAreWalkedExactly) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{INT_MIN, 0, INT_MAX, 1},       {0, INT_MIN, 637, INT_MAX},   {INT_MAX, 239, INT_MIN, -5},
                          {-1000000000, 3, 2000000000, 200}, {319, -2000000001, -7, 2000000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2);
        Fixture f(Image(1, 1, kBlack));
        f.r.draw_line(c.x1, c.y1, c.x2, c.y2, 0xFF);
        const bool by_x = std::llabs(std::int64_t{c.x2} - c.x1) >= std::llabs(std::int64_t{c.y2} - c.y1);
        // The walk along the major axis a, from its lower end.
        std::int64_t a1 = by_x ? c.x1 : c.y1, b1 = by_x ? c.y1 : c.x1, a2 = by_x ? c.x2 : c.y2, b2 = by_x ? c.y2 : c.x2;
        if (a2 < a1) std::swap(a1, a2), std::swap(b1, b2);
        const auto da = static_cast<unsigned __int128>(a2 - a1), db = static_cast<unsigned __int128>(std::llabs(b2 - b1));
        std::set<std::pair<int, int>> want;
        for (std::int64_t a = 0; a < (by_x ? 320 : 240); ++a) {
            if (a < a1 || a > a2) continue;
            const auto i = static_cast<unsigned __int128>(a - a1);
            const auto k = static_cast<std::int64_t>((2 * i * db + da) / (2 * da));
            const std::int64_t b = b1 + (b2 >= b1 ? k : -k);
            if (b >= 0 && b < (by_x ? 240 : 320)) want.insert(by_x ? std::pair<int, int>(a, b) : std::pair<int, int>(b, a));
        }
        EXPECT_FALSE(want.empty());
        f.expect_screen([&](int x, int y) -> std::optional<Pixel> {
            if (want.count({x, y})) return 0xFFFF0000u;
            return std::nullopt;
        });
    }
}

TEST(Renderer, SpritesClipAtEveryEdge) {
    const Image img = numbered(3, 3);
    const std::pair<int, int> places[] = {{-1, -1}, {318, -1}, {-1, 238}, {318, 238}, {-2, 100}, {100, 239}};
    for (auto [x, y] : places) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        Fixture f(img);
        f.r.draw_sprite(1, x, y);
        f.expect_sprite(x, y, 3, 3, [&](int u, int v) { return img.at(u, v); });
    }
}

TEST(Renderer, HugeCoordinatesDrawNothingAndDoNotOverflow) {
    Fixture f(numbered(4, 4));
    for (int x : {INT_MIN, INT_MAX, -20, 340}) {
        for (int y : {INT_MIN, INT_MAX, -20, 260}) {
            f.r.draw_sprite(1, x, y);
            draw_scaled(f.r, 1, x, y, 3, 3);
            draw_scaled(f.r, 1, x, y, -1e300, 1e-300);
            draw_rotated(f.r, 1, x, y, 30);
            draw_rotated(f.r, 1, x, y, 90);
            f.r.capture_sprite(2, x, y, 2, 2);
        }
    }
    f.expect_screen([](int, int) { return std::nullopt; });
    ASSERT_NE(f.r.sprite(2), nullptr);
    EXPECT_EQ(f.r.sprite(2)->px, std::vector<Pixel>(4, 0));
}

TEST(Renderer, ScalingKeepsTheCentre) {
    struct Case {
        const char* name;
        int w, h;
        double sx, sy;
        int left, top, cw, ch;                 // covered box
        std::function<int(int, int)> u, v;     // source pixel of box offset (dx, dy)
    };
    const auto half = [](int d, int) { return d / 2; };
    const auto half_y = [](int, int d) { return d / 2; };
    const Case cases[] = {
        {"factor 2", 2, 2, 2, 2, 9, 9, 4, 4, half, half_y},
        {"factor 2, odd size", 3, 3, 2, 2, 8, 8, 6, 6, half, half_y},
        {"factor 0.5", 4, 4, 0.5, 0.5, 11, 11, 2, 2, [](int d, int) { return 2 * d + 1; },
         [](int, int d) { return 2 * d + 1; }},
        {"mirrored in x", 3, 2, -1, 1, 10, 10, 3, 2, [](int d, int) { return 2 - d; }, [](int, int d) { return d; }},
        {"mirrored in both, factor 2", 2, 2, -2, -2, 9, 9, 4, 4, [](int d, int) { return 1 - d / 2; },
         [](int, int d) { return 1 - d / 2; }},
        {"stretched in x only", 2, 2, 1.5, 1, 9, 10, 3, 2, [](int d, int) { return (2 * d + 1) / 3; },
         [](int, int d) { return d; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image img = numbered(c.w, c.h);
        Fixture f(img);
        draw_scaled(f.r, 1, 10, 10, c.sx, c.sy);
        f.expect_sprite(c.left, c.top, c.cw, c.ch,
                        [&](int dx, int dy) { return img.at(c.u(dx, dy), c.v(dx, dy)); });
    }
}

// A scaled sprite without filtering as the plain rule draws it: every
// covered target pixel takes the source pixel under its centre, blended in
// the mode. The renderer's runs, repeated rows and doubled columns must
// give exactly this.
void draw_scaled_by_lookup(Image& t, const Image& s, int x, int y, double sx, double sy, double mode) {
    Stretch across, down;
    ScaledAxis ax, ay;
    int x0, x1, y0, y1;
    if (!stretch_of(x, s.w, static_cast<Number>(sx), across) || !stretch_of(y, s.h, static_cast<Number>(sy), down) ||
        !scaled_axis(across, s.w, t.w, ax, x0, x1) || !scaled_axis(down, s.h, t.h, ay, y0, y1))
        return;
    blend::with_mode(blend_of(static_cast<Number>(mode)), [&](auto op) {
        for (int row = y0; row < y1; ++row)
            for (int c = x0; c < x1; ++c) op(t.at(c, row), s.at(ax.nearest(c - ax.pos), ay.nearest(row - ay.pos)));
    });
}

// Runs of clear, opaque and partly clear pixels of random lengths.
Image random_sprite(std::mt19937& rng, int w, int h) {
    Image img(w, h);
    Pixel p = 0;
    for (Pixel& px : img.px) {
        if (rng() % 4 == 0) {
            const std::uint32_t kind = rng() % 6;
            const Pixel alpha = kind < 2 ? 0 : kind < 5 ? 0xFF : 1 + rng() % 254;
            p = alpha << 24 | (rng() & 0xFFFFFFu);
        }
        px = p;
    }
    return img;
}

// Busy pictures, and pictures of 2 x 2 blocks of few colours like an
// enlarged board, where blended results repeat.
Image random_picture(std::mt19937& rng, int w, int h, bool blocky) {
    const Pixel colours[3] = {0xFF203040u, 0xFF808080u, 0xFFC0A060u};
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = blocky ? colours[(x / 2 * 7 + y / 2 * 3) % 5 % 3] : 0xFF000000u | (rng() & 0xFFFFFFu);
    return img;
}

TEST(Renderer, UnfilteredScalingMatchesTheLookupOfEveryPixel) {
    // Factor 2 and its mirrors, mirrors at natural size, shrinking, other
    // whole and broken factors, and sides too long to keep a map of.
    const double factors[][2] = {{2, 2},     {-2, 2},  {2, -2}, {-2, -2}, {-1, 1},    {1, -1},
                                 {0.5, 0.5}, {3, 3},   {-3, 2}, {1.5, 2}, {2.5, 0.7}, {2, 1},
                                 {1, 2},     {0.3, 4}, {7, -5}, {300, 2}, {-300, 300}};
    const double modes[] = {0, -0.25, -0.5, -1, 0.5, 1};
    std::mt19937 rng(20240611);
    // Each pair of factors on its own, then all of them in turns, as the
    // zoom transition draws the same sprite ever larger.
    for (std::size_t set = 0; set <= std::size(factors); ++set) {
        const bool mixed = set == std::size(factors);
        SCOPED_TRACE(mixed ? ::testing::Message() << "mixed factors"
                           : ::testing::Message() << "factors " << factors[set][0] << ", " << factors[set][1]);
        // Drawn in sequence over the screen and over an odd-sized surface,
        // so that each draw also meets what the earlier ones left.
        for (const bool surface : {false, true}) {
            SCOPED_TRACE(surface ? "surface" : "screen");
            const bool blocky = rng() % 2 == 0;
            Renderer r;
            const int tw = surface ? 37 : Renderer::kWidth, th = surface ? 23 : Renderer::kHeight;
            Image want = random_picture(rng, tw, th, blocky);
            r.set_sprite(2, want);
            if (surface) {
                r.create_offscreen(0, 1, tw, th);
                r.set_draw_target(0);
            }
            r.draw_sprite(2, 0, 0);
            int w = 0, h = 0;
            for (int k = 0; k < (mixed ? 200 : 24); ++k) {
                // Every other sprite or so keeps the size of the one before,
                // as the tiles of a board do.
                if (k == 0 || rng() % 2 == 0) {
                    w = 1 + static_cast<int>(rng() % 24);
                    h = 1 + static_cast<int>(rng() % 34);
                }
                const Image sprite = random_sprite(rng, w, h);
                // Places across the target and over each of its edges.
                const int x = static_cast<int>(rng() % static_cast<unsigned>(tw + 6 * w)) - 3 * w;
                const int y = static_cast<int>(rng() % static_cast<unsigned>(th + 6 * h)) - 3 * h;
                const double mode = modes[rng() % std::size(modes)];
                const double* f = factors[mixed ? rng() % std::size(factors) : set];
                r.set_sprite(3 + k % 2, sprite);
                set_blend_mode(r, mode);
                draw_scaled(r, 3 + k % 2, x, y, f[0], f[1]);
                draw_scaled_by_lookup(want, sprite, x, y, f[0], f[1], mode);
            }
            if (surface) r.set_draw_target(-1);
            const Image& got = surface ? *r.sprite(1) : r.screen();
            ASSERT_EQ(got.px.size(), want.px.size());
            std::size_t wrong = 0;
            while (wrong < want.px.size() && got.px[wrong] == want.px[wrong]) ++wrong;
            EXPECT_EQ(wrong, want.px.size()) << std::hex << "first difference at pixel " << std::dec << wrong
                                             << ": 0x" << std::hex << got.px[wrong % got.px.size()] << ", want 0x"
                                             << want.px[wrong % want.px.size()];
        }
    }
}

TEST(Renderer, DoubledSpriteClippedAtEveryEdge) {
    // Factor 2 and its mirror, cut by each edge at an even and at an odd
    // pixel (a cut through the middle of a doubled pixel).
    std::mt19937 rng(7);
    const Image img = random_sprite(rng, 9, 5);
    const std::pair<int, int> places[] = {{-4, 50},  {-5, 50},   {-13, 50},  {310, 50}, {311, 50},   {100, -4},
                                          {100, -5}, {100, 236}, {100, 237}, {-5, -5},  {311, 237}, {150, 100}};
    for (const double f : {2.0, -2.0}) {
        for (auto [x, y] : places) {
            SCOPED_TRACE(::testing::Message() << f << " at " << x << ", " << y);
            for (const double mode : {0.0, -0.5, 0.5}) {
                Fixture fx(img);
                set_blend_mode(fx.r, mode);
                draw_scaled(fx.r, 1, x, y, f, f);
                Image want(Renderer::kWidth, Renderer::kHeight, kGrey);
                draw_scaled_by_lookup(want, img, x, y, f, f, mode);
                fx.expect_screen([&](int px, int py) { return want.at(px, py); });
            }
        }
    }
}

TEST(Renderer, DoubledSpriteIsDrawnAsChangedAfterEveryChangeOfItsPicture) {
    // Drawn at twice its width, mirrored or not, then changed each way a
    // picture changes, then drawn again at that width elsewhere.
    std::mt19937 rng(11);
    const Image first = random_sprite(rng, 9, 5), other = random_sprite(rng, 7, 4);
    struct Change {
        const char* name;
        std::function<void(Renderer&)> apply;
    };
    const Change changes[] = {
        {"another picture", [&](Renderer& r) { r.set_sprite(1, other); }},
        {"a capture of the screen", [](Renderer& r) { r.capture_sprite(1, 12, 12, 11, 6); }},
        {"drawn into as a surface", [](Renderer& r) { paint_surface(r, 1, 6, 3, 1, 0, 3, 2, 0xFF0000); }},
    };
    for (const double f : {2.0, -2.0}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(::testing::Message() << f << ", " << change.name);
            Fixture fx(first);
            Image want(Renderer::kWidth, Renderer::kHeight, kGrey);
            for (const bool changed : {false, true}) {
                if (changed) change.apply(fx.r);
                const Image picture = *fx.r.sprite(1);
                const int x = changed ? 100 : 10, y = changed ? 60 : 10;
                draw_scaled(fx.r, 1, x, y, f, f);
                draw_scaled_by_lookup(want, picture, x, y, f, f, 0);
            }
            fx.expect_screen([&](int px, int py) { return want.at(px, py); });
        }
    }
}

TEST(Renderer, LongStretchedSidesMapTheirVisiblePart) {
    // 6000 pixels wide: its left end on the screen at 110, then at 10 (a
    // longer visible part), then off the screen, each time on rows of
    // their own.
    const Image img = numbered(20, 3);
    Fixture f(img);
    Image want(Renderer::kWidth, Renderer::kHeight, kGrey);
    const std::pair<int, int> places[] = {{3100, 20}, {3000, 60}, {2900, 100}};
    for (auto [x, y] : places) {
        draw_scaled(f.r, 1, x, y, 300, 2);
        draw_scaled_by_lookup(want, img, x, y, 300, 2, 0);
    }
    f.expect_screen([&](int x, int y) { return want.at(x, y); });
}

TEST(Renderer, ScaleFactorZeroOrNanDrawsNothing) {
    Fixture f(numbered(4, 4));
    draw_scaled(f.r, 1, 10, 10, 0, 2);
    draw_scaled(f.r, 1, 10, 10, 2, 0);
    draw_scaled(f.r, 1, 10, 10, NAN, 1);
    draw_scaled(f.r, 1, 10, 10, 0.1, 0.1);  // less than a pixel
    f.expect_screen([](int, int) { return std::nullopt; });
}

TEST(Renderer, HugeScaleTouchesOnlyTheVisiblePart) {
    const Image img = numbered(2, 2);
    Fixture f(img);
    // The box is 2e7 pixels wide, centred on (1, 1): the sprite's middle
    // lies between the screen's first and second pixel on each axis.
    draw_scaled(f.r, 1, 0, 0, 1e7, 1e7);
    f.expect_screen([&](int x, int y) { return img.at(x > 0, y > 0); });
}

TEST(Renderer, QuarterTurnsMapPixelsExactly) {
    struct Case {
        double degrees;
        int w, h;
        int left, top;                                    // turned box at sprite position (10, 10)
        std::function<std::pair<int, int>(int, int)> to;  // source pixel -> box offset
    };
    const Case cases[] = {
        {90, 4, 2, 11, 9, [](int u, int v) { return std::pair{v, 3 - u}; }},
        {450, 4, 2, 11, 9, [](int u, int v) { return std::pair{v, 3 - u}; }},
        {180, 4, 2, 10, 10, [](int u, int v) { return std::pair{3 - u, 1 - v}; }},
        {-90, 4, 2, 11, 9, [](int u, int v) { return std::pair{1 - v, u}; }},
        {270, 4, 2, 11, 9, [](int u, int v) { return std::pair{1 - v, u}; }},
        {360, 4, 2, 10, 10, [](int u, int v) { return std::pair{u, v}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Image img = numbered(c.w, c.h);
        Fixture f(img);
        draw_rotated(f.r, 1, 10, 10, c.degrees);
        std::map<std::pair<int, int>, Pixel> want;
        for (int v = 0; v < c.h; ++v)
            for (int u = 0; u < c.w; ++u) {
                auto [dx, dy] = c.to(u, v);
                want[{c.left + dx, c.top + dy}] = img.at(u, v);
            }
        f.expect_screen([&](int x, int y) -> std::optional<Pixel> {
            auto it = want.find({x, y});
            if (it == want.end()) return std::nullopt;
            return it->second;
        });
    }
}

TEST(Renderer, QuarterTurnOfOddSizedSpriteDrawsEachPixelOnce) {
    const Image img = numbered(5, 2);
    Fixture f(img);
    draw_rotated(f.r, 1, 50, 50, 90);
    std::multiset<Pixel> drawn;
    for (Pixel p : f.r.screen().px)
        if (p != kGrey) drawn.insert(p);
    EXPECT_EQ(drawn, std::multiset<Pixel>(img.px.begin(), img.px.end()));
}

TEST(Renderer, HalfTurnOfFullFrameAboutScreenCentre) {
    const Image img = numbered(Renderer::kWidth, Renderer::kHeight);
    Fixture f(img);
    draw_rotated(f.r, 1, 0, 0, 180);
    f.expect_screen([&](int x, int y) { return img.at(319 - x, 239 - y); });
}

// Pixels of every kind, in rows longer and shorter than the groups a half
// turn copies at once, in every mode: the half turn draws what the sprite
// reversed draws straight.
TEST(Renderer, HalfTurnDrawsTheSpriteReversed) {
    Image img = numbered(21, 3);
    img.at(5, 1) = 0x80FF8000u;   // see-through
    img.at(12, 0) = 0x00FFFFFFu;  // clear
    img.at(19, 2) = 0x40000080u;
    Image reversed = img;
    std::reverse(reversed.px.begin(), reversed.px.end());
    for (const double mode : {0.0, -0.5, 0.5}) {
        SCOPED_TRACE(mode);
        Fixture turned(img), straight(reversed);
        set_blend_mode(turned.r, mode);
        set_blend_mode(straight.r, mode);
        draw_rotated(turned.r, 1, 30, 40, 180);
        straight.r.draw_sprite(1, 30, 40);
        EXPECT_EQ(turned.r.screen().px, straight.r.screen().px);
    }
}

TEST(Renderer, TurnedSpriteCoversItsTurnedShape) {
    Fixture f(Image(20, 20, 0xFFFF0000u));
    draw_rotated(f.r, 1, 100, 100, 45);
    int drawn = 0;
    for (Pixel p : f.r.screen().px) drawn += p != kGrey;
    EXPECT_NEAR(drawn, 400, 20);
    EXPECT_NE(f.at(110, 110), kGrey);   // centre
    EXPECT_NE(f.at(110, 97), kGrey);    // a corner turned up above the old top edge
    EXPECT_EQ(f.at(100, 100), kGrey);   // the old corner is left uncovered
}

TEST(Renderer, FilteringBlendsNeighboursWithoutDarkeningEdges) {
    Image img(2, 1);
    img.at(0, 0) = 0xFF000000u;
    img.at(1, 0) = 0xFFFFFFFFu;
    Fixture f(img);
    f.r.set_filtering(true);
    draw_scaled(f.r, 1, 10, 10, 2, 1);  // covers x 9..12
    EXPECT_TRUE(near(f.at(9, 10), 0xFF000000u));
    EXPECT_TRUE(near(f.at(10, 10), 0xFF404040u));
    EXPECT_TRUE(near(f.at(11, 10), 0xFFBFBFBFu));
    EXPECT_TRUE(near(f.at(12, 10), 0xFFFFFFFFu));

    // White next to a transparent pixel fades out as white, not grey.
    img.at(0, 0) = 0x00000000u;
    f.r.set_sprite(1, img);
    f.r.draw_rect(0, 0, 320, 240, 0xFF0000);  // blue
    draw_scaled(f.r, 1, 10, 10, 2, 1);
    EXPECT_EQ(f.at(9, 10), 0xFF0000FFu);
    EXPECT_TRUE(near(f.at(11, 10), 0xFFBFBFFFu));
}

TEST(Renderer, CaptureMakesTheTransparentColourClear) {
    Fixture f(Image(1, 1, kBlack));
    f.r.draw_rect(0, 0, 2, 1, 0x0000FF);
    f.r.draw_rect(0, 1, 1, 1, 0);  // black: the default transparent colour
    f.r.capture_sprite(3, -1, 0, 4, 2);
    const Image* s = f.r.sprite(3);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 4);
    ASSERT_EQ(s->h, 2);
    EXPECT_EQ(s->at(0, 0) >> 24, 0u);  // outside the screen
    EXPECT_EQ(s->at(1, 0), 0xFFFF0000u);
    EXPECT_EQ(s->at(2, 0), 0xFFFF0000u);
    EXPECT_EQ(s->at(3, 0), kGrey);
    EXPECT_EQ(s->at(1, 1) >> 24, 0u);  // black
    EXPECT_EQ(s->at(2, 1), kGrey);

    f.r.capture_sprite(0, 5, 5, 1, 1);
    ASSERT_NE(f.r.sprite(0), nullptr);
    EXPECT_EQ(f.r.sprite(0)->at(0, 0), kGrey);

    f.r.capture_sprite(3, 0, 0, 0, 5);
    f.r.capture_sprite(3, 0, 0, 5, -1);
    EXPECT_EQ(f.r.sprite(3)->w, 4);
}

// A captured sprite draws as the same picture given whole: the runs found
// while capturing are those of the picture.
TEST(Renderer, CapturedSpritesDrawAsTheirPictures) {
    std::mt19937 rng(9);
    Renderer source;
    source.screen() = random_sprite(rng, 320, 240);
    for (Pixel& p : source.screen().px)
        if (rng() % 3 == 0) p = kBlack;  // the transparent colour, clear once captured
    const int rects[][4] = {{0, 0, 320, 240}, {-5, 7, 40, 30}, {300, 200, 40, 60}, {13, 17, 1, 1}};
    for (const auto& rect : rects) {
        source.capture_sprite(2, rect[0], rect[1], rect[2], rect[3]);
        ASSERT_NE(source.sprite(2), nullptr);
        for (const double mode : {0.0, -0.5, 0.25}) {
            Fixture captured(Image(1, 1)), given(*source.sprite(2));
            captured.r.set_sprite(2, *source.sprite(2));
            captured.r.screen() = source.screen();
            captured.r.capture_sprite(2, rect[0], rect[1], rect[2], rect[3]);
            captured.r.screen() = given.r.screen();
            for (Renderer* r : {&captured.r, &given.r}) {
                set_blend_mode(*r, mode);
                r->draw_sprite(r == &given.r ? 1 : 2, 3, -4);
                draw_scaled(*r, r == &given.r ? 1 : 2, 100, 50, 2, 2);
            }
            EXPECT_EQ(captured.r.screen().px, given.r.screen().px) << rect[0] << ", " << rect[1] << " mode " << mode;
        }
    }
}

TEST(Renderer, MissingOrOutOfRangeSpritesAreIgnored) {
    Fixture f(Image(1, 1, kBlack));
    f.r.set_sprite(Renderer::kMaxSprites, Image(1, 1, kBlack));
    f.r.set_sprite(-1, Image(1, 1, kBlack));
    Image broken(2, 2, kBlack);
    broken.px.pop_back();
    f.r.set_sprite(4, broken);
    for (int n : {-1, 2, 4, 999, Renderer::kMaxSprites, INT_MAX, INT_MIN}) {
        f.r.draw_sprite(n, 0, 0);
        draw_scaled(f.r, n, 0, 0, 2, 2);
        draw_rotated(f.r, n, 0, 0, 45);
        EXPECT_EQ(f.r.sprite(n), nullptr);
    }
    f.expect_screen([](int, int) { return std::nullopt; });
}

TEST(Renderer, OffscreenSurfaceHoldsWhatWasDrawn) {
    Renderer r;
    r.create_offscreen(0, 7, 8, 6);
    ASSERT_NE(r.sprite(7), nullptr);
    EXPECT_EQ(r.sprite(7)->px, std::vector<Pixel>(48, 0));

    r.set_draw_target(0);
    r.draw_rect(1, 1, 2, 2, 0x0000FF);
    r.draw_rect(0, 5, 100, 100, 0x00FF00);  // clipped to the surface
    r.capture_sprite(9, 0, 0, 3, 3);        // from the surface, not the screen
    r.set_draw_target(-1);

    const Image* s = r.sprite(7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(s->at(0, 0), 0u);
    EXPECT_EQ(s->at(7, 5), 0xFF00FF00u);
    EXPECT_EQ(r.sprite(9)->at(2, 2), 0xFFFF0000u);
    EXPECT_EQ(r.sprite(9)->at(0, 0) >> 24, 0u);
    EXPECT_EQ(r.screen().px, std::vector<Pixel>(320 * 240, kBlack));

    // Drawn on the screen, only what was painted shows.
    r.draw_sprite(7, 0, 0);
    EXPECT_EQ(r.screen().at(0, 0), kBlack);
    EXPECT_EQ(r.screen().at(2, 2), 0xFFFF0000u);
}

TEST(Renderer, SwitchingSurfacesStoresTheFirst) {
    Renderer r;
    r.create_offscreen(0, 1, 4, 4);
    r.create_offscreen(1, 2, 4, 4);
    r.set_draw_target(0);
    r.clear_to_black();
    r.set_draw_target(5);  // no such surface: still drawing into 0
    r.set_draw_target(Renderer::kMaxSurfaces);
    EXPECT_EQ(r.draw_target(), 0);
    r.draw_rect(0, 0, 1, 1, 0xFFFFFF);
    r.set_draw_target(1);
    EXPECT_EQ(r.sprite(1)->at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(r.sprite(1)->at(3, 3), kBlack);
    EXPECT_EQ(r.sprite(2)->at(0, 0), 0u);  // surface 1 not yet stored
    r.set_draw_target(-1);
    EXPECT_EQ(r.draw_target(), -1);
    EXPECT_EQ(r.screen().at(0, 0), kBlack);
}

TEST(Renderer, ClearedSurfaceRotatedOntoScreen) {
    // The whole frame drawn through a surface and turned onto the screen.
    Renderer r;
    r.create_offscreen(0, 0, 320, 240);
    r.set_draw_target(0);
    r.draw_rect(0, 0, 320, 240, 0x0000FF);
    r.draw_rect(0, 0, 1, 1, 0x00FF00);
    r.set_draw_target(-1);
    draw_rotated(r, 0, 0, 0, 180);
    EXPECT_EQ(r.screen().at(319, 239), 0xFF00FF00u);
    EXPECT_EQ(r.screen().at(0, 0), 0xFFFF0000u);
}

TEST(Renderer, ClearToBackgroundIsClearThenBlitInOnePass) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {{"whole screen", 320, 240}, {"smaller", 7, 5},     {"wider", 400, 10},
                          {"taller", 10, 300},        {"larger", 330, 250}, {"one pixel", 1, 1}};
    std::mt19937 rng(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image bg = random_picture(rng, c.w, c.h, false);
        bg.px[0] &= 0x00FFFFFFu;  // a clear pixel is still copied opaque
        Renderer one, two;
        one.screen() = random_picture(rng, 320, 240, false);
        two.screen() = one.screen();
        one.clear_to_black();
        one.blit_background(bg);
        two.clear_to_background(bg);
        EXPECT_EQ(two.screen().px, one.screen().px);
    }
    Renderer r;
    r.screen() = random_picture(rng, 320, 240, false);
    r.clear_to_background(Image{});
    EXPECT_EQ(r.screen().px, std::vector<Pixel>(320 * 240, kBlack)) << "no picture: black";
}

TEST(Renderer, BackgroundIsCopiedOpaqueAndClipped) {
    Renderer r;
    set_blend_mode(r, -0.5);
    Image bg = numbered(400, 10);
    bg.at(0, 0) = 0x00123456u;
    r.blit_background(bg);
    EXPECT_EQ(r.screen().at(0, 0), 0xFF123456u);
    EXPECT_EQ(r.screen().at(319, 9), bg.at(319, 9));
    EXPECT_EQ(r.screen().at(5, 10), kBlack);
}

}  // namespace
}  // namespace zolp::render

namespace zolp::render {
namespace {

// The screen's clear to black is only done when its pixels are next needed,
// and skipped under a whole-screen opaque rectangle: whatever follows a
// clear of a busy screen gives what it gives on a screen black from the start.
TEST(Renderer, WhatFollowsAClearSeesBlack) {
    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
    };
    const Image small = numbered(5, 4);
    const Case cases[] = {
        {"nothing", [](Renderer&) {}},
        {"a small rectangle", [](Renderer& r) { r.draw_rect(3, 4, 10, 10, 0x123456); }},
        {"an opaque rectangle over the screen", [](Renderer& r) { r.draw_rect(-5, -5, 400, 300, 0x123456); }},
        {"a see-through rectangle over the screen",
         [](Renderer& r) {
             set_blend_mode(r, -0.5);
             r.draw_rect(0, 0, 320, 240, 0x123456);
         }},
        {"a run of see-through lines",
         [](Renderer& r) {
             set_blend_mode(r, -0.5);
             for (int x = 0; x < 320; ++x) r.draw_line(x, 0, x, 100, 0x654321);
         }},
        {"a sprite", [](Renderer& r) { r.draw_sprite(1, 10, 10); }},
        {"a capture", [](Renderer& r) { r.capture_sprite(2, 0, 0, 20, 20); }},
        {"a smaller background", [&](Renderer& r) { r.blit_background(small); }},
        {"a surface turned onto the screen",
         [](Renderer& r) {
             paint_surface(r, 3, 8, 8, 0, 0, 4, 4, 0xFFFFFF);
             draw_rotated(r, 3, 50, 50, 90);
         }},
    };
    std::mt19937 rng(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer cleared, fresh;
        for (Renderer* r : {&cleared, &fresh}) r->set_sprite(1, numbered(6, 6));
        cleared.screen() = random_picture(rng, 320, 240, false);
        cleared.clear_to_black();
        c.draw(cleared);
        c.draw(fresh);
        EXPECT_EQ(cleared.screen().px, fresh.screen().px);
        if (fresh.sprite(2)) {
            EXPECT_EQ(cleared.sprite(2)->px, fresh.sprite(2)->px);
        }
    }
}

}  // namespace
}  // namespace zolp::render
