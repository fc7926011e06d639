// The information panel: border, compass, texts and time values, the test
// mode's rate and frame, the replay label and the recording sign, and the
// editor's piece strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/info_panel.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Fixture for the information panel tests: each test sets fields of `s`, calls draw(), then checks
// the draw log through drawn() or game.texts().
class Panel : public ::testing::Test {
protected:
    // Fills the label slots the panel prints (rows 0 to 4 of testi_Str, row 2 of menu_Str) so
    // texts read like "Map:7". A count of 1 leaves out what shows only on count 0, such as the
    // editor strip's character, unless a test sets 0.
    Panel() {
        s.testi_Str(0, 1) = "Eggs";
        s.testi_Str(1, 1) = "Map";
        s.testi_Str(2, 1) = "Time";
        s.testi_Str(3, 1) = "Points";
        s.testi_Str(4, 1) = "Steps";
        s.menu_Str(2, 1) = "Replay";
        s.animazione = 1;
    }

    Lines drawn(DrawCall::Kind kind) const {
        Lines out;
        for (const DrawCall& c : game.calls)
            if (c.kind == kind) out.push_back(describe(c));
        return out;
    }

    // Clears the log first, so each check sees only this draw's calls; the looping tests rely on
    // this.
    void draw() {
        game.calls.clear();
        DisegnaINFO(game.g);
    }

    DrawGame game;
    // Binds into game, so it must stay declared after game: members are initialised in declaration
    // order.
    State& s = game.s;
};

TEST_F(Panel, BlackBorderOnlyInTheScrollingViewAtZoomOne) {
    // Four black rects mask all but the 240×160 view from (40,40): left and right bands 40 wide,
    // top and bottom bands 40 high.
    const Lines border{"rect x=0 y=0 w=40 h=240 colour=0 blend=0", "rect x=280 y=0 w=40 h=240 colour=0 blend=0",
                       "rect x=0 y=0 w=320 h=40 colour=0 blend=0", "rect x=0 y=200 w=320 h=40 colour=0 blend=0"};
    struct Case {
        Number mappafissa, zoom;
        Lines expected;
    };
    // Only mappafissa 0 with zoom 1 draws the border; zoom 2 or a fixed map draws no rect.
    for (const Case& c : {Case{0, 1, border}, Case{0, 2, {}}, Case{1, 1, {}}}) {
        s.mappafissa = c.mappafissa;
        s.zoom = c.zoom;
        draw();
        EXPECT_EQ(drawn(DrawCall::Kind::Rect), c.expected) << c.mappafissa << " " << c.zoom;
    }
}

TEST_F(Panel, CompassShowsTheViewRotationOnlyWhileWallsAreShown) {
    struct Case {
        Number mostramuri;
        Lines expected;
    };
    // With rotazione 2 the compass is sprites 150, 154 and 151, all at (140,0).
    const Lines compass{"sprite 150 x=140 y=0 blend=0", "sprite 154 x=140 y=0 blend=0",
                        "sprite 151 x=140 y=0 blend=0"};
    // Only mostramuri 1 shows the compass; 0 and 2 give no sprite at all.
    for (const Case& c : {Case{1, compass}, Case{0, {}}, Case{2, {}}}) {
        s.mostramuri = c.mostramuri;
        s.rotazione = 2;
        draw();
        EXPECT_EQ(drawn(DrawCall::Kind::Sprite), c.expected) << "mostramuri " << c.mostramuri;
    }
}

TEST_F(Panel, ShowsMapEggsTimeStepsAndPointsInOrdinaryPlay) {
    s.map = 7;
    s.uova = 3;
    s.uova2 = 1;
    s.tempo = 75;
    s.passi = 12;
    s.punti = -5;
    draw();
    // Eggs join uova and uova2 as "3+1"; tempo 75 prints as 01.15. The top line is at zoom 0.75,
    // the bottom line at zoom 0.5.
    EXPECT_EQ(game.texts(), (Lines{"Map:7 @268,-4 *0.75", "Eggs:3+1 @0,-4 *0.75", "Time:01.15 @0,216 *0.5",
                                   "Steps:12 @244,216 *0.5", "Points:-5 @120,216 *0.5"}));
}

