// What a completed move does with the cell it leaves and the cell it enters:
// booths, sinking cells, chicks, eggs, marks, slides, switches, steps, points
// and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/rules.h"
#include "board_test_game.h"
#include "platform/program_exit.h"

namespace zolp {
namespace {

using test::board;
using test::board_row;
using Sounds = std::vector<int>;

// Each test gets a fresh BoardGame. `s` is declared after `game` because it binds to `game.s`, and
// members are initialised in declaration order.
class RuleCells : public ::testing::Test {
protected:
    test::BoardGame game;
    State& s = game.s;
};

// The figure stands at column 1 and moves left (direction 3) into the piece at column 0. `s.pt`
// must hold the piece's points, and `punti` gains them once, or twice with turbo: for example, 'o'
// with turbo 1 gives 100 + 2 × 25 = 150.
TEST_F(RuleCells, PointsOfTheEnteredPieceClassBeforeParameterDoubledWithTurbo) {
    struct Case {
        char piece;
        Number pt;
    };
    const Case cases[] = {{'.', 0},  {'u', 15}, {'v', 15}, {'a', -5},  {'7', -10},
                          {'o', 25}, {'p', 35}, {'q', 35}, {';', -1}};
    for (const Number turbo : {0, 1}) {
        for (const Case& c : cases) {
            // A fresh board each round keeps a cell changed by the previous case, such as an egg
            // taken or a mark left, from carrying into the next case.
            game.place(board({std::string(1, c.piece) + "."}), 1, 0);
            s.turbo = turbo;
            // `punti` is reset each round so that the expected total depends only on this case.
            s.punti = 100;
            game.move(3);
            EXPECT_EQ(s.pt, c.pt) << c.piece;
            EXPECT_EQ(s.punti, 100 + (turbo + 1) * c.pt) << c.piece << " turbo " << turbo;
        }
    }
}

// Entered from column 0, both pieces leave '^' behind, but only 'v' plays a sound, slot 11.
TEST_F(RuleCells, EnteringAPieceWithParameterUMarksItsCell) {
    struct Case {
        char piece;
        Sounds sounds;
    };
    for (const Case& c : {Case{'v', {11}}, Case{'u', {}}}) {
        game.place(board({"." + std::string(1, c.piece)}), 0, 0);
        game.move(1);
        // `board_row` returns 16 characters, so the expected row is cut from a full board built
        // the same way.
        EXPECT_EQ(board_row(s, 0), board({".^"}).substr(0, 16)) << c.piece;
        EXPECT_EQ(s.giocx, 1);
        EXPECT_EQ(game.sounds(), c.sounds) << c.piece;
    }
}

// Eggs are taken on entering their cell and chicks on leaving it. The exit opens (`finelivello` 1,
// with sound 5 after the piece's own sound) only when the taken piece brings both counters to
// zero. An uncounted egg therefore drives `uova` to -1 without opening the exit.
TEST_F(RuleCells, TheLastEggOrChickTakenOpensTheExit) {
    struct Case {
        const char* what;
        std::string row;  // the figure starts at column 0 and moves right
        Number eggs, chicks;
        std::string row_after;
        Number eggs_after, chicks_after, finelivello;
        Sounds sounds;
    };
    const Case cases[] = {
        {"last egg", ".o", 1, 0, "..", 0, 0, 1, {6, 5}},
        {"an egg of two", ".o", 2, 0, "..", 1, 0, 0, {6}},
        {"egg while a chick is left", ".o", 1, 1, "..", 0, 1, 0, {6}},
        {"an egg the load did not count", ".o", 0, 0, "..", -1, 0, 0, {6}},
        {"last chick", "p.", 0, 1, "8.", 0, 0, 1, {8, 5}},
        {"chick while an egg is left", "p.", 1, 1, "8.", 1, 0, 0, {8}},
        {"a chick is taken on leaving, not on entering", ".p", 0, 1, ".p", 0, 1, 0, {}},
        {"sinking chick", "q.", 0, 2, "8.", 0, 1, 0, {3, 8}},
        {"sinking cell", "a.", 0, 0, ",.", 0, 0, 0, {3}},
        {"neither eggs nor chicks", "..", 0, 0, "..", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        game.place(board({c.row}), 0, 0);
        s.uova = c.eggs;
        s.uova2 = c.chicks;
        // `finelivello` is cleared because an earlier case may have opened the exit.
        s.finelivello = 0;
        game.move(1);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(board_row(s, 0), board({c.row_after}).substr(0, 16));
        EXPECT_EQ(s.uova, c.eggs_after);
        EXPECT_EQ(s.uova2, c.chicks_after);
        EXPECT_EQ(s.finelivello, c.finelivello);
        EXPECT_EQ(game.sounds(), c.sounds);
    }
}

// Leaving a sinking cell sets `animaffonda` on the first frame. Once `movimento` is back to -1,
// `animaffonda` is cleared and the cell has become the hole ','.
TEST_F(RuleCells, ASinkingCellAnimatesWhileTheFigureLeavesIt) {
    game.place(board({"a."}), 0, 0);
    game.frame(1);
    EXPECT_EQ(s.animaffonda, 1);
    while (s.movimento != -1) game.frame();
    EXPECT_EQ(s.animaffonda, 0);
    EXPECT_EQ(board_row(s, 0).substr(0, 2), ",.");
}

// `turned[i]` is `forms[i]` after one step: ';' becomes '<' and '>' wraps round to ';'; '?' and
// '@' swap; 'W' to '}' cycle; 'b', which has no turned forms, stays as it is.
TEST_F(RuleCells, ALeftBoothTurnsItsStoredCharacterOneStep) {
    const std::string forms = ";<=>?@WX{}b";
    const std::string turned = "<=>;@?X{}Wb";
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // Leave through the first side that the booth has open.
        for (int direction = 0; direction < 4; ++direction) {
            // Index 7 * 16 + 7 is the middle cell (7, 7) of the 16-column board.
            std::string map = board({});
            map[7 * 16 + 7] = forms[i];
            game.place(map, 7, 7);
            game.frame(direction);
            // `ok` 1 means the side is closed and the move was refused, so the next direction is
            // tried.
            if (s.ok == 1) continue;
            while (s.movimento != -1) game.frame();
            EXPECT_EQ(s.mappa_Str[7 * 16 + 7], turned[i]) << forms[i];
            // Slot 2 is the only sound expected when a booth turns.
            EXPECT_EQ(game.sounds(), Sounds{2}) << forms[i];
            // Stopping at the first open side checks each booth exactly once.
            break;
        }
    }
}

// Under rotation 1 the stored ';' turns to '<', as it would with no rotation, and not to '=',
// which is what turning the shown '<' would give.
TEST_F(RuleCells, UnderATurnedViewTheStoredBoothTurnsNotTheShownOne) {
    std::string map = board({});
    map[7 * 16 + 7] = ';';  // shown as "<" under rotation 1
    game.place(map, 7, 7);
    s.rotazione = 1;
    game.move(2);
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.mappa_Str[7 * 16 + 7], '<');
}

// Frames count sub-steps: 8 per move, or 4 with turbo, so three moves take 24 or 12 frames. A
// forced move into a wall or off the board is refused on its first frame, giving 8 + 1 = 9 frames
// and `ok` 1, with its digit still recorded in `mosse_Str`.
TEST_F(RuleCells, SlidesCarryTheFigureOnAndCountTheirSteps) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Number rotation, turbo, direction;
        Number x, y, passi;
        const char* moves;
        Number ok;
        int frames;
    };
    // In "a slide turns the figure", the figure enters the down slide at (1, 0), is carried onto
    // the right slide at (1, 1) and then on to (2, 1), recording "121".
    const Case cases[] = {
        {"two slides", {".kk.."}, 0, 0, 1, 3, 0, 2, "111", 0, 24},
        {"two slides, turbo", {".kk.."}, 0, 1, 1, 3, 0, 5, "111", 0, 12},
        {"view turned", {".kk.."}, 1, 0, 1, 3, 0, 2, "111", 0, 24},
        {"view turned, turbo", {".kk.."}, 3, 1, 1, 3, 0, 5, "111", 0, 12},
        {"a slide turns the figure", {".l", ".k."}, 0, 0, 1, 2, 1, 2, "121", 0, 24},
        {"a forced move into a wall", {".k#"}, 0, 0, 1, 1, 0, 1, "11", 1, 9},
        {"a forced move off the board", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ".l"},
         0, 0, 1, 1, 15, 1, "12", 1, 9},
    };
    for (const Case& c : cases) {
        std::string map = board({});
        for (std::size_t y = 0; y < c.rows.size(); ++y) map.replace(y * 16, c.rows[y].size(), c.rows[y]);
        // The only case with 16 rows puts the figure on the bottom row, so that its slide points
        // off the board.
        game.place(map, 0, c.rows.size() == 16 ? 15 : 0);
        s.rotazione = c.rotation;
        s.turbo = c.turbo;
        s.passi = 0;
        s.mosse_Str = "";
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game.move(c.direction), c.frames);
        EXPECT_EQ(s.giocx, c.x);
        EXPECT_EQ(s.giocy, c.y);
        EXPECT_EQ(s.passi, c.passi);
        EXPECT_EQ(s.mosse_Str, c.moves);
        EXPECT_EQ(s.ok, c.ok);
        EXPECT_EQ(s.movimento, -1);
        EXPECT_EQ(s.scivolo, -1);
        // Only the first slide, entered from a floor cell, plays slot 9; slides entered from other
        // slides are silent.
        EXPECT_EQ(game.sounds(), Sounds{9}) << "only the slide entered from a plain cell sounds";
        // The board must come out unchanged: passing over a slide does not rewrite it.
        EXPECT_EQ(s.mappa_Str, map);
    }
}

