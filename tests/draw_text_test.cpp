// Text in the bitmap font: one scaled glyph sprite per byte, the alignment
// codes 999 and 888, and advances that may be fractional.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/text.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;

class Text : public ::testing::Test {
protected:
    std::vector<int> glyph_xs() const {
        std::vector<int> xs;
        for (const DrawCall& c : game.calls) xs.push_back(c.x);
        return xs;
    }

    DrawGame game;
    State& s = game.s;
};

TEST_F(Text, PlacesGlyphsByAlignmentCodeAndAdvance) {
    struct Case {
        const char* text;
        Number x, st;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {"AB", 0, 8, {0, 8}},
        {"AB", 999, 8, {292, 300}},                 // the last cell starts at 316 - 2 × 8
        {"ABC", 999, 10, {276, 286, 296}},
        {"AB", 888, 8, {148, 156}},                 // 160 - 3 advances / 2
        {"AB", 998, 8, {998, 1006}},                // only the exact codes align
        {"AB", static_cast<Number>(888.5), 8, {888, 896}},
        {"ABCDE", 0, static_cast<Number>(7.5), {0, 7, 15, 22, 30}},  // each glyph truncated after adding up
        {"A", 999, -286, {446}},                    // 999 gives 888, which is then centred
        {"", 999, 8, {}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        DisegnaTESTO(game.g, c.text, c.x, 0, c.st, 1);
        EXPECT_EQ(glyph_xs(), c.xs) << '"' << c.text << "\" x " << c.x << " advance " << c.st;
    }
}

TEST_F(Text, DrawsEveryByteAsTheGlyphOfItsCodeScaledAboutItsCell) {
    s.zydiff = 3;
    s.ch = -1;
    DisegnaTESTO(game.g, std::string("A \xC8", 3), 10, static_cast<Number>(20.9), 8, static_cast<Number>(0.5));
    std::vector<std::string> drawn;
    for (const DrawCall& c : game.calls) drawn.push_back(describe(c));
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "scaled 193 x=10 y=23 sx=0.5 sy=0.5 blend=0",  // "A": 160 + 65 - 32
                         "scaled 160 x=18 y=23 sx=0.5 sy=0.5 blend=0",  // the blank is drawn too
                         "scaled 328 x=26 y=23 sx=0.5 sy=0.5 blend=0",  // byte 200 counts as 200
                     }));
    EXPECT_EQ(s.ch, 328) << "the last glyph's sprite";
}

TEST_F(Text, EmptyTextDrawsNothingAndLeavesTheGlyphScratch) {
    s.ch = 42;
    DisegnaTESTO(game.g, "", 888, 0, 8, 1);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(s.ch, 42);
}

// With the draw log off, glyphs that cannot show are left out: long texts
// running off every edge, at several scales, with sprites of other sizes
// among the glyphs, give the pixels and the glyph scratch that drawing every
// glyph (as with the log on) gives.
TEST_F(Text, LeavesOutOnlyGlyphsThatCannotShow) {
    game.rt.renderer().set_sprite(kFont + 'W' - 32, render::Image(60, 44, 0xFF3366CCu));  // a wide glyph
    game.rt.renderer().set_sprite(kFont - 31, render::Image(7, 90, 0xFF22AA44u));        // byte 1: a tall sprite
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Wi \x01#"[i % 5] == '#' ? static_cast<char>('A' + i % 26) : "Wi \x01#"[i % 5];
    struct Case {
        Number x, y, st, zo;
    };
    const Case cases[] = {
        {-500, 100, 8, static_cast<Number>(0.6)}, {-6, 14, 8, static_cast<Number>(0.6)}, {300, 100, 8, static_cast<Number>(2.5)},
        {10, 235, 9, static_cast<Number>(0.8)},   {10, 250, 9, static_cast<Number>(0.8)}, {10, -40, 12, static_cast<Number>(1.2)},
        {10, -95, 12, static_cast<Number>(1.2)},  {600, 100, -8, 1},                      {100, 100, 0, 3},
        {-100, 60, 5, -2},                        {999, 120, 1, 1},                       {20, 200, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " advance " << c.st << " zoom " << c.zo);
        render::Renderer& r = game.rt.renderer();
        game.rt.clear_to_black();
        DisegnaTESTO(game.g, text, c.x, c.y, c.st, c.zo);
        const std::vector<render::Pixel> every_glyph = r.screen().px;
        const Number last = s.ch;
        game.rt.clear_to_black();
        s.ch = -1;
        game.rt.set_draw_log(nullptr);
        DisegnaTESTO(game.g, text, c.x, c.y, c.st, c.zo);
        game.rt.set_draw_log(&game.calls);
        EXPECT_EQ(r.screen().px, every_glyph);
        EXPECT_EQ(s.ch, last);
    }
}

}  // namespace
}  // namespace zolp