TEST_F(Panel, SplitsThePlayTimeIntoMinutesAndSeconds) {
    struct Case {
        Number tempo;
        Number t1, t2;
        const char* text;
    };
    // Minutes and seconds are whole numbers: 59.9 gives 0 and 59, and 899 gives 14 and 59. Both
    // are stored in t1 and t2 as well as printed.
    const Case cases[] = {{static_cast<Number>(59.9), 0, 59, "Time:00.59 @0,216 *0.5"},
                          {60, 1, 0, "Time:01.00 @0,216 *0.5"},
                          {899, 14, 59, "Time:14.59 @0,216 *0.5"}};
    for (const Case& c : cases) {
        s.tempo = c.tempo;
        draw();
        EXPECT_EQ(s.t1, c.t1) << c.tempo;
        EXPECT_EQ(s.t2, c.t2) << c.tempo;
        EXPECT_EQ(game.texts().at(2), c.text);
    }
}

TEST_F(Panel, TestModeShowsTheFrameRateWithTheRecordingPrefixInTheEditor) {
    struct Case {
        Number editor, lfps;
        const char* replay;
        const char* text;
    };
    // The rate printed is lfps / 10, so 25 gives "2.5" and 30 gives "3". "(REC!)" comes first only
    // in the editor with a non-empty replay_Str.
    const Case cases[] = {{0, 25, "", "2.5 @146,8 *0.5"},
                          {1, 30, "0123", "(REC!)3 @146,8 *0.5"},
                          {0, 30, "0123", "3 @146,8 *0.5"},
                          {1, 30, "", "3 @146,8 *0.5"}};
    for (const Case& c : cases) {
        s.prova = 1;
        s.editor = c.editor;
        s.lfps = c.lfps;
        s.replay_Str = c.replay;
        draw();
        EXPECT_EQ(game.texts().at(0), c.text);
    }
}

// In the editor only the map and eggs texts are drawn. t1 and t2 keep their values instead of
// being derived from tempo 500.
TEST_F(Panel, EditorShowsNeitherTimeNorRunFiguresAndKeepsTheTimeValues) {
    s.editor = 1;
    s.rivede = -1;
    s.tempo = 500;
    s.t1 = 3;
    s.t2 = 4;
    s.animazione = 0;
    draw();
    EXPECT_EQ(game.texts(), (Lines{"Map:0 @268,-4 *0.75", "Eggs:0+0 @0,-4 *0.75"}));
    EXPECT_EQ(s.t1, 3);
    EXPECT_EQ(s.t2, 4);
    EXPECT_TRUE(drawn(DrawCall::Kind::Rect).empty()) << "no recording sign";
}

TEST_F(Panel, ReplayLabelBlinksUntilAnInformationPageWasShown) {
    struct Case {
        Number animazione, testoreplay;
        bool shown;
    };
    // The label at (118,0) shows at count 3 but not at 4, and never once testoreplay is 1.
    for (const Case& c : {Case{3, 0, true}, Case{4, 0, false}, Case{0, 1, false}}) {
        s.rivede = 1;
        s.animazione = c.animazione;
        s.testoreplay = c.testoreplay;
        draw();
        const Lines texts = game.texts();
        const bool shown = std::find(texts.begin(), texts.end(), "Replay @118,0 *0.75") != texts.end();
        EXPECT_EQ(shown, c.shown) << "animazione " << c.animazione << " testoreplay " << c.testoreplay;
    }
}

TEST_F(Panel, RecordingSignAndTestFramePulseWithTheAnimationCount) {
    s.rivede = -1;
    s.prova = 1;
    for (int count = 0; count < 8; ++count) {
        s.animazione = count;
        draw();
        // Expected blend is the count divided by -10 in Number, e.g. count 3 gives -0.3. It is
        // computed in Number so it matches the panel's own precision.
        const double blend = static_cast<double>(static_cast<Number>(count) / -10);
        std::vector<double> sign, frame;
        for (const DrawCall& c : game.calls) {
            if (c.kind == DrawCall::Kind::Rect && c.colour == 255) sign.push_back(c.blend);
            if (c.kind == DrawCall::Kind::Line && c.colour == 255) frame.push_back(c.blend);
        }
        // The colour-255 sign rect and its "REGISTRA!" text appear only for counts 0 to 5. The
        // four frame lines appear on every count.
        EXPECT_EQ(sign, count < 6 ? std::vector<double>{blend} : std::vector<double>{}) << "count " << count;
        EXPECT_EQ(frame, std::vector<double>(4, blend)) << "count " << count;
        const Lines texts = game.texts();
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "REGISTRA! @32,200 *0.75") != texts.end(), count < 6);
    }
}

