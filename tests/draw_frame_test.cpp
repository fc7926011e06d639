// A whole board frame (drawn straight or turned through off-screen surface
// 0), the menu backdrop kept in sprite 0, and the end of every frame: the
// scanlines, the volume bar and the plain background.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// The fixture places the start at cell (8, 8) with count 3 and uses background colour 4660, which
// every frame's first fill is checked against.
class BoardFrame : public ::testing::Test {
protected:
    BoardFrame() {
        // Surface 0 matches the 320 by 240 screen, so a turned frame drawn into it and turned back
        // covers the whole back buffer.
        game.rt.create_offscreen(0, 0, 320, 240);
        s.coloresfondo = 4660;
        s.animazione = 3;
        s.giocx = 8;
        s.giocy = 8;
    }

    // Unlike DrawGame::drawn(), this keeps the blank piece's draws, so the first and last calls of
    // a frame are always visible.
    Lines lines() const {
        Lines out;
        for (const DrawCall& c : game.calls) out.push_back(describe(c));
        return out;
    }

    // Counts plain and scaled sprite draws only; a rotated draw of a surface never matches.
    bool drew_sprite(int n) const {
        for (const DrawCall& c : game.calls)
            if ((c.kind == DrawCall::Kind::Sprite || c.kind == DrawCall::Kind::Scaled) && c.sprite == n) return true;
        return false;
    }

    DrawGame game;
    State& s = game.s;
};

TEST_F(BoardFrame, UnturnedFrameIsDrawnStraightIntoTheBackBuffer) {
    // Both 0 and a negative value count as unturned: neither makes a rotated draw.
    for (Number video : {0, -10}) {
        game.calls.clear();
        // The background fill records the current blend, so resetting it keeps blend=0 from
        // depending on the previous iteration.
        game.rt.set_blend_mode(0);  // as the present before every frame leaves it
        s.video = video;
        MappaRENDER(game.g);
        const Lines drawn = lines();
        ASSERT_GE(drawn.size(), 3u);
        EXPECT_EQ(drawn[0], "target -1");
        EXPECT_EQ(drawn[1], "rect x=0 y=0 w=320 h=240 colour=4660 blend=0");
        EXPECT_EQ(drawn.back(), "target -1");
        for (const DrawCall& c : game.calls) EXPECT_NE(c.kind, DrawCall::Kind::Rotated) << "video " << video;
    }
}

TEST_F(BoardFrame, TurnedFrameGoesThroughSurfaceZeroAndIsDrawnTurnedAndOpaque) {
    // 180 turns the frame: drawing targets surface 0 first, then returns to the back buffer (-1)
    // for the single rotated draw.
    s.video = 180;
    MappaRENDER(game.g);
    const Lines drawn = lines();
    ASSERT_GE(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], "target 0");
    EXPECT_EQ(drawn[drawn.size() - 2], "target -1");
    // The panel left the drawing translucent by the count; the turn is opaque.
    EXPECT_EQ(drawn.back(), "rotated 0 x=0 y=0 angle=180 blend=0");
    // Sprite kFigure + 16 is the standing frame for the fixture's giocdir 2, and kCompass comes
    // from the panel, so both board and panel were drawn inside the surface.
    EXPECT_TRUE(drew_sprite(kFigure + 16));
    EXPECT_TRUE(drew_sprite(kCompass));
}

TEST_F(BoardFrame, ZoomThreeFillsOnlyTheRightHandColumns) {
    // With the scrolling view at zoom 3 the fill starts at x 140 and is 180 wide, reaching the
    // right edge at 320.
    s.zoom = 3;
    s.mappafissa = 0;
    MappaRENDER(game.g);
    EXPECT_EQ(lines().at(1), "rect x=140 y=0 w=180 h=240 colour=4660 blend=0");
}

