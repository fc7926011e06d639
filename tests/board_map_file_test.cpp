// Loading and saving maps through the map file, and stepping through the maps.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "board/map_choice.h"
#include "board/map_file.h"
#include "board_test_game.h"
#include "state_test_game.h"

namespace zolp {
namespace {

using test::board;

const char* const kMapFile = "Media/Zolp-sch1-mappe.txt";

std::string file_bytes(const test::fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game in a folder holding a map file of the given lines.
class MapFile : public ::testing::Test {
protected:
    explicit MapFile(std::vector<std::string> lines = {}, int presses = 0)
        : folder_({{kMapFile, std::move(lines)}}), in_(folder_.path()), game(presses) {}

    void load(Number map, Number editor = 0) {
        s.map = map;
        s.editor = editor;
        MappaCARICA(game.g);
    }

    test::TempFolder folder_;
    test::InFolder in_;
    test::BoardGame game;
    State& s = game.s;
};

// Map 0: the start at cell 37 (column 5, row 2), two eggs and a chick; map 1:
// two start pieces; map 2: a line of 300 characters.
std::string map_with_start() {
    std::string map = board({"o..............o", "", ".....$.......p.."});
    map[255] = '#';
    return map;
}
std::string map_with_two_starts() {
    std::string map = board({});
    map[3] = '$';
    map[200] = '$';
    return map;
}
std::string long_line() { return board({"abc"}) + std::string(44, 'o'); }

class MapLoading : public MapFile {
protected:
    MapLoading() : MapFile({map_with_start(), map_with_two_starts(), long_line()}) {}
};

TEST_F(MapLoading, StartCellBecomesFloorOutsideTheEditorOnly) {
    struct Case {
        Number editor;
        char start_cell;
    };
    for (const Case c : {Case{0, '.'}, Case{1, '$'}}) {
        s.finelivello = 40;
        load(0, c.editor);
        std::string expected = map_with_start();
        expected[37] = c.start_cell;
        EXPECT_EQ(s.mappa_Str, expected) << "editor " << c.editor;
        EXPECT_EQ(s.giocx, 5);
        EXPECT_EQ(s.giocy, 2);
        EXPECT_EQ(s.uova, 2);
        EXPECT_EQ(s.uova2, 1);
        EXPECT_EQ(s.finelivello, 0);
        EXPECT_EQ(s.tipo_Str, "#") << "the last cell's character";
    }
}

TEST_F(MapLoading, TheLaterOfTwoStartPiecesIsTheStartAndBothBecomeFloor) {
    load(1);
    EXPECT_EQ(s.giocx, 8);
    EXPECT_EQ(s.giocy, 12);
    EXPECT_EQ(s.mappa_Str, board({}));
}

TEST_F(MapLoading, OnlyTheFirst256CharactersOfALineAreTheMap) {
    load(2);
    EXPECT_EQ(s.mappa_Str, board({"abc"}));
    EXPECT_EQ(s.uova, 0) << "the eggs beyond the map are not counted";
}

TEST_F(MapLoading, EggsAndChicksAreCountedByTheirStoredCharacter) {
    s.rotazione = 1;
    s.pezzi_Str(test::piece_of('o')) = "oppp001O-";  // under this view the egg shows as a chick
    load(0, 1);
    EXPECT_EQ(s.uova, 2);
    EXPECT_EQ(s.uova2, 1);
}

// The empty piece of these tests: a blocking piece, as the shipped void is.
constexpr char kEmptyPiece = '\'';

TEST_F(MapLoading, AMissingLineLoadsAsItsTextFilledUpAndKeepsTheFigureWhereItWas) {
    s.chvuoto = test::piece_of(kEmptyPiece);
    s.giocx = 7;
    s.giocy = 9;
    for (const Number map : {3, 256, -1}) {
        load(map);
        EXPECT_EQ(s.mappa_Str, "NO_DATA" + std::string(249, kEmptyPiece)) << map;
        EXPECT_EQ(s.giocx, 7);
        EXPECT_EQ(s.giocy, 9);
        EXPECT_EQ(s.uova, 0);
    }
}

TEST_F(MapFile, AMissingFileReadsNoFileOnceThenNoData) {
    s.chvuoto = test::piece_of(kEmptyPiece);
    s.mapset_Str = "none";
    load(0);
    EXPECT_EQ(s.mappa_Str, "NO_FILE" + std::string(249, kEmptyPiece));
    load(0);
    EXPECT_EQ(s.mappa_Str, "NO_DATA" + std::string(249, kEmptyPiece));
}

class ShortLine : public MapFile {
protected:
    ShortLine() : MapFile({"o$o"}) {}
};

TEST_F(ShortLine, IsFilledUpWithTheEmptyPieceAfterItsOwnCells) {
    s.chvuoto = test::piece_of(kEmptyPiece);
    load(0);
    EXPECT_EQ(s.mappa_Str, "o.o" + std::string(253, kEmptyPiece));
    EXPECT_EQ(s.giocx, 1);
    EXPECT_EQ(s.uova, 2);
    EXPECT_EQ(s.tipo_Str, "") << "the last cell of the line as read";
}

class MapSaving : public MapFile {
protected:
    MapSaving() : MapFile({board({"#"}), board({"##"}), board({"###"})}, 1) {}
};

TEST_F(MapSaving, WritesOnlyItsLineThenConfirmsAndWaitsForAKey) {
    std::string map = board({"o.$"});
    map[255] = static_cast<char>(162);  // the last piece, a raw byte
    s.mappa_Str = map;
    s.map = 1;
    s.zoom = 2;
    MappaSALVA(game.g);
    game.rt.line_store().flush();
    EXPECT_EQ(file_bytes(folder_.path() / kMapFile), board({"#"}) + "\r\n" + map + "\r\n" + board({"###"}) + "\r\n");

    ASSERT_FALSE(game.calls.empty());
    EXPECT_EQ(describe(game.calls.front()), "rect x=0 y=0 w=640 h=480 colour=14557248 blend=-0.25");
    int glyphs = 0;
    for (const DrawCall& c : game.calls) glyphs += c.kind == DrawCall::Kind::Scaled && c.y == 100 && c.sx == 1.5;
    EXPECT_EQ(glyphs, 14) << "MAPPA SALVATA!";
    EXPECT_EQ(game.calls.back().kind, DrawCall::Kind::Present);
    EXPECT_THROW(game.rt.wait_key(), ProgramExit) << "the one press was taken by the save";
}

// The text drawn with the font, whose glyph of code k the tests' game has as
// sprite k - 32.
std::string drawn_text(const std::vector<DrawCall>& calls) {
    std::string text;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Kind::Scaled) text += static_cast<char>(c.sprite + 32);
    return text;
}

TEST_F(MapSaving, IsOnDiskOnceConfirmed) {
    s.mappa_Str = board({"o"});
    s.map = 0;
    MappaSALVA(game.g);
    EXPECT_EQ(file_bytes(folder_.path() / kMapFile),
              board({"o"}) + "\r\n" + board({"##"}) + "\r\n" + board({"###"}) + "\r\n");
    EXPECT_EQ(drawn_text(game.calls), "MAPPA SALVATA!");
}

// Where the line cannot be stored, or the file cannot be written, the same
// notice says so, and the key wait is the same.
TEST_F(MapSaving, WhatCannotBeSavedIsNotConfirmed) {
    struct Case {
        const char* name;
        const char* mapset;
        Number map;
    };
    const Case cases[] = {
        {"a map number the file cannot hold", "sch1", 256},
        {"a map file that cannot be written", "folder", 0},
    };
    test::fs::create_directories(folder_.path() / "Media/Zolp-folder-mappe.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BoardGame saving(1);
        saving.s.mapset_Str = c.mapset;
        saving.s.mappa_Str = board({"o"});
        saving.s.map = c.map;
        MappaSALVA(saving.g);
        EXPECT_EQ(drawn_text(saving.calls), "MAPPA NON SALVATA!");
        ASSERT_FALSE(saving.calls.empty());
        EXPECT_EQ(describe(saving.calls.front()), "rect x=0 y=0 w=320 h=240 colour=14557248 blend=-0.25");
        EXPECT_EQ(saving.calls.back().kind, DrawCall::Kind::Present);
        EXPECT_THROW(saving.rt.wait_key(), ProgramExit) << "the one press was taken by the notice";
    }
    EXPECT_EQ(file_bytes(folder_.path() / kMapFile),
              board({"#"}) + "\r\n" + board({"##"}) + "\r\n" + board({"###"}) + "\r\n");
    EXPECT_TRUE(test::fs::is_directory(folder_.path() / "Media/Zolp-folder-mappe.txt"));
}

TEST(MapChoice, StepsByTheScreenDirectionAndWrapsWithinTheHighestMap) {
    struct Case {
        Number map, direction, rotation, map2, prova, mapmax;
        Number expected;
    };
    const Case cases[] = {
        {5, 0, 0, 7, 0, 99, 7},    // up: 15 goes round to 7
        {7, 1, 0, 7, 0, 99, 0},    // right past the highest map
        {0, 3, 0, 7, 0, 99, 7},    // left below map 0
        {3, 2, 0, 7, 0, 99, 1},    // down: -7 goes round to 1
        {4, 3, 1, 50, 0, 99, 14},  // board left is up on screen under rotation 1
        {4, 0, 0, 7, 1, 20, 14},   // test mode: up to the last map, whatever map2 holds
        {2, 0, 0, 3, 0, 99, 0},    // 12 goes round a range of four maps three times
        {1, 2, 0, 3, 0, 99, 3},    // -9 goes round to 3
        {0, 0, 0, 0, 0, 99, 0},    // a single map
    };
    for (const Case& c : cases) {
        test::BoardGame game;
        State& s = game.s;
        s.map = c.map;
        s.tasdir = c.direction;
        s.rotazione = c.rotation;
        s.map2 = c.map2;
        s.prova = c.prova;
        s.mapmax = c.mapmax;
        MappaSceglie(game.g);
        EXPECT_EQ(s.map, c.expected) << "from " << c.map << " direction " << c.direction;
        EXPECT_EQ(s.mapgioc, c.prova == 1 ? c.mapmax : c.map2);
    }
}

}  // namespace
}  // namespace zolp
