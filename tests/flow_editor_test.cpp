// The map editor inside the play frame: the cursor, picking and placing
// pieces, the piece strip, the map scroll, saving and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/editor.h"
#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;
using namespace play_test;

// Cells are stored row by row, 16 to a row, in the 256-character map string: cell(5, 5) is 85,
// cell(9, 12) is 201 and cell(0, 15) is 240.
int cell(int x, int y) { return y * 16 + x; }

// The editor opened on map `map` from the menu's play entry.
void enter_editor(PlayGame& play, Number map = 0, Number rotazione = 0) {
    // The editor flag, map and view rotation are set before enter_play loads the map. The tests
    // then move the cursor only after this, because entering puts it back on (0, 0).
    play.s.editor = 1;
    play.s.map = map;
    play.s.rotazione = rotazione;
    play.enter_play();
}


// giocdir records the direction on screen: 0 up, 1 right, 2 down, 3 left. It is set even when the
// cursor stands at an edge and cannot move.
TEST(Editor, TheCursorStepsWithTheKeyAndNeverLeavesTheBoard) {
    struct Case {
        const char* name;
        Number rotazione, x, y;
        std::vector<int> keys;
        Number to_x, to_y, giocdir;
    };
    const Case cases[] = {
        {"right", 0, 0, 0, {kKeyRight}, 1, 0, 1},
        {"down", 0, 4, 4, {kKeyDown}, 4, 5, 2},
        {"right at the last column", 0, 15, 3, {kKeyRight}, 15, 3, 1},
        {"left at the first column", 0, 0, 3, {kKeyLeft}, 0, 3, 3},
        {"up on the top row", 0, 4, 0, {kKeyUp}, 4, 0, 0},
        {"down on the bottom row", 0, 4, 15, {kKeyDown}, 4, 15, 2},
        {"up on screen under a quarter turn is left on the board", 1, 4, 4, {kKeyUp}, 3, 4, 0},
        {"with A only the strip moves", 0, 4, 4, {kKeyA, kKeyRight}, 4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, c.keys));
        enter_editor(play, 0, c.rotazione);
        EXPECT_EQ(play.s.giocx, 0) << "the cursor starts on the start piece";
        play.s.giocx = c.x;
        play.s.giocy = c.y;
        const std::string map = play.s.mappa_Str;
        // FrameHead means the key frame ended with the editor still in the play frame.
        EXPECT_EQ(first_key_frame(play), EntryPoint::FrameHead);
        EXPECT_EQ(play.s.giocx, c.to_x);
        EXPECT_EQ(play.s.giocy, c.to_y);
        EXPECT_EQ(play.s.giocdir, c.giocdir);
        EXPECT_EQ(play.s.mappa_Str, map) << "no move rules run in the editor";
        EXPECT_EQ(play.s.passi, 0);
    }
}

// Piece 13 is the slide "0123": its characters name the piece shown under
// each view rotation; piece 50 is not defined.
TEST(Editor, YPlacesTheSelectedPieceTurnedBackByTheViewInTheCursorCellOnly) {
    struct Case {
        const char* name;
        Number rotazione, scelta;
        std::vector<int> keys;
        char written;  // 0: the map stays as it is
        Number to_x;
    };
    // In these cases the piece is scelta + 6, taken round 128. So 7 gives 13, 44 gives 50, and -8
    // gives -2, which is 126.
    const Case cases[] = {
        {"view unturned", 0, 7, {kKeyY}, '0', 5},
        {"quarter turn: the fourth character", 1, 7, {kKeyY}, '3', 5},
        {"half turn", 2, 7, {kKeyY}, '2', 5},
        {"three quarters", 3, 7, {kKeyY}, '1', 5},
        {"no piece defined there", 0, 44, {kKeyY}, 0, 5},
        {"selection -2 is piece 126, not defined", 0, -8, {kKeyY}, 0, 5},
        {"with a direction: place, then move", 0, 7, {kKeyY, kKeyRight}, '0', 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, c.keys));
        enter_editor(play, 0, c.rotazione);
        play.s.giocx = 5;
        play.s.giocy = 5;
        play.s.scelta = c.scelta;
        // The expected map differs only at cell 85, and only when a piece exists. The character
        // written is the one at index (4 - rotazione) mod 4 of "0123", so a quarter turn writes
        // '3'.
        std::string expected = play.s.mappa_Str;
        if (c.written != 0) expected[cell(5, 5)] = c.written;
        first_key_frame(play);
        EXPECT_EQ(play.s.mappa_Str, expected);
        // Placing replaces one character and never changes the map's length.
        EXPECT_EQ(play.s.mappa_Str.size(), 256u);
        // Only the last case moves the cursor, to x 6, because Y places first and Right steps
        // after.
        EXPECT_EQ(play.s.giocx, c.to_x);
    }
}