TEST_F(Panel, TestFrameRunsAlongTheEdges) {
    s.prova = 1;
    // In the editor the frame is drawn at blend 0 rather than pulsing.
    s.editor = 1;  // opaque
    draw();
    // The four lines trace the 320×240 screen's outer pixels: top, left, bottom, right.
    EXPECT_EQ(drawn(DrawCall::Kind::Line),
              (Lines{"line 0,0-319,0 colour=255 blend=0", "line 0,0-0,239 colour=255 blend=0",
                     "line 0,239-319,239 colour=255 blend=0", "line 319,0-319,239 colour=255 blend=0"}));
}

// At zoom 3 no text is drawn and t1 is left alone, yet the four frame lines and the strip's
// sprites still are.
TEST_F(Panel, ZoomThreeDrawsNoTextsButStillTheStripAndTheTestFrame) {
    s.zoom = 3;
    s.prova = 1;
    s.editor = 1;
    s.tempo = 120;
    s.t1 = 9;
    s.scelta = 0;
    draw();
    EXPECT_TRUE(game.texts().empty());
    EXPECT_EQ(s.t1, 9);
    EXPECT_EQ(drawn(DrawCall::Kind::Line).size(), 4u);
    EXPECT_FALSE(drawn(DrawCall::Kind::Sprite).empty());
}

TEST_F(Panel, EditorStripShowsThirteenPiecesOnTheBottomEdgeCountingBackFromTheEnd) {
    game.rt.renderer().set_sprite(201, render::Image(20, 24, 0xFFFFFFFFu));
    game.rt.renderer().set_sprite(202, render::Image(16, 30, 0xFFFFFFFFu));
    s.pezzi_Str(120) = "\x9B\x9B\x9B\x9B" "201F-";
    s.pezzi_Str(126) = "\xA1\xA1\xA1\xA1" "202F-";
    s.pezzi_Str(0) = "####020F-";
    s.editor = 1;
    s.mostramuri = 0;
    // Each piece takes 24 pixels from x=6: piece 126 is seventh, at 6 + 6×24 = 150. Sprites sit on
    // the bottom edge, so 24 high gives y=216 and 30 high gives y=210. The sprite number is read
    // from the digits after the leading four bytes.
    s.scelta = -8;  // pieces 120 to 127, then 0 to 4; the middle one is 126
    s.animazione = 0;
    draw();
    EXPECT_EQ(drawn(DrawCall::Kind::Sprite),
              (Lines{"sprite 201 x=6 y=216 blend=0", "sprite 202 x=150 y=210 blend=0", "sprite 20 x=198 y=208 blend=0",
                     "sprite 100 x=222 y=208 blend=0"}));  // piece 1 is the figure's start
    // The character sits 18 above the middle piece's top: 210 - 18 = 192.
    EXPECT_EQ(game.texts().back(), "\xA1 @150,192 *1") << "the middle piece's character above it";

    s.animazione = 1;
    draw();
    // Count 1 leaves only the map and eggs texts.
    EXPECT_EQ(game.texts().size(), 2u) << "the character shows only on count 0";
}

TEST_F(Panel, EditorStripGoesOnWithTheFirstPiecesPastTheLast) {
    game.rt.renderer().set_sprite(201, render::Image(20, 24, 0xFFFFFFFFu));
    s.pezzi_Str(127) = "\xA2\xA2\xA2\xA2" "201F-";
    s.pezzi_Str(0) = "####020F-";
    s.editor = 1;
    s.mostramuri = 0;
    // Piece 127 is seventh, at x=150; piece 0 follows at 174, and the 24-high sprite puts the
    // character at 216 - 18 = 198.
    s.scelta = 121;  // pieces 121 to 127, then 0 to 5; the middle one is 127
    s.animazione = 0;
    draw();
    EXPECT_EQ(drawn(DrawCall::Kind::Sprite),
              (Lines{"sprite 201 x=150 y=216 blend=0", "sprite 20 x=174 y=208 blend=0",
                     "sprite 100 x=198 y=208 blend=0"}));  // piece 1 is the figure's start
    EXPECT_EQ(game.texts().back(), "\xA2 @150,198 *1") << "the middle piece's character above it";
}

}  // namespace
}  // namespace zolp