TEST_F(BoardFrame, MenuPreviewHasNoFigureNoPanelAndKeepsTheRememberedBlend) {
    // Hidden walls everywhere: the board itself draws nothing.
    game.fill(kHiddenPiece);
    // With mostramuri 0 the hidden walls draw nothing, leaving only the two target switches and
    // the background fill.
    s.mostramuri = 0;
    s.sceltamenu = 0;
    // A marker value: the preview must leave exam exactly as it was.
    s.exam = static_cast<Number>(-0.7);
    MappaRENDER(game.g);
    EXPECT_EQ(lines(), (Lines{"target -1", "rect x=0 y=0 w=320 h=240 colour=4660 blend=0", "target -1"}));
    EXPECT_EQ(s.exam, static_cast<Number>(-0.7));

    // While a map is played the panel follows, and the remembered blend is
    // opaque again before it (the editor's cursor had left it translucent).
    game.calls.clear();
    s.sceltamenu = -1;
    s.editor = 1;
    MappaRENDER(game.g);
    // A non-empty texts() means the panel drew its glyphs.
    EXPECT_FALSE(game.texts().empty());
    EXPECT_EQ(s.exam, 0);
}

// Runs the test with the working folder at the drawing tests' data, whose
// Media folder holds a map file with map 0.
class InDrawData {
public:
    // The previous folder is restored in the destructor, which also runs when a failed assertion
    // ends the test early; copying is deleted so only one object restores it.
    InDrawData() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(std::filesystem::path(ZOLP_TEST_DATA) / "draw");
    }
    ~InDrawData() { std::filesystem::current_path(previous_); }
    InDrawData(const InDrawData&) = delete;
    InDrawData& operator=(const InDrawData&) = delete;

private:
    std::filesystem::path previous_;
};

TEST_F(BoardFrame, MenuBackdropIsTheLoadedMapCapturedIntoSpriteZero) {
    InDrawData folder;
    s.mapset_Str = "sch1";
    s.estdoc_Str = "txt";
    s.map = 0;
    s.chgioca = piece_of(kFigurePiece);
    struct Case {
        Number video;
        bool turned;
    };
    // Video 0 draws straight; 90 ends with one rotated draw of surface 0 just before the capture.
    for (const Case c : {Case{0, false}, Case{90, true}}) {
        game.calls.clear();
        s.video = c.video;
        s.sceltamenu = -1;
        // A translucent blend on entry; the check below shows Sprite0 leaves the renderer at the
        // default blend.
        game.rt.set_blend_mode(static_cast<Number>(-0.4));
        Sprite0(game.g);
        const Lines drawn = lines();
        ASSERT_GE(drawn.size(), 3u);
        EXPECT_EQ(drawn.front(), "clear");
        EXPECT_EQ(drawn.back(), "capture 0 x=0 y=0 w=320 h=240");
        EXPECT_EQ(drawn[drawn.size() - 2] == "rotated 0 x=0 y=0 angle=90 blend=0", c.turned);
        EXPECT_TRUE(drew_sprite(kPlain)) << "the map's piece";
        EXPECT_FALSE(drew_sprite(kFigure + 16)) << "no figure";
        EXPECT_TRUE(game.texts().empty()) << "no panel";
        // Entered at -1, sceltamenu ends at 0, the preview state in which the earlier test saw no
        // figure and no panel.
        EXPECT_EQ(s.sceltamenu, 0);
        EXPECT_EQ(game.rt.renderer().blend(), render::Blend{});
        // Index 8 * 16 + 8 = 136 is the start cell (8, 8) in the 16-wide map.
        EXPECT_EQ(s.mappa_Str[8 * 16 + 8], kFloorPiece) << "the start cell became floor";
    }
}

