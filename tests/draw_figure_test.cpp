// The player figure: its frame for facing, move, blink, slide and exit, its
// place on the screen, the editor's cursor box, and the count of the frames
// spent on the open exit.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "draw/board_sprite.h"
#include "draw/figure.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;

// The figure on cell (5, 5), which the board drawing is visiting, in the
// fixed view: grid point (100, 88).
class Figure : public ::testing::Test {
protected:
    Figure() {
        s.giocx = s.xr = s.xg = 5;
        s.giocy = s.yr = s.yg = 5;
        s.tipo_Str = "F";
        s.tipo2_Str = "-";
        s.animazione = 1;
        Margini(game.g);
    }

    // The sprite numbers drawn, each as its offset from the first figure sprite.
    std::vector<int> frames() const {
        std::vector<int> out;
        for (const DrawCall& c : game.calls)
            if (c.kind == DrawCall::Kind::Sprite) out.push_back(c.sprite - kFigure);
        return out;
    }

    std::vector<int> sounds() const {
        std::vector<int> out;
        for (const DrawCall& c : game.calls)
            if (c.kind == DrawCall::Kind::Sound) out.push_back(c.sprite);
        return out;
    }

    DrawGame game;
    State& s = game.s;
};

TEST_F(Figure, FrameFollowsFacingAndMoveSubStep) {
    struct Case {
        Number giocdir, movimento, turbo;
        int frame;
    };
    const Case cases[] = {{2, -1, 0, 16}, {0, -1, 0, 0}, {3, 2, 0, 26}, {1, 1, 1, 10}, {1, 3, 1, 14}};
    for (const Case& c : cases) {
        game.calls.clear();
        s.giocdir = c.giocdir;
        s.movimento = c.movimento;
        s.turbo = c.turbo;
        DisegnaPERSONAGGIO(game.g);
        EXPECT_EQ(frames(), std::vector<int>{c.frame}) << c.giocdir << " " << c.movimento << " " << c.turbo;
    }
}

TEST_F(Figure, StandsAtItsGridPointLiftedAndWalksAcrossTheFixedView) {
    struct Case {
        Number mappafissa, movx, movy, turbo;
        const char* parameter;
        Number animazione;
        Number zxp, zyp;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "-", 1, 100, 88},
        {1, 3, -6, 1, "-", 1, 106, 76},   // turbo doubles the move's offset
        {0, 3, -6, 0, "-", 1, 124, 98},   // the scrolling view moves the board instead
        {1, 0, 0, 0, "A", 0, 100, 90},    // a sinking cell bobs the figure 2, 2, 1, 1, 0, 0, 1, 1
        {1, 0, 0, 0, "A", 3, 100, 89},
        {1, 0, 0, 0, "A", 5, 100, 88},
        {1, 0, 0, 0, "A", 7, 100, 89},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        s.mappafissa = c.mappafissa;
        Margini(game.g);
        s.movx = c.movx;
        s.movy = c.movy;
        s.turbo = c.turbo;
        s.tipo2_Str = c.parameter;
        s.animazione = c.animazione;
        s.giocdir = 0;  // never blinks
        DisegnaPERSONAGGIO(game.g);
        EXPECT_EQ(s.zxp, c.zxp);
        EXPECT_EQ(s.zyp, c.zyp);
        ASSERT_EQ(game.calls.size(), 1u);
        EXPECT_EQ(game.calls[0].x, c.zxp);
        EXPECT_EQ(game.calls[0].y, c.zyp - 14);
    }
}

TEST_F(Figure, BlinksNowAndThenOnlyWhenStandingOnCountZeroNotFacingUp) {
    struct Case {
        Number giocdir, movimento, animazione;
        std::set<int> seen;
    };
    const Case cases[] = {
        {3, -1, 0, {24, 42}},  // standing facing left: its frame, or the blink 39 + 3
        {0, -1, 0, {0}},       // facing up: never
        {3, -1, 1, {24}},      // another count: never
        {3, 0, 0, {24}},       // moving: never
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int frame = 0; frame < 200; ++frame) {
            game.calls.clear();
            s.giocdir = c.giocdir;
            s.movimento = c.movimento;
            s.animazione = c.animazione;
            DisegnaPERSONAGGIO(game.g);
            for (int f : frames()) seen.insert(f);
        }
        EXPECT_EQ(seen, c.seen) << "facing " << c.giocdir << " movimento " << c.movimento << " count "
                                << c.animazione;
    }
}

