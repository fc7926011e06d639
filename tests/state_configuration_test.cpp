// Configuration entries, one line at a time: cutting into fields, commands,
// settings and the naming of special pieces.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/program_exit.h"
#include "state/configuration_file.h"
#include "state/defaults.h"
#include "state_test_game.h"

namespace zolp {
namespace {

// Columns:          0 1-5   7-10 12-13 15...
// An entry reads   "=PEZZO ;<=> C7  info".

// A game after the defaults step, with no player file, ready for entries.
class ConfigurationLine : public ::testing::Test {
protected:
    ConfigurationLine() : in_(folder_.path()) { reset(); }

    // Starts again from a fresh game, for the next case of a table.
    void reset() {
        game_.emplace();
        defaults_step(game_->g);
    }
    Game& game() { return game_->g; }
    State& s() { return game_->g.s; }

    bool feed(const std::string& line) {
        s().riga_Str = line;
        return process_configuration_line(game());
    }
    void feed_all(std::initializer_list<const char*> lines) {
        for (const char* line : lines) feed(line);
    }
    std::string text_of(const std::string& name) { return test::state_texts(s()).at(name); }

private:
    test::TempFolder folder_;
    test::InFolder in_;
    std::optional<test::TestGame> game_;
};

// Each entry is cut by column: the command is columns 1 to 5, upper-cased ("menu1" gives "MENU1");
// the first field is columns 7 to 10; the second is 12 and 13; the info is from column 15 on. A
// field cut by a short line comes out short or empty: "=Setta Trasp" gives "Tras". A line of
// exactly 15 characters, such as "=SETTA ZOOM 02 ", leaves the info empty.
TEST_F(ConfigurationLine, CutsAnEntryAtFixedColumns) {
    struct Case {
        const char* line;
        const char* comando;
        const char* tipo;
        const char* tipo2;
        const char* info;
    };
    const Case cases[] = {
        {"=PEZZO ;<=> C7  booth ", "PEZZO", ";<=>", "C7", " booth "},
        {"=menu1      00 Play", "MENU1", "    ", "00", "Play"},
        {"=TasCe   28 BB", "TASCE", "  28", "BB", ""},
        {"=SETTA LFPS 3", "SETTA", "LFPS", "3", ""},
        {"=SETTA ZOOM 02 ", "SETTA", "ZOOM", "02", ""},
        {"=Setta Trasp", "SETTA", "Tras", "", ""},
        {"=SETTA AB", "SETTA", "AB", "", ""},
        {"=", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh game, so no field is left over from the row before.
        reset();
        EXPECT_TRUE(feed(c.line));
                EXPECT_EQ(s().comando_Str, c.comando) << c.line;
        EXPECT_EQ(s().tipo_Str, c.tipo) << c.line;
        EXPECT_EQ(s().tipo2_Str, c.tipo2) << c.line;
        EXPECT_EQ(s().info_Str, c.info) << c.line;
    }
}

// The entry mark is checked only in the first column. A leading blank or a "#" before it makes the
// line a non-entry, and nothing of it is cut, so the command stays empty.
TEST_F(ConfigurationLine, SkipsEveryLineThatDoesNotBeginWithTheEntryMark) {
    for (const char* line : {" =SETTA LFPS 30", "SETTA LFPS 30", "NO_DATA", "NO_FILE", "",
                             "# =SETTA LFPS 30"}) {
        EXPECT_TRUE(feed(line));
        EXPECT_EQ(s().lfps, 0) << line;
        EXPECT_EQ(s().comando_Str, "") << line;
    }
}

TEST_F(ConfigurationLine, TheEndEntryEndsTheFileInAnyCase) {
    feed("=PEZNO &&&& F-");
    // The end entry is recognised in any case and whatever follows it. It is the only entry that
    // makes the processor return false.
    EXPECT_FALSE(feed("=FINE!"));
    EXPECT_FALSE(feed("=fine! xyz"));
    EXPECT_EQ(s().tipochr, 3) << "the end entry names no piece";
}

TEST_F(ConfigurationLine, FillsTheTextTablesByNumberAndLanguage) {
    // The command's last digit picks the language: MENU0 and INFO0 fill column 0, the 1 forms fill
    // column 1. The first field is the text number, and -1 stores at 15, the last of the 16 texts
    // 0 to 15.
    feed_all({"=MENUT      11", "=MENU0      00 Gioca", "=menu1      00 Play",
              "=INFO0      13 spento", "=INFO1      14 on", "=INFO1      -1 last",
              "=INFO0      05 Nome "});
    EXPECT_EQ(s().ttmenu, 11);
    EXPECT_EQ(s().menu_Str(0, 0), "Gioca");
    EXPECT_EQ(s().menu_Str(0, 1), "Play");
    EXPECT_EQ(s().testi_Str(13, 0), "spento");
    EXPECT_EQ(s().testi_Str(14, 1), "on");
    EXPECT_EQ(s().testi_Str(15, 1), "last") << "text -1 is the last text";
    EXPECT_EQ(s().testi_Str(5, 0), "Nome ") << "a trailing blank belongs to the text";
}

TEST_F(ConfigurationLine, BuildsTheKeyMap) {
    // The TASTI value is stored twice over. Each button name maps to a slot at the set's base plus
    // its offset: TASGP sets start at 0, TASCE sets at 8. So BB goes to 8 + 1 = 9 and ST goes to 8
    // + 7 = 15.
    feed_all({"=TASTI 0583", "=TASGP  200 AA", "=TASGP  201 ST", "=TASCE   28 BB",
              "=TASCE   57 ST", "=TASCE   30 ZZ", "=TASCE   31 aa"});
    EXPECT_EQ(s().rotaz_Str, "05830583");
    EXPECT_EQ(s().pressioni(0), 200);
    EXPECT_EQ(s().pressioni(7), 201);
    EXPECT_EQ(s().pressioni(9), 28);
    EXPECT_EQ(s().pressioni(15), 57);
    EXPECT_EQ(s().s, 8) << "the slot base of the last key set";
    int mapped = 0;
    for (Number code : s().pressioni.elements()) mapped += code != 0;
    EXPECT_EQ(mapped, 4) << "unknown and lower-case button names map nothing";
}

TEST_F(ConfigurationLine, WritesPieceDescriptorsWithTheirSpriteNumbers) {
    // Each piece entry takes the sprite number from spr as three digits, then adds one: 7, 8 and 9
    // here, leaving spr at 10. ANISC adds its field to the descriptor of its first character.
    s().spr = 7;
    feed_all({"=PEZZO ;<=> C7  booth", "=pezno GHIJ G1", "=ANISC GKLM", "=PEZNO ''''"});
    EXPECT_EQ(s().pezzi_Str(';' - 35), ";<=>007C7");
    EXPECT_EQ(s().pezzi_Str('G' - 35), "GHIJ008G1GKLM");
    EXPECT_EQ(s().pezzi_Str('\'' - 35), "''''009") << "a short entry gives a short descriptor";
    EXPECT_EQ(s().sp_Str, "009");
    EXPECT_EQ(s().spr, 10) << "each piece cuts its own sprite";
}

TEST_F(ConfigurationLine, SetsTheMapSet) {
    feed("=MAPPE sch2 20");
    EXPECT_EQ(s().mapset_Str, "sch2");
    EXPECT_EQ(s().mapmax, 20);
}

// These text numbers and piece characters fall outside their tables, so ProgramExit is thrown with
// error 9. ADD_FAILURE runs only if feed returns normally.
TEST_F(ConfigurationLine, EndsTheProgramOnATextOrPieceNumberOutsideItsTable) {
    for (const char* line : {"=MENU0      16 x", "=INFO1      16 x", "=PEZZO \xC8\xC8\xC8\xC8 F-",
                             "=ANISC \xA3\xA3\xA3\xA3"}) {
        reset();
        try {
            feed(line);
            ADD_FAILURE() << "no end on " << line;
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.error, 9) << line;
        }
    }
}

// A piece's index is its character minus 35. '!' gives -2, which is stored 128 places on, at 126.
// With no sprite taken yet, its number reads 000.
TEST_F(ConfigurationLine, ACharacterBelowTheFirstPieceCountsFromTheEndOfTheTable) {
    feed("=PEZNO !!!! F-");
    EXPECT_EQ(s().pezzi_Str(126), "!!!!000F-");
}

TEST_F(ConfigurationLine, AppliesEachSetting) {
    struct Case {
        const char* line;
        const char* name;
        const char* value;
    };
    // TVTV is stored as given, VIDE times ten, and TRAS as its negative hundredth (30 gives -0.3,
    // with the raw value kept in t). SFON packs its three colours as first + second × 256 + third
    // × 65536: 16, 16 and 48 give 3149840. A colour of 256 adds nothing: 256, 1 and 2 give 131328.
    // ESCE and VETR are switched on only by the exact field "01" or "SI".
    const Case cases[] = {
        {"=SETTA TVTV 12", "vecchiatv", "12"},
        {"=SETTA SMTH 01", "smoo", "1"},
        {"=SETTA SCRN 01", "fullscrn", "1"},
        {"=SETTA MURI 00", "mostramuri", "0"},
        {"=SETTA LFPS 30", "lfps", "30"},
        {"=SETTA MAPP 01", "mappafissa", "1"},
        {"=SETTA ZOOM 03", "zoom", "3"},
        {"=SETTA TURB 01", "turbo", "1"},
        {"=SETTA RIVE -1", "rivede", "-1"},
        {"=SETTA AUDI 00", "suoni", "0"},
        {"=SETTA STER 00", "stereo", "0"},
        {"=SETTA V069 04", "fix069", "4"},
        {"=SETTA VIDE 18", "video", "180"},
        {"=SETTA TRAS 30", "trasparenza", "-0.3"},
        {"=SETTA TRAS 30", "t", "30"},
        {"=SETTA TRAS 00", "trasparenza", "0"},
        {"=SETTA SCIV 50", "traspscivolo", "-0.5"},
        {"=SETTA SFON 00 016 016 048", "coloresfondo", "3149840"},
        {"=SETTA SFON 00 256 001 002", "coloresfondo", "131328"},
        {"=SETTA SFON 00 255", "coloresfondo", "255"},
        {"=SETTA DEMO 00 0123A21 ", "demo_Str", "0123A21 "},
        {"=SETTA NULL 00", "gorvo_Str", "00"},
        {"=SETTA ESCE 01", "esce", "1"},
        {"=SETTA ESCE 1", "esce", "0"},
        {"=SETTA ESCE 1 ", "esce", "0"},
        {"=SETTA VETR SI", "vetri", "1"},
        {"=SETTA VETR NO", "vetri", "0"},
        {"=SETTA VETR si", "vetri", "0"},
        {"=SETTA VETR", "vetri", "0"},
        // Keys are compared whole and case-sensitively.
        {"=SETTA tvtv 12", "vecchiatv", "0"},
        {"=SETTA LFP  30", "lfps", "0"},
        {"=SETTA LFPSX30", "lfps", "30"},
    };
    for (const Case& c : cases) {
        reset();
        feed(c.line);
        // text_of reads the setting by name and throws if the name is unknown, so a mistyped name
        // in the table fails the case.
        EXPECT_EQ(text_of(c.name), c.value) << c.line;
    }
}

TEST_F(ConfigurationLine, SwitchesTestModeAndEditorOnlyByTheReferenceValueOfThatMoment) {
    struct Case {
        std::initializer_list<const char*> lines;
        Number prova, editor;
    };
    // TEST and EDIT compare their value with the NULL value set at that moment. Before any NULL
    // entry, only a valueless entry switches them on. A later NULL does not reach back to an
    // earlier entry (row 4), and a later entry that does not match switches the setting off again
    // (row 5).
    const Case cases[] = {
        {{"=SETTA TEST", "=SETTA EDIT"}, 1, 1},
        {{"=SETTA TEST 01", "=SETTA EDIT 00"}, 0, 0},
        {{"=SETTA NULL 00", "=SETTA TEST 00", "=SETTA EDIT 01"}, 1, 0},
        {{"=SETTA TEST 00", "=SETTA NULL 00"}, 0, 0},
        {{"=SETTA NULL 00", "=SETTA EDIT 00", "=SETTA EDIT 01"}, 0, 0},
    };
    for (const Case& c : cases) {
        reset();
        feed_all(c.lines);
        EXPECT_EQ(s().prova, c.prova) << *c.lines.begin();
        EXPECT_EQ(s().editor, c.editor) << *c.lines.begin();
    }
}

TEST_F(ConfigurationLine, ASpecialPieceIsThePieceOfTheEntryBeforeIt) {
    struct Case {
        std::initializer_list<const char*> lines;
        Number State::*global;
        Number piece;
    };
    // The piece is the first character of the first field of the last entry before it, whatever
    // that entry was. "=NOTE! xyz" gives 'x', and a SPRIT entry counts too, so CABI gives 'C'.
    // Lines without the entry mark are passed over, and SPRIT names are matched case-sensitively,
    // so "vuot" sets nothing.
    const Case cases[] = {
        {{"=PEZZO ;<=> C7", "=SPRIT CABI"}, &State::chcabin, ';' - 35},
        {{"=SPRIT GIOC"}, &State::chgioca, 0},
        {{"=PEZZO $$$$ F-", "=SPRIT CABI", "=SPRIT SOTT"}, &State::chsotto, 'C' - 35},
        {{"=PEZZO &&&& N-", "comment", "=SPRIT GHIA"}, &State::chghibuco, '&' - 35},
        {{"=PEZZO &&&& N-", "=NOTE! xyz", "=SPRIT GHIA"}, &State::chghibuco, 'x' - 35},
        {{"=PEZZO $$$$ O-", "=SPRIT UOVO", "=PEZZO %%%% PP", "=SPRIT PULC"}, &State::chuovo2,
         '%' - 35},
        {{"=PEZZO (((( F-", "=SPRIT VUOT"}, &State::chvuoto, '(' - 35},
        {{"=PEZZO (((( F-", "=SPRIT vuot"}, &State::chvuoto, 0},
        // The finale's anchors take whichever comes later: a sprite number
        // from the cell code or a piece number from the class name.
        {{"=PEZZO (((( F-", "=SPRIT UFOS", "=ALTEZ      UF"}, &State::chufo, 2},
        {{"=ALTEZ      WW", "=SPRIT WIFE"}, &State::chwife, ' ' - 35},
        {{"=PEZZO )))) F-", "=SPRIT RAGG"}, &State::chraggio, ')' - 35},
    };
    for (const Case& c : cases) {
        reset();
        // spr is set to the same value before every case, so each row starts from the same sprite
        // counter.
        s().spr = 1;
        feed_all(c.lines);
        EXPECT_EQ(s().*c.global, c.piece) << *c.lines.begin();
    }
}

}  // namespace
}  // namespace zolp
