// The course of a move: starting, recording, refusing, the sub-steps and the
// booth sides.
#include <gtest/gtest.h>

#include <string>

#include "board/rules.h"
#include "board_test_game.h"

namespace zolp {
namespace {

using test::board;

// As in the cells tests, `s` is a reference into `game` and is declared after it.
class Rules : public ::testing::Test {
protected:
    test::BoardGame game;
    State& s = game.s;
};

// A refused move stops on its first frame: `ok` is 1 and no sub-step runs. The figure still turns
// to the screen facing (direction + rotation) % 4, and the digit is recorded. For example, the
// bottom edge with rotation 3 and direction 2 faces (2 + 3) % 4 = 1.
TEST_F(Rules, AMoveOffTheBoardOrOntoABlockingPieceIsRefusedOnItsFirstFrame) {
    struct Case {
        const char* what;
        std::string map;
        Number x, y, rotation, direction;
        Number facing;  // on screen
    };
    // ',' has class N like '\'', so a hole blocks just as that piece does.
    const Case cases[] = {
        {"right edge", board({}), 15, 5, 0, 1, 1},
        {"right edge, view turned", board({}), 15, 5, 1, 1, 2},
        {"left edge", board({}), 0, 5, 0, 3, 3},
        {"top edge", board({}), 5, 0, 2, 0, 2},
        {"bottom edge", board({}), 5, 15, 3, 2, 1},
        {"wall", board({".#"}), 0, 0, 0, 1, 1},
        {"class B", board({".%"}), 0, 0, 0, 1, 1},
        {"class U", board({".&"}), 0, 0, 0, 1, 1},
        {"class N", board({"", "'"}), 0, 0, 0, 2, 2},
        {"hole", board({",."}), 1, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        game.place(c.map, c.x, c.y);
        s.rotazione = c.rotation;
        // `mosse_Str` is cleared so that it must hold exactly this frame's digit.
        s.mosse_Str = "";
        game.frame(c.direction);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(s.ok, 1);
        EXPECT_EQ(s.movimento, -1);
        EXPECT_EQ(s.giocdir, c.facing);
        EXPECT_EQ(s.direzione, c.direction) << "kept until the next move starts";
        // '0' + direction gives the recorded digit, for example '3' for a move left.
        EXPECT_EQ(s.mosse_Str, std::string(1, static_cast<char>('0' + static_cast<int>(c.direction))));
        EXPECT_EQ(s.mappa_Str, c.map);
        EXPECT_EQ(s.giocx, c.x);
        EXPECT_EQ(s.giocy, c.y);
        EXPECT_EQ(s.movx, 0);
        EXPECT_EQ(s.passi, 0);
        EXPECT_EQ(s.punti, 0);
        EXPECT_TRUE(game.sounds().empty());
    }
}

// Class V with parameter U lets the move start: `ok` stays 0 and the first sub-step is taken.
TEST_F(Rules, AClassVPieceWithParameterUIsNoBlock) {
    game.place(board({".v"}), 0, 0);
    game.frame(1);
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.movimento, 1);
}

// Each case pairs a direction and a rotation with the step they give on screen and on the board.
// For example, rotation 1 with direction 1 moves down the screen but right on the board.
TEST_F(Rules, AMoveRunsEightSubStepsOrFourWithTurboAlongTheFacingOnScreen) {
    struct Case {
        Number turbo, rotation, direction;
        Number screen_x, screen_y;  // the step on screen
        Number board_x, board_y;    // the step on the board
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0, 1, 0},
        {0, 1, 1, 0, 1, 1, 0},
        {1, 0, 0, 0, -1, 0, -1},
        {1, 3, 2, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        game.place(board({}), 7, 7);
        s.turbo = c.turbo;
        s.rotazione = c.rotation;
        s.passi = 0;
        const int sub_steps = c.turbo == 1 ? 4 : 8;
        SCOPED_TRACE(testing::Message() << "turbo " << c.turbo << " rotation " << c.rotation);
        // Every frame but the last only advances `movimento` and the screen offsets; the figure's
        // cell and `passi` change on the final sub-step.
        for (int k = 1; k < sub_steps; ++k) {
            game.frame(k == 1 ? c.direction : -1);
            EXPECT_EQ(s.movimento, k);
            // The offsets are k times a per-sub-step amount along the screen step, so along the
            // step's zero axis they stay 0.
            EXPECT_EQ(s.movx, k * static_cast<Number>(2.5) * c.screen_x);
            EXPECT_EQ(s.movy, k * static_cast<Number>(1.5) * c.screen_y);
            EXPECT_EQ(s.giocx, 7) << "the figure keeps its cell until the last sub-step";
            EXPECT_EQ(s.passi, 0);
        }
        // The last sub-step lands the figure, clears the offsets, `direzione` and `scivolo`, and
        // adds turbo + 1 to `passi`.
        game.frame();
        EXPECT_EQ(s.movimento, -1);
        EXPECT_EQ(s.giocx, 7 + c.board_x);
        EXPECT_EQ(s.giocy, 7 + c.board_y);
        EXPECT_EQ(s.movx, 0);
        EXPECT_EQ(s.movy, 0);
        EXPECT_EQ(s.direzione, -1);
        EXPECT_EQ(s.scivolo, -1);
        EXPECT_EQ(s.ok, 0);
        EXPECT_EQ(s.passi, c.turbo + 1);
        game.frame();
        EXPECT_EQ(s.giocx, 7 + c.board_x) << "a frame without a key leaves the figure standing";
    }
}

// The closed sides of each booth digit, as shown on screen.
bool closed(char digit, int screen_side) {
    // The table is indexed by booth digit, and each entry lists the closed screen sides (0 top, 1
    // right, 2 bottom, 3 left, as `dx` and `dy` below use them). For example, digit 0 is closed
    // top and left, like ';'.
    static const char* const sides[] = {"03", "01", "12", "23", "02", "13", "3", "0", "1", "2"};
    return std::string(sides[digit - '0']).find(static_cast<char>('0' + screen_side)) != std::string::npos;
}

// Finds the piece shown for `stored` under `rotation`, then returns that shown piece's parameter
// letter. For example, ';' under rotation 1 shows '<', whose digit is '1'. The result is 0 when
// `stored` is not in the fixture.
char shown_booth_digit(char stored, int rotation) {
    char shown = 0;
    for (const auto& p : test::kFixturePieces)
        if (p.piece == stored) shown = p.rotations[rotation];
    for (const auto& p : test::kFixturePieces)
        if (p.piece == shown) return p.parameter_letter;
    return 0;
}

TEST_F(Rules, ABoothIsEnteredAndLeftOnlyThroughItsOpenSidesAsShown) {
    const int dx[] = {0, 1, 0, -1};
    const int dy[] = {-1, 0, 1, 0};
    // 'b' is left out because it has no turned forms.
    for (const char booth : std::string(";<=>?@WX{}")) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            for (int direction = 0; direction < 4; ++direction) {
                // `screen` is the side of the cell that the move heads toward on screen.
                const int screen = (direction + rotation) % 4;
                const char digit = shown_booth_digit(booth, rotation);
                SCOPED_TRACE(testing::Message() << "booth " << booth << " rotation " << rotation << " direction "
                                                << direction);
                std::string map = board({});
                map[7 * 16 + 7] = booth;
                s.rotazione = rotation;

                // The figure starts one cell before the booth along `direction`, so the move
                // enters through the opposite side, (screen + 2) % 4. For example, moving right
                // (screen 1) enters through the left side, 3.
                game.place(map, 7 - dx[direction], 7 - dy[direction]);
                game.frame(direction);
                EXPECT_EQ(s.ok, closed(digit, (screen + 2) % 4) ? 1 : 0) << "entering";

                game.place(map, 7, 7);
                // An accepted entering move leaves `movimento` running; resetting it lets this
                // frame start a fresh move.
                s.movimento = -1;
                game.frame(direction);
                EXPECT_EQ(s.ok, closed(digit, screen) ? 1 : 0) << "leaving";
                s.movimento = -1;
            }
        }
    }
}

