// Reading and changing cells of the map string, piece sprites and direction
// steps.
#include <gtest/gtest.h>

#include "board/map_lookup.h"
#include "board_test_game.h"
#include "platform/program_exit.h"

namespace zolp {
namespace {

using test::board;
using test::piece_of;

// Each lookup sets xr and yr and calls MappaLeggeTILE. It leaves the stored piece in pez, the
// shown piece in va, and the class and parameter letters in tipo_Str and tipo2_Str.
class MapLookup : public ::testing::Test {
protected:
    test::BoardGame game;
    State& s = game.s;

    void look(Number x, Number y) {
        s.xr = x;
        s.yr = y;
        MappaLeggeTILE(game.g);
    }
};

TEST_F(MapLookup, ReadsTheCellAtRowTimesSixteenPlusColumn) {
    struct Case {
        int x, y;
        char piece;
        const char* class_letter;
        const char* parameter;
    };
    // (3, 2) reads position 2 * 16 + 3 = 35 and (15, 15) reads position 255, which is where the
    // pieces below are placed. With no rotation, va equals pez.
    const Case cases[] = {{0, 0, 'o', "O", "-"}, {15, 15, 'a', "F", "A"}, {3, 2, 'v', "V", "U"}};
    std::string map = board({});
    map[0] = 'o';
    map[255] = 'a';
    map[35] = 'v';
    s.mappa_Str = map;
    for (const Case& c : cases) {
        look(c.x, c.y);
        EXPECT_EQ(s.pez, piece_of(c.piece)) << c.x << "," << c.y;
        EXPECT_EQ(s.va, piece_of(c.piece));
        EXPECT_EQ(s.tipo_Str, c.class_letter);
        EXPECT_EQ(s.tipo2_Str, c.parameter);
    }
}

TEST_F(MapLookup, ClassAndParameterComeFromThePieceShownUnderTheViewRotation) {
    // Stored piece 2 shows pieces 1, 0, 4 and 3 under the four rotations.
    s.pezzi_Str(0) = "#$%&000AA";
    s.pezzi_Str(1) = "$#&%000BB";
    s.pezzi_Str(2) = "$#'&000CC";
    s.pezzi_Str(3) = "&'$#000DD";
    s.pezzi_Str(4) = "'&#$000EE";
    s.mappa_Str = board({"%"});
    // Rotation 2 takes character 2 of descriptor 2, which is ' (code 39). That is piece 39 - 35 =
    // 4, so the class and parameter come from descriptor 4.
    s.rotazione = 2;
    look(0, 0);
    EXPECT_EQ(s.pez, 2);
    EXPECT_EQ(s.va, 4);
    EXPECT_EQ(s.tipo_Str, "E");
    EXPECT_EQ(s.tipo2_Str, "E");

    // The second lookup keeps its own outputs and leaves the first one's.
    s.xrR = 1;
    s.yrR = 0;
    MappaLeggeTILE2(game.g);
    // Cell (1, 0) of the row "%" holds '.'.
    EXPECT_EQ(s.pezR, piece_of('.'));
    EXPECT_EQ(s.vaR, piece_of('.'));
    EXPECT_EQ(s.tipoR_Str, "F");
    EXPECT_EQ(s.tipoR2_Str, "-");
    EXPECT_EQ(s.pez, 2);
    EXPECT_EQ(s.tipo_Str, "E");
}

TEST_F(MapLookup, CellsOutsideTheStringAndUndefinedPiecesReadThroughDescriptor93) {
    s.pezzi_Str(93) = "\x80\x80\x80\x80" "000Z9";  // descriptor 93 is piece -35 counted from the end
    s.pezzi_Str(piece_of('|')) = "";                // an undefined piece
    s.mappa_Str = "NO_DATA|";

    // Position 16 lies beyond the 8-character string and reads as piece -35. As an index it counts
    // back from 128 to descriptor 93, whose first byte 0x80 gives va 128 - 35 = 93.
    look(0, 1);  // position 16, beyond the string
    EXPECT_EQ(s.pez, -35);
    EXPECT_EQ(s.va, 93);
    EXPECT_EQ(s.tipo_Str, "Z");
    EXPECT_EQ(s.tipo2_Str, "9");

    // '|' (code 124) is piece 89. Its empty descriptor yields va -35, which counts back to
    // descriptor 93, so the letters come from there.
    look(7, 0);  // its rotation character is missing
    EXPECT_EQ(s.pez, piece_of('|'));
    EXPECT_EQ(s.va, -35);
    EXPECT_EQ(s.tipo_Str, "Z");

    s.pezzi_Str(93) = "";
    look(15, 15);
    EXPECT_EQ(s.tipo_Str, "");
    EXPECT_EQ(s.tipo2_Str, "");
}

TEST_F(MapLookup, AMapByteAboveTheLastPieceEndsTheProgramWithError9) {
    s.mappa_Str = board({});
    // Byte 163 stands for piece 128, one past the last descriptor, 127.
    s.mappa_Str[17] = static_cast<char>(35 + 128);
    try {
        look(1, 1);
        FAIL() << "the lookup went on";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.error, 9);
    }
    s.mappa_Str[17] = static_cast<char>(35 + 127);  // the last piece is a piece
    s.pezzi_Str(127) = "\xA2\xA2\xA2\xA2" "000F-";
    look(1, 1);
    EXPECT_EQ(s.va, 127);
}

TEST_F(MapLookup, ChangeReplacesOneCellAndKeepsTheLength) {
    struct Case {
        Number x, y;
        std::string newtipo;
        int changed_at;  // -1: nothing changes
        char written;
    };
    // The position is y * 16 + x, so (5, 2) is 37. An empty newtipo changes nothing, "ab" writes
    // only 'a', and (16, 15) gives position 256, past the end.
    const Case cases[] = {
        {0, 0, "o", 0, 'o'},       {15, 15, "a", 255, 'a'},    {5, 2, "#", 37, '#'},
        {5, 2, "", -1, 0},         {5, 2, "ab", 37, 'a'},      {16, 15, "o", -1, 0},
    };
    for (const Case& c : cases) {
        const std::string before = board({"0123456789:;<=>?", "@ABCDEFGHIJKLMNO"});
        s.mappa_Str = before;
        s.giocx = c.x;
        s.giocy = c.y;
        s.newtipo_Str = c.newtipo;
        MappaModificaXY(game.g);
        std::string expected = before;
        if (c.changed_at >= 0) expected[static_cast<std::size_t>(c.changed_at)] = c.written;
        EXPECT_EQ(s.mappa_Str, expected) << c.x << "," << c.y << " \"" << c.newtipo << "\"";
        EXPECT_EQ(s.p, c.y * 16 + c.x);
    }
}

TEST_F(MapLookup, ChangeBeyondTheEndOfAShortMapLeavesItAsItIs) {
    s.mappa_Str = "NO_DATA";
    s.giocx = 3;
    s.giocy = 4;
    s.newtipo_Str = "8";
    MappaModificaXY(game.g);
    EXPECT_EQ(s.mappa_Str, "NO_DATA");
    // (3, 0) is position 3, inside the 7 characters, so the 'D' there becomes '8'.
    s.giocy = 0;
    MappaModificaXY(game.g);
    EXPECT_EQ(s.mappa_Str, "NO_8ATA");
}

TEST_F(MapLookup, SpriteNumberIsTheThreeDigitField) {
    s.pezzi_Str(5) = "((((007F-";
    s.pezzi_Str(6) = "";
    s.pezzi_Str(7) = "))))x12F-";
    // Characters 4 to 6 hold the sprite number. "x12" gives 0, as the empty descriptor does.
    EXPECT_EQ(PezzoSPRITE(game.g, 5), 7);
    EXPECT_EQ(s.numero_Str, "007");
    EXPECT_EQ(PezzoSPRITE(game.g, 6), 0);
    EXPECT_EQ(PezzoSPRITE(game.g, 7), 0);
    // -123 counts back from 128 to descriptor 5.
    EXPECT_EQ(PezzoSPRITE(game.g, -123), 7) << "a negative index counts from the end";
}

TEST_F(MapLookup, DirectionStepsOfTheFourDirections) {
    struct Case {
        Number direction, x_step, y_step;
    };
    // Directions -1 and 4 give no step. A second argument of 0 asks for the x step and 2 for the y
    // step, and numero keeps the last result.
    const Case cases[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {-1, 0, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DirezioneXY(game.g, c.direction, 0), c.x_step) << c.direction;
        EXPECT_EQ(DirezioneXY(game.g, c.direction, 2), c.y_step) << c.direction;
        EXPECT_EQ(s.numero, c.y_step);
    }
}

}  // namespace
}  // namespace zolp
