// The board of one frame, read from the draw log: the order in which cells
// are drawn, which board cell each screen cell shows, what a running move
// changes, and how each kind of piece is stacked, lifted and blended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/board_drawing.h"
#include "draw/board_sprite.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Formats a line as `describe()` writes an unscaled sprite, so that expectations read like the
// log.
std::string sprite(int n, int x, int y, const char* blend = "0") {
    return "sprite " + std::to_string(n) + " x=" + std::to_string(x) + " y=" + std::to_string(y) + " blend=" + blend;
}

// The scale is fixed at 2, the only zoom that these expectations use.
std::string scaled(int n, int x, int y) {
    return "scaled " + std::to_string(n) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
           " sx=2 sy=2 blend=0";
}

// Fixed view: screen cell (x, y) has its grid point at (20x, 12y + 28).
int fixed_x(int column) { return 20 * column; }
// 28 is the fixed view's `bordoy` outside the editor, as Margins checks.
int fixed_y(int row) { return 12 * row + 28; }

class BoardDrawing : public ::testing::Test {
protected:
    BoardDrawing() { s.animazione = 1; }  // a standing figure blinks only on count 0

    DrawGame game;
    State& s = game.s;

    // `Margini` must run first because it sets `bordox` and `bordoy`, which `DisegnaSCHEMA` uses
    // to place every cell.
    void draw() {
        Margini(game.g);
        DisegnaSCHEMA(game.g);
    }
};

// Rows always go top to bottom. Within a row, columns run from 0 to 15, except when the figure
// faces right (`giocdir` 1), when they run from 15 down to 0.
TEST_F(BoardDrawing, FixedViewWalksRowsDownAndEachRowAwayFromTheFacing) {
    struct Case {
        Number giocdir;
        int first_column, step;
    };
    for (const Case c : {Case{2, 0, 1}, Case{0, 0, 1}, Case{3, 0, 1}, Case{1, 15, -1}}) {
        Lines expected;
        for (int row = 0; row < 16; ++row)
            for (int k = 0, column = c.first_column; k < 16; ++k, column += c.step)
                expected.push_back(sprite(kPlain, fixed_x(column), fixed_y(row)));
        // The screen order is the same under every view rotation.
        for (Number rotation = 0; rotation < 4; ++rotation) {
            game.calls.clear();
            game.fill(kPlainPiece);
            // With `sceltamenu` 0 no figure is drawn, so the log holds only cells.
            s.sceltamenu = 0;  // no figure
            s.giocdir = c.giocdir;
            s.rotazione = rotation;
            draw();
            EXPECT_EQ(game.drawn(), expected) << "facing " << c.giocdir << ", rotation " << rotation;
        }
    }
}

// Rotation 1 shows board (x, y) at screen (15 − y, x), rotation 2 at (15 − x, 15 − y) and rotation
// 3 at (y, 15 − x). Cell (3, 5) therefore lands at (10, 3), (12, 10) and (5, 12).
TEST_F(BoardDrawing, ViewRotationDecidesWhichScreenCellShowsABoardCell) {
    struct Case {
        Number rotazione;
        int screen_x, screen_y;
    };
    // Board cell (3, 5) under each rotation.
    for (const Case c : {Case{0, 3, 5}, Case{1, 10, 3}, Case{2, 12, 10}, Case{3, 5, 12}}) {
        game.calls.clear();
        game.put(3, 5, kPlainPiece);
        s.sceltamenu = 0;
        s.rotazione = c.rotazione;
        draw();
        EXPECT_EQ(game.drawn(), Lines{sprite(kPlain, fixed_x(c.screen_x), fixed_y(c.screen_y))})
            << "rotation " << c.rotazione;
    }
}