// `BoardGame(2)` allows two waits for a key. With `rivede` -1 and `tasa` held, the frame writes
// page letter 'A' to `replay_Str` before the move's digit, draws the message's 13 glyphs at y 100
// and presents the frame, while the move still starts.
TEST_F(Rules, RecordingPutsAPageLetterBeforeTheDigitOfTheSameFrame) {
    test::BoardGame recording(2);
    State& r = recording.s;
    recording.place(board({}), 7, 7);
    r.rivede = -1;
    r.tasa = 1;
    recording.frame(2);
    EXPECT_EQ(r.replay_Str, "A2");
    EXPECT_EQ(r.mosse_Str, "2");
    EXPECT_EQ(r.testoreplay, 1);
    EXPECT_EQ(r.movimento, 1) << "the move of the frame goes on";
    int glyphs = 0;
    for (const DrawCall& c : recording.calls) glyphs += c.kind == DrawCall::Kind::Scaled && c.y == 100;
    EXPECT_EQ(glyphs, 13) << "Aggiungo info";
    EXPECT_EQ(recording.calls.back().kind, DrawCall::Kind::Present);

    // With `tasa` released, the move runs out without adding letters. Pressing it again at a stand
    // adds 'B' and no digit.
    r.tasa = 0;
    while (r.movimento != -1) recording.frame();
    r.tasa = 1;
    recording.frame();
    EXPECT_EQ(r.replay_Str, "A2B");
    r.tasa = 0;
    recording.place(board({".#"}), 0, 0);
    recording.frame(1);
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(r.replay_Str, "A2B1") << "a refused move is recorded too";
    EXPECT_EQ(r.mosse_Str, "21");
}

// Without `rivede` -1, `tasa` leaves `replay_Str` and `testoreplay` as they were.
TEST_F(Rules, OutsideARecordingTheAButtonAddsNoPageLetter) {
    game.place(board({}), 7, 7);
    s.tasa = 1;
    s.replay_Str = "0";
    game.move(1);
    EXPECT_EQ(s.replay_Str, "0");
    EXPECT_EQ(s.testoreplay, 0);
    EXPECT_EQ(s.mosse_Str, "1");
}

// While watching (`rivede` 1), each move advances `rep` by one until it reaches the replay's
// length, 2 here. A further move still goes into `mosse_Str` but leaves `rep` and `replay_Str` as
// they are.
TEST_F(Rules, WatchingMovesAlongTheReplayUntilItsEnd) {
    game.place(board({}), 7, 7);
    s.rivede = 1;
    s.replay_Str = "12";
    s.rep = 0;
    game.move(1);
    EXPECT_EQ(s.rep, 1);
    game.move(2);
    EXPECT_EQ(s.rep, 2);
    game.move(3);
    EXPECT_EQ(s.rep, 2) << "a move at the end of the replay leaves rep";
    EXPECT_EQ(s.replay_Str, "12");
    EXPECT_EQ(s.mosse_Str, "123");
}

}  // namespace
}  // namespace zolp