TEST(Editor, XPicksThePieceShownUnderTheCursorAndWithYWritesItBack) {
    struct Case {
        Number rotazione;
        std::vector<int> keys;
        Number scelta;
    };
    const Case cases[] = {
        {0, {kKeyX}, 7},          // piece 13 selected
        {1, {kKeyX}, 8},          // shown as piece 14 under a quarter turn
        {1, {kKeyX, kKeyY}, 8},   // placed turned back: the cell is unchanged
        {0, {kKeyX, kKeyY}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotazione << " keys " << c.keys.size());
        PlayGame play(hold_at(4, c.keys));
        enter_editor(play, 0, c.rotazione);
        play.s.giocx = 2;
        play.s.giocy = 7;
        // Under a quarter turn, the '0' written here is shown as piece 14, so X picks scelta 8.
        play.s.mappa_Str[cell(2, 7)] = '0';
        const std::string map = play.s.mappa_Str;
        first_key_frame(play);
        EXPECT_EQ(play.s.scelta, c.scelta);
        // The map stays the same with X alone and with X followed by Y. The Y write turns piece 14
        // back into the same '0'.
        EXPECT_EQ(play.s.mappa_Str, map);
    }
}

TEST(Editor, AWithADirectionStepsTheStripAndFoldsIt) {
    struct Case {
        Number rotazione, scelta;
        int key;
        Number after;
    };
    // Right steps +1, left -1, up +6 and down -6. A value above 85 loses 86 (86 becomes 0). A
    // value below -8 gains 86 (-9 becomes 77).
    const Case cases[] = {
        {0, 0, kKeyRight, 1},   {0, 0, kKeyDown, -6},  {0, 85, kKeyRight, 0}, {0, 80, kKeyUp, 0},
        {0, -8, kKeyLeft, 77},  {0, -3, kKeyDown, 77},
        {1, 0, kKeyUp, 6},  // the key shown as up, whatever the view
        {3, 0, kKeyLeft, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotazione << " from " << c.scelta << " key " << c.key);
        PlayGame play(hold_at(4, {kKeyA, c.key}));
        enter_editor(play, 0, c.rotazione);
        play.s.giocx = 4;
        play.s.giocy = 4;
        play.s.scelta = c.scelta;
        first_key_frame(play);
        EXPECT_EQ(play.s.scelta, c.after);
        // While A is held, the direction key moves only the strip and never the cursor.
        EXPECT_EQ(play.s.giocx, 4);
        EXPECT_EQ(play.s.giocy, 4);
    }
}

// A pick leaves the strip unfolded until its next step.
TEST(Editor, TheStripStepAfterAPickOfTheLastPieceFoldsIt) {
    PlayGame play;
    enter_editor(play);
    play.s.scelta = 121;  // as a pick of piece 127 leaves it
    play.s.tasa = 1;
    play.s.tasdir = 3;
    // editor_branch is called directly, with tasa and tasdir as in the A-with-Left cases. 121 - 1
    // is 120, which is above 85 and folds by 86 to 34.
    EXPECT_EQ(editor_branch(play.g), std::nullopt);
    EXPECT_EQ(play.s.scelta, 34);
}