class Presentation : public BoardFrame {
protected:
    std::vector<DrawCall> of_kind(DrawCall::Kind kind) const {
        std::vector<DrawCall> out;
        for (const DrawCall& c : game.calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
};

TEST_F(Presentation, ScanlinesCoverEveryOddRowTranslucentlyBeforeThePresent) {
    // Strength 50 draws one line on each odd row, 1, 3, and so on up to 239, which gives 120
    // lines, plus the present for 121 calls.
    s.vecchiatv = 50;
    mostraschermo(game.g);
    const auto scanlines = of_kind(DrawCall::Kind::Line);
    ASSERT_EQ(scanlines.size(), 120u);
    EXPECT_EQ(describe(scanlines.front()), "line 0,1-319,1 colour=65793 blend=-0.5");
    EXPECT_EQ(describe(scanlines.back()), "line 0,239-319,239 colour=65793 blend=-0.5");
    EXPECT_EQ(game.calls.back().kind, DrawCall::Kind::Present);
    EXPECT_EQ(game.calls.size(), 121u);

    // A strength of zero or below skips the scanlines, leaving only the present.
    for (Number strength : {0, -5}) {
        game.calls.clear();
        s.vecchiatv = strength;
        mostraschermo(game.g);
        EXPECT_EQ(game.calls.size(), 1u) << "only the present, strength " << strength;
    }
}

TEST_F(Presentation, VolumeBarShowsThePercentageOfTheHighestVolume) {
    struct Case {
        Number volumebase, volumemax;
        Number vovo;
    };
    // volumemax 0 comes from a stereo setting other than 0 or 1: only the
    // frame, and no division by zero.
    const Case cases[] = {{static_cast<Number>(1.5), static_cast<Number>(1.5), 100},
                          {static_cast<Number>(0.75), static_cast<Number>(1.5), 50},
                          {0, 1, 0},
                          {0, 0, 0}};
    for (const Case& c : cases) {
        game.calls.clear();
        // tasvol2 is a timer: each presentation lowers it by one, 25 to 24, while the bar is
        // shown.
        s.tasvol2 = 25;
        s.volumebase = c.volumebase;
        s.volumemax = c.volumemax;
        s.vecchiatv = 50;
        mostraschermo(game.g);
        EXPECT_EQ(s.tasvol2, 24);
        EXPECT_EQ(s.vovo, c.vovo);
        const auto rects = of_kind(DrawCall::Kind::Rect);
        // The 104-wide frame at x 108 is always drawn; the inner bar starts at x 110 and is as
        // wide as the percentage, for example 0.75 of 1.5 gives 50, and it is left out at 0.
        Lines expected{"rect x=108 y=14 w=104 h=12 colour=46080 blend=0"};
        if (c.vovo > 0)
            expected.push_back("rect x=110 y=16 w=" + std::to_string(static_cast<int>(c.vovo)) +
                               " h=8 colour=63488 blend=0");
        Lines drawn;
        for (const DrawCall& r : rects) drawn.push_back(describe(r));
        EXPECT_EQ(drawn, expected) << c.volumebase << " of " << c.volumemax;
        // Drawn over the scanlines, just before the present.
        EXPECT_EQ(game.calls[120].kind, DrawCall::Kind::Rect);
    }
}

TEST_F(Presentation, NoBarOnceTheTimerHasRunOut) {
    // Once the timer is 0 it stays at 0, and only the present is drawn.
    s.tasvol2 = 0;
    s.volumemax = 1;
    mostraschermo(game.g);
    EXPECT_EQ(game.calls.size(), 1u);
    EXPECT_EQ(s.tasvol2, 0);
}

TEST_F(Presentation, ClsFillsTheDrawingAreaInTheCurrentBlendMode) {
    s.coloresfondo = 12345;
    // Cls keeps whatever blend is current instead of forcing opaque, so the -0.5 set here appears
    // in its fill.
    game.rt.set_blend_mode(static_cast<Number>(-0.5));
    Cls(game.g);
    EXPECT_EQ(lines(), Lines{"rect x=0 y=0 w=320 h=240 colour=12345 blend=-0.5"});
}

}  // namespace
}  // namespace zolp