TEST_F(Figure, OnAStillSlideCyclesItsSlideFramesAndOffersTheSlideSound) {
    s.tipo_Str = "G";
    s.lfps = 0;  // an occasional sound always plays
    const int expected[8] = {35, 34, 34, 33, 33, 33, 34, 35};
    for (int count = 0; count < 8; ++count) {
        game.calls.clear();
        s.animazione = count;
        DisegnaPERSONAGGIO(game.g);
        EXPECT_EQ(frames(), std::vector<int>{expected[count]}) << "count " << count;
        EXPECT_EQ(sounds(), std::vector<int>{7});
    }
    // The first frame after a move onto a slide still shows the standing frame.
    game.calls.clear();
    s.movimento = 0;
    DisegnaPERSONAGGIO(game.g);
    EXPECT_EQ(frames(), std::vector<int>{16});
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Figure, OnTheOpenExitCountsEveryFrameAndPlaysTheExitSoundOnce) {
    s.tipo_Str = "X";
    s.finelivello = 1;
    s.lfps = 30;
    s.movimento = 2;  // also while a move runs
    const int cycle[8] = {37, 37, 38, 38, 36, 36, 38, 37};
    std::vector<int> expected_frames;
    for (int frame = 0; frame < 61; ++frame) {
        s.animazione = frame % 8;
        expected_frames.push_back(cycle[frame % 8]);
        DisegnaPERSONAGGIO(game.g);
    }
    EXPECT_EQ(s.finelivello, 2 * s.lfps + 2);
    EXPECT_EQ(frames(), expected_frames);
    EXPECT_EQ(sounds(), std::vector<int>{10});
    EXPECT_EQ(s.suonofine, 1);
}

TEST_F(Figure, ClosedExitNeitherCountsNorChangesTheFrame) {
    s.tipo_Str = "X";
    s.finelivello = 0;
    DisegnaPERSONAGGIO(game.g);
    EXPECT_EQ(s.finelivello, 0);
    EXPECT_EQ(frames(), std::vector<int>{16});
}

TEST_F(Figure, DoesNothingOutsideItsCellOrInTheMenuPreview) {
    s.tipo_Str = "X";
    s.finelivello = 5;
    s.zxp = 7;
    s.xr = 6;
    DisegnaPERSONAGGIO(game.g);
    s.xr = 5;
    s.sceltamenu = 0;
    DisegnaPERSONAGGIO(game.g);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(s.finelivello, 5);
    EXPECT_EQ(s.zxp, 7);
}

TEST_F(Figure, EditorDrawsATranslucentCursorBoxThatChangesColour) {
    struct Case {
        Number mappafissa, zoom, animazione;
        const char* expected;
    };
    // Red (255 + 30 × count) mod 256 and blue 30 × count.
    const Case cases[] = {
        {1, 2, 0, "rect x=100 y=72 w=20 h=16 colour=255 blend=-0.5"},  // the editor's fixed grid starts at y 12
        {1, 1, 1, "rect x=100 y=72 w=20 h=16 colour=1966109 blend=-0.5"},
        {0, 2, 7, "rect x=152 y=116 w=40 h=32 colour=13762769 blend=-0.5"},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        s.editor = 1;
        s.mappafissa = c.mappafissa;
        s.zoom = c.zoom;
        s.animazione = c.animazione;
        s.tipo_Str = "X";
        s.finelivello = 1;
        s.movx = 4;
        Margini(game.g);
        DisegnaPERSONAGGIO(game.g);
        ASSERT_EQ(game.calls.size(), 1u);
        EXPECT_EQ(describe(game.calls[0]), c.expected);
        EXPECT_EQ(s.exam, static_cast<Number>(-0.5));
        EXPECT_EQ(s.finelivello, 1) << "the exit never counts in the editor";
    }
}

}  // namespace
}  // namespace zolp