// Under rotation 1 the stored 'k' is shown as 'l', the down slide, so `scivolo` holds screen
// direction 2. The next frame of the play loop turns that into board direction 2 − 1 = 1.
TEST_F(RuleCells, EnteringASlideLeavesItsScreenDirectionForThePlayLoop) {
    std::string map = board({".k"});
    game.place(map, 0, 0);
    s.rotazione = 1;  // the stored right-hand slide shows pointing down
    // One press and seven frames without a key finish the 8 sub-steps of the move onto the slide.
    // The loop stops before a further frame would consume `scivolo`.
    for (int k = 0; k < 8; ++k) game.frame(k == 0 ? 1 : -1);
    EXPECT_EQ(s.scivolo, 2);
    EXPECT_EQ(s.movimento, 0);
    EXPECT_EQ(s.giocx, 1);
}

TEST_F(RuleCells, ASwitchRewritesEveryCellByItsTableInOnePass) {
    struct Case {
        char parameter;
        std::string before, after;  // the figure's row: it stands at column 0 and enters the switch
        std::string other, other_after;
    };
    // Table '0' toggles '9' and ':' and turns every booth one step, while 'b' stays. Tables 1 to 4
    // swap only their own letter pairs, so, for example, 'E' and 'e' are left alone under table 1.
    // Table 7 changes nothing, yet it still sounds and costs points.
    const Case cases[] = {
        {'0', ":0", "90", "9:;<=>?@WX{}b.", ":9<=>;@?X{}Wb."},
        {'1', ".1", ".1", "CcDdEe", "cCdDEe"},
        {'2', ".2", ".2", "EeFfCc", "eEfFCc"},
        {'3', ".3", ".3", "GgHhkl", "gGhHkl"},
        {'4', ".4", ".4", "IJKLMNOi", "JILKNMOi"},
        {'7', ".7", ".7", "9:CcGgIJ", "9:CcGgIJ"},
    };
    for (const Case& c : cases) {
        // The second row is also written on the last row, so a rewrite that stopped early would
        // leave the last row unchanged.
        game.place(board({c.before, c.other, "", "", "", "", "", "", "", "", "", "", "", "", "", c.other}), 0, 0);
        s.punti = 0;
        game.move(1);
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(s.mappa_Str,
                  board({c.after, c.other_after, "", "", "", "", "", "", "", "", "", "", "", "", "", c.other_after}));
        EXPECT_EQ(game.sounds(), Sounds{4});
        // Entering a switch costs 10 points in every case, whatever its table.
        EXPECT_EQ(s.punti, -10);
    }
}

