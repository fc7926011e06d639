// See-through upright lines drawn one after another are drawn together as a
// run: the pixels must be those of drawing each line by itself, whatever
// comes between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/render/renderer.h"
#include "renderer_calls.h"

namespace zolp::render {
namespace {

constexpr int kGlass = 1;
constexpr int kCaptured = 2;

// One call of a drawing: an upright line, another line, a change of blend
// mode, a sprite, a capture, or a look at the screen as present takes it.
struct Step {
    enum class Kind { Upright, Slanted, Blend, Sprite, Capture, Look } kind;
    int x = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
    Number mode = 0;
};

// Noise under the lines, so that no pixel equals its neighbour by chance of
// the picture alone; a few rows of one colour, so that some do.
Image noise(std::mt19937& random) {
    Image img(Renderer::kWidth, Renderer::kHeight);
    for (Pixel& p : img.px) p = 0xFF000000u | (random() & 0xFFFFFFu);
    for (int y = 100; y < 140; ++y)
        for (int x = 0; x < Renderer::kWidth; ++x) img.at(x, y) = 0xFF405060u;
    return img;
}

// Draws the steps; `alone` draws each upright line as a rectangle one pixel
// wide, which paints the same pixels once each, never as part of a run.
// An upright line from (x, y1) to (x, y2): drawn as a line, or alone as
// the one-pixel-wide rectangle it covers.
void upright_line(Renderer& r, bool alone, int x, int y1, int y2, int colour) {
    if (alone) {
        r.draw_rect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, colour);
    } else {
        r.draw_line(x, y1, x, y2, colour);
    }
}

Image draw(const std::vector<Step>& steps, const Image& under, bool alone, Image* captured) {
    Renderer r;
    r.set_sprite(kGlass, Image(7, 5, 0xFF20C0F0u));
    r.screen() = under;
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Kind::Upright: upright_line(r, alone, s.x, s.y1, s.y2, s.colour); break;
            case Step::Kind::Slanted: r.draw_line(s.x, s.y1, s.x2, s.y2, s.colour); break;
            case Step::Kind::Blend: set_blend_mode(r, s.mode); break;
            case Step::Kind::Sprite: r.draw_sprite(kGlass, s.x, s.y1); break;
            case Step::Kind::Capture: r.capture_sprite(kCaptured, s.x, s.y1, 40, 30); break;
            case Step::Kind::Look: (void)r.screen().at(s.x, s.y1); break;
        }
    }
    if (captured && r.sprite(kCaptured)) *captured = *r.sprite(kCaptured);
    return r.screen();
}

Step upright(std::mt19937& random, int colour) {
    // Some lines reach past the screen's edges, some lie wholly beyond them.
    const auto x = static_cast<int>(random() % 330) - 5;
    const auto y1 = static_cast<int>(random() % 300) - 30, y2 = static_cast<int>(random() % 300) - 30;
    return {Step::Kind::Upright, x, y1, 0, y2, colour};
}

struct Case {
    const char* name;
    Number mode;             // the run's blend mode
    int other_steps_every;   // 0: only the run's lines
    bool colours_vary;       // the run's colour changes now and then
};

TEST(RendererLineRun, ARunOfLinesGivesThePixelsOfTheLinesDrawnOneByOne) {
    const Case cases[] = {
        {"translucent, lines only", -0.5, 0, false},
        {"translucent, light", -0.2, 0, false},
        {"additive", 0.4, 0, false},
        {"translucent, interrupted by every other call", -0.6, 7, false},
        {"additive, colours changing", 0.7, 0, true},
        {"translucent, interrupted, colours changing", -0.35, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(12345);
        const Image under = noise(random);
        std::vector<Step> steps{{Step::Kind::Blend, 0, 0, 0, 0, 0, c.mode}};
        int colour = 0x3050C0;
        for (int i = 0; i < 3000; ++i) {
            if (c.colours_vary && i % 40 == 39) colour = static_cast<int>(random() & 0xFFFFFF);
            steps.push_back(upright(random, colour));
            // The curtain's pattern too: the same column again, from the
            // top and from the bottom.
            if (i % 3 == 0) steps.push_back({Step::Kind::Upright, steps.back().x, 0, 0, 120, colour});
            if (i % 3 == 0) steps.push_back({Step::Kind::Upright, steps.back().x, 240, 0, 150, colour});
            if (c.other_steps_every == 0 || i % c.other_steps_every != 0) continue;
            const auto x = static_cast<int>(random() % 300), y = static_cast<int>(random() % 220);
            switch ((i / c.other_steps_every) % 6) {
                case 0: steps.push_back({Step::Kind::Blend, 0, 0, 0, 0, 0, 0.3}); break;     // additive
                case 1: steps.push_back({Step::Kind::Blend, 0, 0, 0, 0, 0, c.mode}); break;  // back
                case 2: steps.push_back({Step::Kind::Slanted, x, y, x + 17, y + 9, colour}); break;
                case 3: steps.push_back({Step::Kind::Sprite, x, y}); break;
                case 4: steps.push_back({Step::Kind::Capture, x, y}); break;
                case 5: steps.push_back({Step::Kind::Look, x, y}); break;
            }
        }
        Image captured_run, captured_alone;
        const Image run = draw(steps, under, false, &captured_run);
        const Image alone = draw(steps, under, true, &captured_alone);
        EXPECT_EQ(run.px, alone.px);
        EXPECT_EQ(captured_run.px, captured_alone.px);
        EXPECT_NE(run.px, under.px);
    }
}

TEST(RendererLineRun, OpaqueAndTransparentColourLinesAndSurfacesDrawAsBefore) {
    // Lines outside a run: opaque ones, the transparent colour (nothing in a
    // see-through mode), and lines into a surface, each as a rectangle.
    std::mt19937 random(7);
    const Image under = noise(random);
    const auto draw_all = [&](bool alone) {
        Renderer r;
        r.screen() = under;
        r.set_transparent_color(0xFF00FF);
        r.create_offscreen(0, 5, 50, 40);
        for (int i = 0; i < 200; ++i) {
            set_blend_mode(r, i % 4 == 0 ? 0 : -0.5);
            r.set_draw_target(i % 5 == 0 ? 0 : -1);
            upright_line(r, alone, static_cast<int>(random() % 320), static_cast<int>(random() % 240),
                         static_cast<int>(random() % 240), i % 7 == 0 ? 0xFF00FF : 0x204080);
        }
        r.set_draw_target(-1);
        r.draw_sprite(5, 10, 10);
        return r.screen();
    };
    const std::mt19937 start = random;
    const Image run = draw_all(false);
    random = start;
    EXPECT_EQ(run.px, draw_all(true).px);
}

TEST(RendererLineRun, ALineJoinsTheRunOnlyWhileItsColourIsNotTheTransparentOne) {
    // The same colour and mode as the line before, but the transparent
    // colour has become the line's colour in between: nothing is drawn,
    // and the line after it, once the transparent colour is back, is.
    std::mt19937 random(3);
    const Image under = noise(random);
    const auto draw_all = [&](bool alone) {
        Renderer r;
        r.screen() = under;
        set_blend_mode(r, -0.5);
        for (const int transparent : {0x000000, 0x204080, 0x000000}) {
            r.set_transparent_color(transparent);
            for (int x = 10; x < 20; ++x) upright_line(r, alone, x, 5, 34, 0x204080);
        }
        return r.screen();
    };
    const Image run = draw_all(false);
    EXPECT_EQ(run.px, draw_all(true).px);
    EXPECT_NE(run.px, under.px);
}

}  // namespace
}  // namespace zolp::render
