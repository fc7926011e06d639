// Drawing through an off-screen surface and then drawing the surface's
// sprite gives the pixels that drawing straight to the screen gives, in every
// blend mode and with filtered edges; what the surface never got (or got as
// the transparent colour) stays see-through.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "renderer_calls.h"

namespace zolp::render {
namespace {

constexpr int kW = Renderer::kWidth, kH = Renderer::kHeight;
constexpr int kSurfaceSprite = 50;
constexpr int kBlackPacked = 0;            // the transparent colour
constexpr int kDarkBluePacked = 0x301010;  // blue 48, green 16, red 16

// Sprites of every alpha: 1 and 2 opaque, 3 with clear and partly clear
// pixels, as a sheet or filtering gives them.
void add_sprites(Renderer& r) {
    std::mt19937 rng(11);
    Image opaque(20, 32), other(16, 16), ragged(24, 20);
    for (Pixel& p : opaque.px) p = 0xFF000000u | (rng() & 0xFFFFFFu);
    for (Pixel& p : other.px) p = 0xFF000000u | (rng() & 0xFFFFFFu);
    const Pixel alphas[] = {0x00, 0x40, 0x80, 0xFF, 0xC0, 0x01, 0xFE};
    for (std::size_t i = 0; i < ragged.px.size(); ++i)
        ragged.px[i] = (alphas[i % 7] << 24) | (rng() & 0xFFFFFFu);
    r.set_sprite(1, opaque);
    r.set_sprite(2, other);
    r.set_sprite(3, ragged);
}

// A board-like frame: the background fill, then pieces in every mode, see-through
// glass, filtered enlargements and turns, lines and rectangles in every mode;
// with `holes`, rectangles of the transparent colour too.
void draw_frame(Renderer& r, int background, bool holes) {
    set_blend_mode(r, 0);
    r.set_filtering(false);
    r.draw_rect(0, 0, kW, kH, background);
    for (int i = 0; i < 12; ++i) r.draw_sprite(1, 10 + 23 * i, 20 + 7 * i);
    const double modes[] = {0, -0.3, -0.8, -1, 0.5, 1};
    int y = 60;
    for (const double mode : modes) {
        set_blend_mode(r, mode);
        r.set_filtering(false);
        r.draw_sprite(2, 5, y);
        r.draw_sprite(3, 40, y);
        draw_scaled(r, 3, 80, y, 2, 2);
        draw_scaled(r, 1, 130, y, -1.5, 0.75);
        r.set_filtering(true);
        draw_scaled(r, 3, 180, y, 1.7, 1.7);
        draw_scaled(r, 2, 230, y, 2.5, -2.5);
        draw_rotated(r, 3, 270, y, 33);
        r.draw_line(0, y + 3, 319, y + 9, 0x2080F0);
        r.draw_rect(290, y, 20, 10, 0x10F010);
        if (holes) r.draw_rect(300, y + 2, 12, 12, kBlackPacked);  // alpha 0: only opaque mode stores it
        y += 28;
    }
    set_blend_mode(r, 0);
    r.set_filtering(false);
}

struct Case {
    std::string name;
    int background;
    Pixel screen_before;  // what the screen held before the frame
    bool holes;
};

// The screen after the frame drawn straight onto it, and after the frame
// drawn into a surface whose sprite is then drawn at (0, 0), turned by
// `turn` degrees.
std::vector<Pixel> straight(const Case& c) {
    Renderer r;
    add_sprites(r);
    r.screen() = Image(kW, kH, c.screen_before);
    draw_frame(r, c.background, c.holes);
    return r.screen().px;
}

std::vector<Pixel> through_surface(const Case& c, double turn) {
    Renderer r;
    add_sprites(r);
    r.screen() = Image(kW, kH, c.screen_before);
    r.create_offscreen(0, kSurfaceSprite, kW, kH);
    r.set_draw_target(0);
    draw_frame(r, c.background, c.holes);
    r.set_draw_target(-1);
    draw_rotated(r, kSurfaceSprite, 0, 0, turn);
    return r.screen().px;
}

// Where the pixels differ, the first few of them.
std::string differences(const std::vector<Pixel>& got, const std::vector<Pixel>& want,
                        const std::function<std::size_t(std::size_t)>& where = {}) {
    std::string text;
    int count = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Pixel w = want[where ? where(i) : i];
        if (got[i] == w) continue;
        if (++count <= 5) {
            char line[96];
            std::snprintf(line, sizeof line, " (%zu, %zu) 0x%08x want 0x%08x;", i % kW, i / kW, got[i], w);
            text += line;
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ:" + text;
}

// The transparent colour (black) drawn opaque is a see-through hole on a
// surface: where the frame has such holes (its background among them) the
// screen under it must be black, as the start of a frame leaves it, for the
// two ways to agree; any other background covers whatever the screen held.
// The results are the same pixel for pixel.
const std::vector<Case> kCases = {
    {"black background", kBlackPacked, 0xFF000000u, true},
    {"dark blue background", kDarkBluePacked, 0xFF000000u, true},
    {"dark blue background over a picture", kDarkBluePacked, 0xFF7F3F1Fu, false},
};

TEST(RendererSurface, DrawingThroughASurfaceEqualsDrawingStraight) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(differences(through_surface(c, 0), straight(c)), "");
    }
}

TEST(RendererSurface, TheTurnedSurfaceIsTheStraightFrameTurned) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<Pixel> want = straight(c);
        for (const double turn : {90.0, 180.0, 270.0}) {
            SCOPED_TRACE(turn);
            // Pixel (x, y) of the screen shows the straight frame's pixel that
            // the turn about the screen's centre brought there.
            const auto from = [turn](std::size_t i) -> std::size_t {
                const int x = static_cast<int>(i % kW), y = static_cast<int>(i / kW);
                if (turn == 180) return static_cast<std::size_t>((kH - 1 - y) * kW + (kW - 1 - x));
                // A quarter turn of the 320 x 240 picture about its centre
                // stands 240 wide from x = 40.
                const int sx = turn == 90 ? 279 - y : y + 40, sy = turn == 90 ? x - 40 : 279 - x;
                return static_cast<std::size_t>(sy * kW + sx);
            };
            const std::vector<Pixel> got = through_surface(c, turn);
            if (turn == 180) {
                EXPECT_EQ(differences(got, want, from), "");
                continue;
            }
            // A quarter turn covers only the middle 240 columns.
            std::vector<Pixel> covered, expected;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const int x = static_cast<int>(i % kW);
                if (x < 40 || x >= 280) continue;
                covered.push_back(got[i]);
                expected.push_back(want[from(i)]);
            }
            ASSERT_EQ(covered.size(), 240u * 240u);
            EXPECT_EQ(differences(covered, expected), "");
        }
    }
}

