// The services the rules and the map file use: sound effects, bitmap-font
// text and the end of a shown frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/frame_presentation.h"
#include "board/sound_effects.h"
#include "draw/text.h"
#include "board_test_game.h"

namespace zolp {
namespace {

// Each logged sound call carries the slot in `sprite`, the pan in `sx` and the volume in `sy`. The
// expected numbers fit pan = (zxp − 150) / 150, distanza = |zyp − 180| / 360 and volume =
// volumebase − distanza, held to 0..1. For example, zyp 720 gives distanza 1.5 and volume 1.25 −
// 1.5, held to 0. With stereo 0 the pan is 0 and the volume is `volumebase`.
TEST(BoardSoundEffect, PanAndVolumeFollowTheFigureAndTheModeDecidesWhetherItPlays) {
    struct Case {
        const char* what;
        Number suoni, stereo, aspetta, lfps, zxp, zyp, volumebase;
        bool plays;
        double pan, volume;
        Number distanza;  // 7: left as it was
    };
    // In these cases `aspetta` 0 plays whenever sounds are on, `aspetta` 1 plays only with `lfps`
    // 0, and `aspetta` 2 does not play.
    const Case cases[] = {
        {"sounds off", 0, 1, 0, 30, 150, 180, 1, false, 0, 0, 7},
        {"right, at the top", 1, 1, 0, 30, 300, 0, 1.5, true, 1, 1, 0.5},
        {"left of centre, full row", 1, 1, 0, 30, 75, 180, 0.75, true, -0.5, 0.75, 0},
        {"far below the screen", 1, 1, 0, 30, 150, 720, 1.25, true, 0, 0, 1.5},
        {"not positional", 1, 0, 0, 30, 0, 0, 0.75, true, 0, 0.75, 0.5},
        {"occasional with lfps 0", 1, 1, 1, 0, 150, 180, 1, true, 0, 1, 0},
        {"occasional with a negative lfps", 1, 1, 1, -5, 150, 180, 1, false, 0, 0, 7},
        {"occasional with a fractional lfps", 1, 1, 1, 0.5, 150, 180, 1, false, 0, 0, 7},
        {"mode 2", 1, 1, 2, 0, 150, 180, 1, false, 0, 0, 7},
    };
    for (const Case& c : cases) {
        test::BoardGame game;
        State& s = game.s;
        s.suoni = c.suoni;
        s.stereo = c.stereo;
        s.lfps = c.lfps;
        s.zxp = c.zxp;
        s.zyp = c.zyp;
        s.volumebase = c.volumebase;
        // `distanza` starts at 7 so that a sound that does not play can be seen to leave it
        // untouched.
        s.distanza = 7;
        SuonaEFFETTO(game.g, 4, c.aspetta);
        SCOPED_TRACE(c.what);
        ASSERT_EQ(game.calls.size(), c.plays ? 1u : 0u);
        if (c.plays) {
            EXPECT_EQ(game.calls[0].sprite, 4);
            EXPECT_NEAR(game.calls[0].sx, c.pan, 1e-6);
            EXPECT_NEAR(game.calls[0].sy, c.volume, 1e-6);
        }
        EXPECT_NEAR(s.distanza, c.distanza, 1e-6);
    }
}

// Glyph i lands at x + i × st, cut to a whole pixel: for example, a step of 7.5 gives 0, 7, 15,
// 22, 30. The y is 20 plus `zydiff`, and the sprite is `chchr` + code − 32. An x of 999 or 888 is
// taken as an alignment code, while 998 is drawn where it stands.
TEST(BoardFontText, GlyphsAdvanceByTheStepAndTheCodesAlignTheText) {
    struct Case {
        std::string text;
        Number x, st;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {"ABCDE", 0, 7.5, {0, 7, 15, 22, 30}},
        {"AB", 999, 10, {286, 296}},
        {"AB", 888, 10, {145, 155}},
        {"A", 999, -286, {446}},  // the right-aligned x is 888, which then centres
        {"", 999, 10, {}},
        {"A", 998, 10, {998}},
    };
    for (const Case& c : cases) {
        test::BoardGame game;
        game.s.chchr = 100;
        game.s.zydiff = 3;
        DisegnaTESTO(game.g, c.text, c.x, 20, c.st, 0.5);
        ASSERT_EQ(game.calls.size(), c.xs.size()) << c.text;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(game.calls[i].x, c.xs[i]) << c.text << " glyph " << i;
            EXPECT_EQ(game.calls[i].y, 23);
            EXPECT_EQ(game.calls[i].sprite, 100 + c.text[i] - 32);
            EXPECT_EQ(game.calls[i].sx, 0.5);
        }
    }
}

// The byte gives sprite 268 = 100 + 200 − 32, so it is read as an unsigned value. `ch` ends at
// 100, the sprite of the final space.
TEST(BoardFontText, EveryByteSelectsAGlyphAndTheLastOneStaysInCh) {
    test::BoardGame game;
    game.s.chchr = 100;
    DisegnaTESTO(game.g, "\xC8 ", 0, 0, 8, 1);
    ASSERT_EQ(game.calls.size(), 2u);
    EXPECT_EQ(game.calls[0].sprite, 268);
    EXPECT_EQ(game.s.ch, 100);
}

// `vecchiatv` draws 120 scanlines on the odd rows 1 to 239, blended −0.5. While `tasvol2` counts
// down (from 3 to 2), the volume bar is drawn: a 104 × 12 frame, then a fill 50 wide for
// `volumebase` 0.75 of `volumemax` 1.5. The frame is then presented, making 120 + 2 + 1 = 123
// calls.
TEST(BoardFrameEnd, ScanlinesThenTheVolumeBarThenTheFrame) {
    test::BoardGame game;
    State& s = game.s;
    s.vecchiatv = 50;
    s.tasvol2 = 3;
    s.volumemax = 1.5;
    s.volumebase = 0.75;
    mostraschermo(game.g);
    ASSERT_EQ(game.calls.size(), 123u);
    EXPECT_EQ(describe(game.calls[0]), "line 0,1-319,1 colour=65793 blend=-0.5");
    EXPECT_EQ(describe(game.calls[119]), "line 0,239-319,239 colour=65793 blend=-0.5");
    EXPECT_EQ(describe(game.calls[120]), "rect x=108 y=14 w=104 h=12 colour=46080 blend=0");
    EXPECT_EQ(describe(game.calls[121]), "rect x=110 y=16 w=50 h=8 colour=63488 blend=0");
    EXPECT_EQ(game.calls[122].kind, DrawCall::Kind::Present);
    EXPECT_EQ(s.tasvol2, 2);
    EXPECT_EQ(s.vovo, 50);
}

// With both volumes at 0 the fill has no width and is not drawn, and no scanlines appear, so only
// the bar's frame and the present are logged.
TEST(BoardFrameEnd, WithoutAnyVolumeOnlyTheBarsFrameIsDrawn) {
    test::BoardGame game;
    State& s = game.s;
    s.tasvol2 = 1;
    s.volumemax = 0;
    s.volumebase = 0;
    mostraschermo(game.g);
    ASSERT_EQ(game.calls.size(), 2u);
    EXPECT_EQ(game.calls[0].w, 104);
    EXPECT_EQ(game.calls[1].kind, DrawCall::Kind::Present);
    EXPECT_EQ(s.vovo, 0);
}

}  // namespace
}  // namespace zolp