TEST_F(BoardDrawing, ScrollingViewSkipsCellsOffTheBoardAndKeepsTheFigureMidScreen) {
    s.mappafissa = 0;
    s.giocx = 0;
    s.giocy = 0;
    draw();
    // Screen columns and rows 6 to 13 show board cells 0 to 7; the rest lie
    // off the board and are neither drawn nor given a figure turn.
    int blanks = 0;
    for (const DrawCall& c : game.calls) blanks += c.sprite == kBlank;
    EXPECT_EQ(blanks, 64);
    ASSERT_FALSE(game.calls.empty());
    // The first blank cell is screen cell (6, 6): 20 × 6 + 24 = 144 and 12 × 6 + 38 = 110, using
    // the scrolling view's margins 24 and 38.
    EXPECT_EQ(describe(game.calls.front()), sprite(kBlank, 20 * 6 + 24, 12 * 6 + 38));

    // The figure's sprite sits 14 above grid y 110. With the figure at (9, 4), it must land there
    // under every rotation.
    const Lines figure{sprite(kFigure + 16, 144, 110 - 14)};
    for (Number rotation = 0; rotation < 4; ++rotation) {
        game.calls.clear();
        s.giocx = 9;
        s.giocy = 4;
        s.rotazione = rotation;
        draw();
        EXPECT_EQ(game.drawn(), figure) << "rotation " << rotation;
    }
}

// The figure at (5, 5) in the fixed view, three sub-steps into a move down
// (board direction 2 under rotation 0), 6 pixels on its way.
class MoveDownTheScreen : public BoardDrawing {
protected:
    // Three sub-steps into a down move, `movy` 6 takes the figure from grid y 88 to 94, and the
    // 14-pixel lift puts its sprite at 80.
    void SetUp() override {
        s.giocx = 5;
        s.giocy = 5;
        s.giocdir = 2;
        s.direzione = 2;
        s.movimento = 3;
        s.movy = 6;
        game.put(5, 5, kPlainPiece);
    }
    const std::string figure = sprite(kFigure + 16 + 3, 100, 88 + 6 - 14);
};