// B with a direction turns the whole map string; the cursor then steps the
// same way, so it stays over the same piece unless it stands at the edge.
TEST(Editor, BWithADirectionScrollsTheMap) {
    struct Case {
        const char* name;
        int key;
        int shift;  // the new cell i holds the old cell i + shift, round the map
        Number x, y, to_x, to_y;
    };
    const Case cases[] = {
        {"up", kKeyUp, 16, 3, 0, 3, 0},
        {"down", kKeyDown, -16, 3, 3, 3, 4},
        {"right", kKeyRight, -1, 15, 2, 15, 2},
        {"left", kKeyLeft, 1, 3, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, {kKeyB, c.key}));
        enter_editor(play);
        const std::string before = play.s.mappa_Str;
        ASSERT_EQ(before[0], '$') << "the editor keeps the start piece on the map";
        play.s.giocx = c.x;
        play.s.giocy = c.y;
        first_key_frame(play);
        std::string expected(256, ' ');
        // Adding 256 keeps the index from going negative when the shift is negative. With shift
        // -16, cell 0 takes the old cell 240.
        for (int i = 0; i < 256; ++i) expected[i] = before[(i + c.shift + 256) % 256];
        EXPECT_EQ(play.s.mappa_Str, expected);
        EXPECT_EQ(play.s.giocx, c.to_x);
        EXPECT_EQ(play.s.giocy, c.to_y);
    }
    // After B with Up, new cell 240 holds old cell (240 + 16) % 256, which is 0. That is where the
    // start piece stood.
    PlayGame play(hold_at(4, {kKeyB, kKeyUp}));
    enter_editor(play);
    first_key_frame(play);
    EXPECT_EQ(play.s.mappa_Str[cell(0, 15)], '$') << "the start piece moves from row 0 to row 15";
}

TEST(Editor, YWithStartSavesOnlyThisMapsLineAndNothingElseHappens) {
    // The Y frame places piece scelta 7 at (9, 12). The later Y with Start frame must only save.
    // The final press ends the wait after the save.
    PlayGame play(hold_at(4, {kKeyY}) + hold_at(8, {kKeyY, kKeyStart}) + "press 57\n");
    enter_editor(play, 1);
    const std::vector<std::string> before = play.lines("Media/Zolp-flow-mappe.txt");
    // The file holds maps 0 to 2, so map 3 in the next test has no line.
    ASSERT_EQ(before.size(), 3u);
    play.s.giocx = 9;
    play.s.giocy = 12;
    play.s.scelta = 7;
    first_key_frame(play);
    // If the save frame also placed a piece, the map would differ from `edited` at cell 201.
    play.s.scelta = 8;  // a different piece, which saving must not place
    const std::string edited = play.s.mappa_Str;
    const Number fixed = play.s.mappafissa;
    play.drawn_text();
    EXPECT_EQ(play.frames(4), EntryPoint::FrameHead);
    EXPECT_EQ(play.s.mappa_Str, edited);
    EXPECT_EQ(play.s.mappafissa, fixed) << "Start does not also switch the view";
    EXPECT_NE(play.drawn_text().find("MAPPA SALVATA!"), std::string::npos);

    std::vector<std::string> expected = before;
    // Only map 1's line changes, and only at cell 201, where the piece 13 placed earlier is
    // written as '0'.
    expected[1][cell(9, 12)] = '0';
    EXPECT_EQ(play.lines("Media/Zolp-flow-mappe.txt"), expected);
    EXPECT_EQ(expected[1][0], '$') << "the saved map keeps its start piece";
    EXPECT_EQ(play.written(), std::vector<std::string>{"Media/Zolp-flow-mappe.txt"});
}