TEST(RendererSurface, WhatTheSurfaceNeverGotStaysSeeThrough) {
    Renderer r;
    r.screen() = Image(kW, kH, 0xFF405060u);
    r.create_offscreen(0, kSurfaceSprite, kW, kH);
    r.set_draw_target(0);
    r.draw_rect(10, 10, 20, 20, 0xFFFFFF);
    r.draw_rect(15, 15, 5, 5, kBlackPacked);  // a hole in it
    set_blend_mode(r, -0.5);
    r.draw_rect(100, 100, 10, 10, 0x0000FF);  // see-through red over nothing
    set_blend_mode(r, 0);
    r.set_draw_target(-1);
    r.draw_sprite(kSurfaceSprite, 0, 0);
    EXPECT_EQ(r.screen().at(0, 0), 0xFF405060u);
    EXPECT_EQ(r.screen().at(12, 12), 0xFFFFFFFFu);
    EXPECT_EQ(r.screen().at(16, 16), 0xFF405060u);
    // Half red over the picture: (0x40 + 0xFF) / 2, 0x50 / 2, 0x60 / 2.
    const Pixel mixed = r.screen().at(105, 105);
    EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xFF), (0x40 + 0xFF) / 2, 1);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 0x50 / 2, 1);
    EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 0x60 / 2, 1);
}

// The surface draws into its sprite's picture; drawing that very sprite, or
// capturing into it, while the surface is the target works from the
// picture as it stood, and a sprite given another picture makes the surface
// start afresh at its own size.
TEST(RendererSurface, ItsOwnSpriteDrawnOrCapturedWhileDrawingIntoIt) {
    Renderer r;
    r.create_offscreen(0, kSurfaceSprite, 8, 4);
    r.set_draw_target(0);
    r.draw_rect(0, 0, 4, 4, 0x0000FF);  // red left half
    r.draw_sprite(kSurfaceSprite, 4, 0);  // shifted copy of the picture as it stood
    EXPECT_EQ(r.sprite(kSurfaceSprite)->at(5, 1), 0xFFFF0000u);
    EXPECT_EQ(r.sprite(kSurfaceSprite)->at(7, 1), 0xFFFF0000u);
    r.capture_sprite(kSurfaceSprite, 2, 0, 3, 2);  // the sprite becomes 3 x 2
    ASSERT_EQ(r.sprite(kSurfaceSprite)->w, 3);
    EXPECT_EQ(r.sprite(kSurfaceSprite)->at(2, 1), 0xFFFF0000u);
    r.set_draw_target(-1);
    r.set_draw_target(0);  // the surface starts afresh, 8 x 4 and clear
    ASSERT_EQ(r.sprite(kSurfaceSprite)->w, 8);
    EXPECT_EQ(r.sprite(kSurfaceSprite)->px, std::vector<Pixel>(32, 0));
    r.set_draw_target(-1);
}