// The target (5, 6) sits at grid y 100, in the row after the figure's. It is drawn in the figure's
// turn so the figure goes over it. A target drawn over a floor (raised by 8, marked by 12, or a
// switch) is drawn again in its own row's turn, after the figure.
TEST_F(MoveDownTheScreen, TargetIsDrawnBeforeTheFigureAndARaisedOneAgainAfterIt) {
    struct Case {
        char target;
        Lines ahead;   // in the figure's turn, one row lower, before the figure
        Lines after;   // in the target's own turn
    };
    const Case cases[] = {
        {kPlainPiece, {sprite(kPlain, 100, 100)}, {}},
        {kRaisedPiece, {sprite(kFloor, 100, 100), sprite(kRaised, 100, 92)}, {sprite(kRaised, 100, 92)}},
        {kMarkedPiece, {sprite(kFloor, 100, 100), sprite(kMarked, 100, 88)}, {sprite(kMarked, 100, 88)}},
        {kSwitchPiece, {sprite(kFloor, 100, 100), sprite(kSwitch, 100, 100)}, {sprite(kSwitch, 100, 100)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(5, 6, c.target);
        draw();
        Lines expected{sprite(kPlain, 100, 88)};
        expected.insert(expected.end(), c.ahead.begin(), c.ahead.end());
        expected.push_back(figure);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(game.drawn(), expected) << "target " << c.target;
    }
}

// Facing up, the target (5, 4) lies in a row drawn before the figure's, so it is drawn once, in
// its own turn. The figure then uses `kFigure` + 3 at 88 − 6 − 14 = 68.
TEST_F(MoveDownTheScreen, NothingIsRedrawnWhenTheFigureFacesAnotherWay) {
    s.giocdir = 0;
    s.direzione = 0;
    s.movy = -6;
    game.put(5, 4, kRaisedPiece);
    draw();
    EXPECT_EQ(game.drawn(), (Lines{sprite(kFloor, 100, 76), sprite(kRaised, 100, 68), sprite(kPlain, 100, 88),
                                   sprite(kFigure + 3, 100, 88 - 6 - 14)}));
}

// The frame after a move down ended on a slide: movimento 0 and no
// direction, so the figure's cell is both the target and the figure's cell.
TEST_F(BoardDrawing, AfterAMoveOntoASlideTheSlideIsDrawnOnlyWhenTheLastCellAheadWasASlide) {
    // `tipoR_Str` holds the class of the last cell ahead. Only "G" draws the slide under the
    // figure, at animation frame 1 with blend `traspscivolo`.
    struct Case {
        const char* last_cell_ahead;
        Lines expected;
    };
    const Case cases[] = {
        {"G", {sprite(kSlide + 1, 100, 88, "-0.3"), sprite(kFigure + 16, 100, 74)}},
        {"F", {sprite(kFigure + 16, 100, 74)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        // A blank board leaves only the slide and the figure in the log.
        game.fill(kBlankPiece);
        game.put(5, 5, kSlidePiece);
        s.giocx = 5;
        s.giocy = 5;
        s.giocdir = 2;
        s.movimento = 0;
        s.direzione = -1;
        s.traspscivolo = static_cast<Number>(-0.3);
        s.tipoR_Str = c.last_cell_ahead;
        draw();
        EXPECT_EQ(game.drawn(), c.expected) << "last cell ahead " << c.last_cell_ahead;
    }
}

// The slide's frame is count / 2 + 1, so counts 0 to 7 give 1, 1, 2, 2, 3, 3, 4, 4. Cell (2, 2)
// sits at (40, 52).
TEST_F(BoardDrawing, SlideShowsEachAnimationFrameForTwoCounts) {
    game.put(2, 2, kSlidePiece);
    s.sceltamenu = 0;
    const int frames[8] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int count = 0; count < 8; ++count) {
        game.calls.clear();
        s.animazione = count;
        draw();
        EXPECT_EQ(game.drawn(), Lines{sprite(kSlide + frames[count], 40, 52)}) << "animazione " << count;
    }
}

TEST_F(BoardDrawing, BoothGlassStandsBehindAndInFrontOfTheFigure) {
    // Shape 5 has glass 2, 6, 3, 5 on its sides 0 to 3.
    const std::string booth = sprite(kBooth, 100, 88);
    const std::string figure = sprite(kFigure + 16, 100, 74);
    // Glass sprites are `kBooth` + n − 1 at y 75, 13 above the booth's grid y 88, blended −0.25.
    // Sides 0 and 1 are drawn before the figure and sides 2 and 3 after it.
    auto glass = [](int n) { return sprite(kBooth + n - 1, 100, 75, "-0.25"); };
    struct Case {
        Number vetri;
        bool figure_inside;
        Lines expected;
    };
    const Case cases[] = {
        {1, true, {booth, glass(2), glass(6), figure, glass(3), glass(5)}},
        {0, true, {booth, figure}},
        {1, false, {booth, glass(2), glass(6), glass(3), glass(5)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(5, 5, kBoothPiece);
        s.vetri = c.vetri;
        s.giocx = c.figure_inside ? 5 : 0;
        s.giocy = 5;
        // Setting `exam` to 0 fixes the remembered blend, so that drawing at blend 0 needs no
        // change.
        s.exam = 0;
        draw();
        Lines drawn = game.drawn();
        // With the figure outside the booth, the figure's own sprite at (0, 74) is dropped so that
        // only the booth's calls are compared.
        if (!c.figure_inside) std::erase(drawn, sprite(kFigure + 16, 0, 74));
        EXPECT_EQ(drawn, c.expected) << "vetri " << c.vetri << (c.figure_inside ? ", figure inside" : "");
    }
}

// A closed exit (`finelivello` 0) is drawn over a floor with blend −0.5. An open exit is opaque
// and its sprite follows `animazione`: for example, `kExitUp` at 3 and `kExitUp` + 1 at 4, while
// the down exit at 7 uses `kExitDown` − 1.
TEST_F(BoardDrawing, ExitIsTranslucentOnAFloorWhileClosedAndAlternatesOnceOpen) {
    struct Case {
        char exit;
        Number finelivello, animazione;
        Lines expected;
    };
    const Case cases[] = {
        {kExitUpPiece, 0, 5, {sprite(kFloor, 40, 52), sprite(kExitUp, 40, 52, "-0.5")}},
        {kExitUpPiece, 1, 3, {sprite(kExitUp, 40, 52)}},
        {kExitUpPiece, 1, 4, {sprite(kExitUp + 1, 40, 52)}},
        {kExitDownPiece, 7, 7, {sprite(kExitDown - 1, 40, 52)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(2, 2, c.exit);
        s.sceltamenu = 0;
        s.exam = 0;
        s.finelivello = c.finelivello;
        s.animazione = c.animazione;
        draw();
        EXPECT_EQ(game.drawn(), c.expected) << c.exit << " finelivello " << c.finelivello << " animazione "
                                            << c.animazione;
    }
}

// `kHiddenPiece` is drawn only with `mostramuri` or in the editor, 16 above grid y 52 or above the
// editor's 36. `kHiddenV` is drawn without either setting, with no lift.
TEST_F(BoardDrawing, HiddenWallsShowOnlyInTheEditorOrWhenWallsAreShown) {
    struct Case {
        char piece;
        Number mostramuri, editor;
        Lines expected;
    };
    const Case cases[] = {
        {kHiddenPiece, 0, 0, {}},
        {kHiddenPiece, 1, 0, {sprite(kHidden, 40, 52 - 16)}},
        {kHiddenPiece, 0, 1, {sprite(kHidden, 40, 36 - 16)}},  // the editor's grid starts at y 12
        {kHiddenVPiece, 0, 0, {sprite(kHiddenV, 40, 52)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(2, 2, c.piece);
        s.sceltamenu = 0;
        s.mostramuri = c.mostramuri;
        s.editor = c.editor;
        draw();
        EXPECT_EQ(game.drawn(), c.expected) << c.piece << " mostramuri " << c.mostramuri << " editor " << c.editor;
    }
}

// Each piece is drawn a set height above grid y 52: raised 8, block 20 with blend −0.8, wall 16,
// marked 12, switch 0. All of them except the wall and the editor-only piece get a floor drawn
// first.
TEST_F(BoardDrawing, CellRulesSetLiftBlendAndFloor) {
    struct Case {
        char piece;
        Lines expected;
    };
    const Case cases[] = {
        {kRaisedPiece, {sprite(kFloor, 40, 52), sprite(kRaised, 40, 44)}},
        {kBlockPiece, {sprite(kFloor, 40, 52), sprite(kBlock, 40, 32, "-0.8")}},
        {kWallPiece, {sprite(kWall, 40, 36)}},
        {kMarkedPiece, {sprite(kFloor, 40, 52), sprite(kMarked, 40, 40)}},
        {kSwitchPiece, {sprite(kFloor, 40, 52), sprite(kSwitch, 40, 52)}},
        {kEditorOnlyPiece, {sprite(kEditorOnly, 40, 52)}},  // a plain piece outside the editor
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(2, 2, c.piece);
        s.sceltamenu = 0;
        s.exam = 0;
        draw();
        EXPECT_EQ(game.drawn(), c.expected) << c.piece;
    }
}

// In the editor the editor-only piece steps 4 sprites a count (3 × 4 = 12), drawn over a floor and
// 14 above the editor's grid y 36. The sinking cell under a standing figure shows animazione / 4
// (7 / 4 = 1), while sinking it shows the sub-step, 2. Away from the figure it stays at frame 0.
TEST_F(BoardDrawing, AnimatedPiecesStepTheirSprite) {
    struct Case {
        char piece;
        Number editor, animazione, animaffonda, movimento;
        bool under_figure;
        int sprite_number, lift;
    };
    const Case cases[] = {
        {kEditorOnlyPiece, 1, 3, 0, -1, false, kEditorOnly + 12, -14},  // 4 sprites a count, on a floor
        {kSinkingPiece, 0, 7, 0, -1, true, kSinking + 1, 0},            // standing: a quarter of animazione
        {kSinkingPiece, 0, 7, 1, 2, true, kSinking + 2, 0},             // sinking: the move's sub-step
        {kSinkingPiece, 0, 7, 0, -1, false, kSinking, 0},               // away from the figure: still
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(2, 2, c.piece);
        s.sceltamenu = 0;
        s.giocdir = 0;  // no move down the screen to redraw for
        s.editor = c.editor;
        s.animazione = c.animazione;
        s.animaffonda = c.animaffonda;
        s.movimento = c.movimento;
        // Column 9 puts the figure away from the cell when it is not meant to stand on it.
        s.giocx = c.under_figure ? 2 : 9;
        s.giocy = 2;
        draw();
        const int grid_y = c.editor == 1 ? 36 : 52;
        Lines expected;
        if (c.editor == 1) expected.push_back(sprite(kFloor, 40, grid_y));
        expected.push_back(sprite(c.sprite_number, 40, grid_y + c.lift));
        EXPECT_EQ(game.drawn(), expected) << c.piece << " animazione " << c.animazione;
    }
}

// In the scrolling view with zoom 2 the margins are −24 and −2, so cell (5, 5) has grid point 20 ×
// 5 − 24 = 76 and 12 × 5 − 2 = 58. The scaled draw doubles the coordinates after the lift, and a
// wall adds `fix069` after doubling: (58 − 16 + 3) × 2 + 5 = 95.
TEST_F(BoardDrawing, ZoomTwoEnlargesAndLiftsAndDropsWallsByTheSetting) {
    s.mappafissa = 0;
    s.zoom = 2;
    s.fix069 = 5;
    s.sceltamenu = 0;
    s.giocx = 8;
    s.giocy = 8;
    // The figure's cell is screen cell (5, 5): grid point (76, 58).
    struct Case {
        char piece;
        Lines expected;
    };
    const Case cases[] = {
        {kPlainPiece, {scaled(kPlain, 152, (58 - 2) * 2)}},  // no lift: raised by the zoom
        {kRaisedPiece, {scaled(kFloor, 152, (58 - 2) * 2), scaled(kRaised, 152, (58 - 8) * 2)}},
        {kWallPiece, {scaled(kWall, 152, (58 - 16 + 3) * 2 + 5)}},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.put(8, 8, c.piece);
        draw();
        EXPECT_EQ(game.drawn(), c.expected) << c.piece;
    }
}

// With `movx` 5 and turbo 1, the board is shifted 10 pixels left, so the figure's plain cell is
// drawn at 134 rather than 144.
TEST_F(BoardDrawing, ScrollingViewMovesTheBoardWithTheRunningMove) {
    s.mappafissa = 0;
    s.sceltamenu = 0;
    s.giocx = 8;
    s.giocy = 8;
    s.giocdir = 1;
    s.direzione = 1;
    s.movimento = 1;
    s.movx = 5;
    s.turbo = 1;
    game.put(8, 8, kPlainPiece);
    draw();
    EXPECT_EQ(game.drawn(), Lines{sprite(kPlain, 144 - 10, 110)});
}

class BoardSprite : public BoardDrawing {};

// With 20 × 32 sprites on a 320 × 240 screen, a sprite is drawn when x is in −20..319 and y in
// −32..239. `okdisegna` records whether it was drawn.
TEST_F(BoardSprite, IsDrawnWhenOneCornerFallsOnTheScreen) {
    struct Case {
        Number x, y;
        bool drawn;
    };
    // The sprites are 20 × 32.
    const Case cases[] = {{-20, 100, true}, {-21, 100, false}, {319, 100, true}, {320, 100, false},
                          {100, -32, true}, {100, -33, false}, {100, 239, true}, {100, 240, false}};
    for (const Case& c : cases) {
        game.calls.clear();
        DisegnaSPRITE(game.g, 0, kPlain, c.x, c.y, 0);
        EXPECT_EQ(game.calls.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(s.okdisegna, c.drawn ? 1 : 0);
    }
}

// Under zoom 2 the corners are doubled: x 159 reaches 318 and is drawn, while 160 reaches 320 and
// is not. The y is (100 − 10) × 2 = 180.
TEST_F(BoardSprite, ZoomedVisibilityTestsTheEnlargedCorners) {
    s.mappafissa = 0;
    s.zoom = 2;
    DisegnaSPRITE(game.g, 0, kPlain, 159, 100, -10);
    DisegnaSPRITE(game.g, 0, kPlain, 160, 100, -10);
    EXPECT_EQ(game.drawn(), Lines{"scaled 20 x=318 y=180 sx=2 sy=2 blend=0"});
}

TEST_F(BoardSprite, SetsTheBlendModeOnlyWhenItDiffersFromTheLastOneApplied) {
    // A remembered mode that the runtime has since reset is not applied again.
    s.exam = static_cast<Number>(-0.5);
    // This −0.5 matches `exam`, so no blend is set and the sprite is logged with blend 0.
    DisegnaSPRITE(game.g, static_cast<Number>(-0.5), kPlain, 0, 0, 0);
    DisegnaSPRITE(game.g, static_cast<Number>(-0.25), kPlain, 0, 0, 0);
    DisegnaSPRITE(game.g, 0, kPlain, 400, 0, 0);  // off the screen: nothing changes
    EXPECT_EQ(game.drawn(), (Lines{sprite(kPlain, 0, 0, "0"), sprite(kPlain, 0, 0, "-0.25")}));
    // `exam` keeps the last mode applied, not the 0 of the off-screen call.
    EXPECT_EQ(s.exam, static_cast<Number>(-0.25));
}

// The fixed view outside the editor gives 0, 28 at zoom 1, and 0, 12 in the editor at zoom 2. The
// scrolling view gives 24, 38 at zoom 1 and −24, −2 at zoom 2. Zoom 3 gives −24, −24 in either
// view.
TEST(Margins, PlaceTheGridForEachView) {
    struct Case {
        Number mappafissa, editor, zoom;
        Number bordox, bordoy;
    };
    const Case cases[] = {{1, 0, 1, 0, 28}, {1, 1, 2, 0, 12}, {0, 0, 1, 24, 38},
                          {0, 0, 2, -24, -2}, {0, 1, 3, -24, -24}, {1, 0, 3, -24, -24}};
    for (const Case& c : cases) {
        DrawGame game;
        game.s.mappafissa = c.mappafissa;
        game.s.editor = c.editor;
        game.s.zoom = c.zoom;
        Margini(game.g);
        EXPECT_EQ(game.s.bordox, c.bordox) << c.mappafissa << c.editor << c.zoom;
        EXPECT_EQ(game.s.bordoy, c.bordoy) << c.mappafissa << c.editor << c.zoom;
    }
}

// Facing right, the columns run from `xm1` 11 down to `xm2` 4 by `xms` −1. Enlarged three times,
// column 7 would start at 3 × (140 − 24) = 348, past the screen, so the first row draws columns 6,
// 5 and 4, at y 3 × (−24 − 3) = −81.
TEST_F(BoardDrawing, ZoomThreeWalksOnlyTheMiddleColumnsFromTheRightWhenFacingRight) {
    s.mappafissa = 0;
    s.zoom = 3;
    s.sceltamenu = 0;
    s.giocdir = 1;
    s.giocx = 8;
    s.giocy = 8;
    game.fill(kPlainPiece);
    draw();
    EXPECT_EQ(s.xm1, 11);
    EXPECT_EQ(s.xm2, 4);
    EXPECT_EQ(s.xms, -1);
    // Enlarged three times, only the columns up to 6 reach the screen.
    Lines first_row;
    for (int column = 6; column >= 4; --column)
        first_row.push_back("scaled 20 x=" + std::to_string(3 * (20 * column - 24)) + " y=" +
                            std::to_string(3 * (-24 - 3)) + " sx=3 sy=3 blend=0");
    const Lines drawn = game.drawn();
    ASSERT_GE(drawn.size(), first_row.size());
    EXPECT_EQ(Lines(drawn.begin(), drawn.begin() + 3), first_row);
}

}  // namespace
}  // namespace zolp