// A map being added to the set: its line is not in the file yet. It loads as
// the line store's "NO_DATA" filled up with the empty piece, every cell takes
// a piece, and the save stores all 256 cells.
TEST(Editor, AMissingMapLineCanBeEditedAndIsSavedWhole) {
    const char* const pieces = "Media/Zolp-dat2.txt";
    // The three edited lines of the pieces file define the piece that the missing line is padded
    // with.
    PlayGame play(hold_at(4, {kKeyY}) + hold_at(8, {kKeyY, kKeyStart}) + "press 57\n",
                  {{pieces, 16, "=PEZZO ____ N- void"}, {pieces, 17, "=SPRIT VUOT"}, {pieces, 18, "=FINE!"}});
    enter_editor(play, 3);
    // "NO_DATA" plus 249 padding characters gives the full 256 cells.
    const std::string loaded = "NO_DATA" + std::string(249, '_');
    EXPECT_EQ(play.s.mappa_Str, loaded);
    const std::vector<std::string> before = play.lines("Media/Zolp-flow-mappe.txt");
    play.s.giocx = 9;
    play.s.giocy = 12;
    play.s.scelta = 7;
    first_key_frame(play);
    play.drawn_text();
    play.frames(4);
    EXPECT_NE(play.drawn_text().find("MAPPA SALVATA!"), std::string::npos);

    std::vector<std::string> expected = before;
    // The saved line is appended as the fourth line, index 3. It is the loaded line with cell 201
    // changed.
    expected.push_back(loaded);
    expected[3][cell(9, 12)] = '0';
    EXPECT_EQ(play.lines("Media/Zolp-flow-mappe.txt"), expected);
}

TEST(Editor, TheWaysOutAndTheMapChoice) {
    struct Case {
        const char* name;
        Number prova, map3;
        std::vector<int> keys;
        EntryPoint next;
        Number editor, map, scelta;
    };
    // With prova 1, the way back to the menu also clears the editor flag. map2 2 sets the last
    // map, so Left from map 0 folds round to 2. map3 chooses where Select alone goes: -1 restarts
    // the map and 111 returns to the menu loop. With A held, Right also steps the strip, so scelta
    // becomes 1.
    const Case cases[] = {
        {"Select with Start", 0, -1, {kKeySelect, kKeyStart}, EntryPoint::MenuSetUp, 1, 0, 0},
        {"Select with Start in test mode", 1, -1, {kKeySelect, kKeyStart}, EntryPoint::MenuSetUp, 0, 0, 0},
        {"Select with right", 0, -1, {kKeySelect, kKeyRight}, EntryPoint::MapStart, 1, 1, 0},
        {"Select with left folds round", 0, -1, {kKeySelect, kKeyLeft}, EntryPoint::MapStart, 1, 2, 0},
        {"Select with A and right", 0, -1, {kKeySelect, kKeyA, kKeyRight}, EntryPoint::MapStart, 1, 1, 1},
        {"Select alone from the play entry", 0, -1, {kKeySelect}, EntryPoint::MapRestart, 1, 0, 0},
        {"Select alone otherwise", 0, 111, {kKeySelect}, EntryPoint::MenuLoop, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, c.keys));
        play.s.prova = c.prova;
        play.s.map3 = c.map3;
        play.s.map2 = 2;
        enter_editor(play);
        EXPECT_EQ(first_key_frame(play), c.next);
        EXPECT_EQ(play.s.editor, c.editor);
        EXPECT_EQ(play.s.map, c.map);
        EXPECT_EQ(play.s.scelta, c.scelta);
    }
}

TEST(Editor, AnotherMapOrSelectAloneReadsTheMapFromTheFileAgain) {
    struct Case {
        std::vector<int> keys;
        Number map;
    };
    const Case cases[] = {{{kKeySelect}, 0}, {{kKeySelect, kKeyRight}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        PlayGame play(hold_at(4, c.keys));
        play.s.map2 = 2;
        enter_editor(play);
        const std::vector<std::string> file = play.lines("Media/Zolp-flow-mappe.txt");
        // The '#' written at (8, 8) is an unsaved change that the re-read must drop.
        play.s.mappa_Str[cell(8, 8)] = '#';
        play.s.giocx = 8;
        play.s.giocy = 8;
        const EntryPoint next = first_key_frame(play);
        // The run starts at the entry point the key frame returned and continues until the play
        // frame is reached again.
        EXPECT_EQ(play.run(next, EntryPoint::FrameHead), EntryPoint::FrameHead);
        EXPECT_EQ(play.s.map, c.map);
        EXPECT_EQ(play.s.mappa_Str, file[static_cast<std::size_t>(c.map)]) << "unsaved changes are dropped";
        EXPECT_EQ(play.s.giocx, 0);
        EXPECT_EQ(play.s.giocy, 0);
        // Leaving a map writes no file, so the dropped change is not saved.
        EXPECT_TRUE(play.written().empty());
    }
}

}  // namespace
}  // namespace zolp