// A sprite drawn into its own surface reads the picture as it stood before
// the call, every way and in every mode, also where it stands partly
// outside and when it was drawn into itself just before: the surface ends
// as one does that draws the same calls from twins of its picture. The
// twin run keeps three surfaces of one picture: the first draws the first
// call from the second, which then draws the same call from the third, so
// that it is the first one's twin again for the second call.
TEST(RendererSurface, ItsOwnSpriteDrawnIntoItselfEqualsTheSameDrawnFromATwin) {
    constexpr int kTwin = kSurfaceSprite + 1, kTwinsTwin = kSurfaceSprite + 2;
    using Draw = std::function<void(Renderer&, int)>;
    // A picture with opaque, see-through and clear pixels, a band as wide as
    // the screen.
    const auto paint = [](Renderer& r, int id, int n) {
        r.create_offscreen(id, n, kW, 38);
        r.set_draw_target(id);
        set_blend_mode(r, 0);
        r.draw_rect(3, 2, 300, 20, 0x2080F0);
        r.draw_rect(8, 6, 6, 6, kBlackPacked);
        set_blend_mode(r, -0.5);
        r.draw_rect(20, 12, 300, 26, 0x10F010);
        r.draw_line(0, 37, 319, 0, 0xF01010);
    };
    const auto natural = [](int x, int y) -> Draw { return [=](Renderer& r, int n) { r.draw_sprite(n, x, y); }; };
    const auto scaled = [](int x, int y, double sx, double sy, bool filtered) -> Draw {
        return [=](Renderer& r, int n) {
            r.set_filtering(filtered);
            draw_scaled(r, n, x, y, sx, sy);
        };
    };
    const auto rotated = [](int x, int y, double degrees) -> Draw {
        return [=](Renderer& r, int n) { draw_rotated(r, n, x, y, degrees); };
    };
    struct Case {
        std::string name;
        double mode;
        Draw first, second;
    };
    const std::vector<Case> cases = {
        {"natural size, up left and down right", 0, natural(-7, -5), natural(12, 9)},
        {"natural size, over itself and beyond the right edge", -0.5, natural(0, 0), natural(30, 20)},
        {"natural size, added", 1, natural(5, -20), natural(-40, 3)},
        {"twice the size, from the middle", 0, scaled(-10, -6, 2, 2, false), natural(4, 4)},
        {"mirrored and flattened, see-through", -0.8, scaled(9, 4, -1.5, 0.75, false), scaled(-20, 10, 0.5, -3, false)},
        {"filtered", -0.3, scaled(6, -4, 1.7, 1.7, true), scaled(-5, 8, 0.6, 1.2, true)},
        {"turned", 0, rotated(5, 3, 33), rotated(-12, 10, 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer itself, twins;
        paint(itself, 0, kSurfaceSprite);
        paint(twins, 0, kSurfaceSprite);
        paint(twins, 1, kTwin);
        paint(twins, 2, kTwinsTwin);
        for (Renderer* r : {&itself, &twins}) {
            set_blend_mode(*r, c.mode);
            r->set_filtering(false);
        }
        itself.set_draw_target(0);
        c.first(itself, kSurfaceSprite);
        c.second(itself, kSurfaceSprite);
        itself.set_draw_target(-1);
        twins.set_draw_target(0);
        c.first(twins, kTwin);
        twins.set_draw_target(1);
        c.first(twins, kTwinsTwin);
        twins.set_draw_target(0);
        c.second(twins, kTwin);
        twins.set_draw_target(-1);
        EXPECT_EQ(differences(itself.sprite(kSurfaceSprite)->px, twins.sprite(kSurfaceSprite)->px), "");
    }
}

}  // namespace
}  // namespace zolp::render