TEST_F(RuleCells, AShortMapIsPlayedWithoutGrowing) {
    // Slot 93 is given an egg descriptor in the layout that BoardGame builds: four shown forms, a
    // three-digit number, class 'O' and parameter '-'.
    s.pezzi_Str(93) = "oooo001O-";  // cells beyond the map read as eggs
    game.place("NO_DATA", 0, 1);
    s.uova = 1;
    // The figure at (0, 1) moves right to cell index 17, past the end of the 7-character map. The
    // egg read there is taken (`uova` goes from 1 to 0, with sounds 6 then 5), while the map keeps
    // its length.
    game.move(1);
    EXPECT_EQ(s.giocx, 1);
    EXPECT_EQ(s.mappa_Str, "NO_DATA");
    EXPECT_EQ(s.uova, 0);
    EXPECT_EQ(game.sounds(), (Sounds{6, 5}));
}

// A map byte of 200 lies above the last piece, so entering it must raise ProgramExit with error 9
// rather than let the move go on.
TEST_F(RuleCells, AMapByteAboveTheLastPieceEndsTheProgram) {
    std::string map = board({});
    map[1] = static_cast<char>(200);
    game.place(map, 0, 0);
    try {
        game.frame(1);
        FAIL() << "the move went on";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.error, 9);
    }
}

}  // namespace
}  // namespace zolp
