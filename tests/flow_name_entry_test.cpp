// The player name entry: starting, moving the letter cursor, stepping the
// letters with their wrap, confirming, and refusing the listed names.
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "flow/menu.h"
#include "flow/name_entry.h"
#include "flow_menu_test_game.h"
#include "full_disk.h"
#include "platform/program_exit.h"

namespace zolp::test {
namespace {

constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;

// The fixture game with the cursor on the name entry and no key flag set.
class NameGame : public MenuGame {
public:
    explicit NameGame(const std::string& script = "") : MenuGame(script) {
        s.opz = 6;
        s.tasdir = -1;
    }
    NameStep step(Number direction = -1) {
        s.tasdir = direction;
        return name_entry_step(g);
    }
    // The player file as the run would leave it on the disk.
    std::vector<std::string> player_file() {
        rt.shutdown();
        return folder.lines("Media/Zolp-gioc.txt");
    }
    int sounds_played() const { return count_kind(calls, DrawCall::Kind::Sound); }
};

struct LetterCase {
    const char* what;
    std::string name;
    int lettera;
    int direction;
    std::string result;
};

class LetterSteps : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterSteps, WrapOnlyAtTheEndsOfTheAlphabet) {
    const LetterCase& c = GetParam();
    NameGame n;
    n.s.nome_Str = c.name;
    n.s.lettera = c.lettera;
    EXPECT_EQ(n.step(c.direction), NameStep::Done);
    EXPECT_EQ(n.s.nome_Str, c.result);
    EXPECT_EQ(n.s.lettera, c.lettera);
}

INSTANTIATE_TEST_SUITE_P(
    Alphabet, LetterSteps,
    ::testing::Values(LetterCase{"z_up", "ZED", 1, kUp, "YED"}, LetterCase{"z_down_wraps", "ZED", 1, kDown, "AED"},
                      LetterCase{"third_letter_z_down_wraps", "ZZZ", 3, kDown, "ZZA"},
                      LetterCase{"a_up_wraps", "BAB", 2, kUp, "BZB"},
                      LetterCase{"underscore_up", "NO_", 3, kUp, "NO^"},  // "_" steps to the code below
                      LetterCase{"backslash_up_wraps", "NO\\", 3, kUp, "NOA"},  // code 91 wraps to A
                      LetterCase{"bracket_up", "NO[", 3, kUp, "NOZ"},  // from 91 itself: plain Z
                      LetterCase{"digit_down", "PL1", 3, kDown, "PL2"},
                      LetterCase{"question_mark_down_wraps", "PL?", 3, kDown, "PLZ"},  // code 64 wraps to Z
                      // Codes stop at 32 and 255: a name stays three printable bytes.
                      LetterCase{"control_code_up", "A\x01Z", 2, kUp, "A Z"},
                      LetterCase{"blank_up_stays", "A Z", 2, kUp, "A Z"},
                      LetterCase{"code_255_down_stays", "A\xFFZ", 2, kDown, "A\xFFZ"},
                      LetterCase{"short_name_down", "AB", 3, kDown, "AB "}),
    CaseName());

TEST(NameEntry, BStartsOnTheFirstLetterAndTheCursorStaysWithinThree) {
    NameGame n;
    n.s.tasb = 1;
    n.step();
    EXPECT_EQ(n.s.lettera, 1);
    n.s.tasb = 0;
    n.step(kLeft);
    EXPECT_EQ(n.s.lettera, 1);
    for (int i = 0; i < 4; ++i) n.step(kRight);
    EXPECT_EQ(n.s.lettera, 3);
    n.step(kLeft);
    EXPECT_EQ(n.s.lettera, 2);
    n.s.tasb = 1;  // B again puts the cursor back on the first letter
    n.step();
    EXPECT_EQ(n.s.lettera, 1);
}

TEST(NameEntry, DoesNothingOffItsEntry) {
    NameGame n;
    n.s.opz = 5;
    n.s.lettera = 1;
    n.s.tasa = 1;
    n.s.nome_Str = "XXX";
    EXPECT_EQ(n.step(kDown), NameStep::Done);
    EXPECT_EQ(n.s.nome_Str, "XXX");
    EXPECT_EQ(n.s.lettera, 1);
    EXPECT_EQ(n.sounds_played(), 0);
}

struct ConfirmCase {
    const char* what;
    std::string name;
    bool refused;
};

class Confirm : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirm, RefusesOnlyTheListedNames) {
    const ConfirmCase& c = GetParam();
    NameGame n;
    n.s.suoni = 1;
    n.s.nome_Str = c.name;
    n.s.lettera = 2;
    n.s.tasx = 1;
    EXPECT_EQ(n.step(), c.refused ? NameStep::Refused : NameStep::Done);
    EXPECT_EQ(n.s.nome_Str, c.name);
    EXPECT_EQ(n.s.lettera, c.refused ? 2 : 0);
    EXPECT_EQ(n.sounds_played(), c.refused ? 1 : 0);
    const auto file = n.player_file();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file[0], c.refused ? "ZED" : c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Confirm,
    ::testing::Values(ConfirmCase{"XXX", "XXX", true}, ConfirmCase{"GOR", "GOR", true},
                      ConfirmCase{"DIO", "DIO", true}, ConfirmCase{"lower_case_xxx", "xxx", false},
                      ConfirmCase{"XX", "XX", false}, ConfirmCase{"BOB", "BOB", false},
                      ConfirmCase{"across_two_entries", "X X", false}),  // no match
    CaseName());

TEST(NameEntry, EveryConfirmingButtonConfirms) {
    Number State::*const buttons[] = {&State::tassta, &State::tassel, &State::tasa, &State::tasx,
                                      &State::tasy,   &State::tasl,   &State::tasr};
    for (Number State::*button : buttons) {
        NameGame n;
        n.s.nome_Str = "BOB";
        n.s.lettera = 3;
        n.s.*button = 1;
        n.step();
        EXPECT_EQ(n.s.lettera, 0);
    }
    NameGame n;  // B alone does not confirm
    n.s.lettera = 3;
    n.s.tasb = 1;
    n.step();
    EXPECT_EQ(n.s.lettera, 1);
}

TEST(NameEntry, BWithAConfirmingButtonWritesTheNameAndStartsAgain) {
    NameGame n;
    n.s.nome_Str = "BOB";
    n.s.lettera = 3;
    n.s.tassta = 1;
    n.s.tasb = 1;
    n.step();
    EXPECT_EQ(n.s.lettera, 1);
    EXPECT_EQ(n.player_file()[0], "BOB");
}

TEST(NameEntry, ARefusedNameIsRefusedOncePerShownFrameAndEscapeStillEnds) {
    // A held from tick 0 on, Escape on tick 5: every menu frame refuses the
    // name once and is shown as usual, so the frame that shows tick 5 sees
    // Escape and ends the program.
    MenuGame m("hold 0-100 30\nhold 5 1");
    m.rt.set_escape_quits(1);
    m.s.opz = 6;
    m.s.lettera = 1;
    m.s.nome_Str = "ASS";
    m.s.suoni = 1;
    int passes = 0;
    try {
        for (; passes < 1000; ++passes) ASSERT_FALSE(menu_pass(m.g));
        FAIL() << "Escape did not end the program";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.error, 0);
    }
    EXPECT_EQ(m.backend.tick(), 5u);
    EXPECT_EQ(m.rt.frames_presented(), 5u);
    EXPECT_EQ(passes, 5) << "the sixth pass ended on showing its frame";
    EXPECT_EQ(count_kind(m.calls, DrawCall::Kind::Sound), 6) << "one refusal per pass";
    EXPECT_EQ(m.s.lettera, 1);
    EXPECT_EQ(m.s.nome_Str, "ASS");
}

TEST(NameEntry, WhileEditingTheMenuCursorStaysAndUpStepsTheLetter) {
    MenuGame m("hold 0 200\nhold 1 48\nhold 2 200");
    m.s.opz = 6;
    m.s.lettera = 2;
    m.s.nome_Str = "BOB";
    menu_pass(m.g);
    EXPECT_EQ(m.s.opz, 6);
    EXPECT_EQ(m.s.nome_Str, "BNB");
    menu_pass(m.g);  // B: back on the first letter, no menu action
    EXPECT_EQ(m.s.lettera, 1);
    menu_pass(m.g);
    EXPECT_EQ(m.s.nome_Str, "ANB");
}

// A confirmed name is saved at once. When it does not reach the disk a
// notice says so over the editor's blue veil, in the language in force, and
// waits for a key; the player file on the disk stays as it was, and the name,
// held in memory, reaches it once the disk has room.
TEST(NameEntry, ANameThatIsNotSavedIsShownAndKeptToTryAgain) {
    struct Case {
        bool full;
        Number lingua;
        const char* notice;  // nullptr: nothing is shown
    };
    const Case cases[] = {{true, 0, "NOME NON SALVATO!"}, {true, 1, "NAME NOT SAVED!"}, {false, 1, nullptr}};
    const char* const file = "Media/Zolp-gioc.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lingua);
        NameGame n("press 57");
        FullDisk disk(n.rt);
        disk.set_full(c.full);
        const std::string before = FullDisk::bytes(file);
        n.s.lingua = c.lingua;
        n.s.nome_Str = "BOB";
        n.s.lettera = 3;
        n.s.tassta = 1;
        const auto frames = n.rt.frames_presented();
        n.calls.clear();

        EXPECT_EQ(n.step(), NameStep::Done);

        EXPECT_EQ(n.s.lettera, 0);
        n.backend.set_end_with_script(true);
        if (c.notice == nullptr) {
            EXPECT_TRUE(n.calls.empty());
            EXPECT_EQ(n.rt.frames_presented(), frames);
            EXPECT_EQ(FullDisk::bytes(file).substr(0, 5), "BOB\r\n") << "on the disk at once";
            EXPECT_NO_THROW(n.rt.wait_key()) << "the press is left";
            continue;
        }
        EXPECT_EQ(n.rt.frames_presented(), frames + 1);
        ASSERT_FALSE(n.calls.empty());
        EXPECT_EQ(describe(n.calls.front()), "rect x=0 y=0 w=320 h=240 colour=14557248 blend=-0.25");
        const auto texts = drawn_texts(n.calls);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.notice);
        EXPECT_EQ(texts[0].y, 100);
        EXPECT_EQ(texts[0].zoom, 1.5);
        EXPECT_EQ(n.calls.back().kind, DrawCall::Kind::Present);
        EXPECT_THROW(n.rt.wait_key(), ProgramExit) << "the notice took the press";
        EXPECT_EQ(FullDisk::bytes(file), before);
        EXPECT_EQ(n.rt.file_get_line(file, 0), "BOB") << "held in memory";
        disk.set_full(false);
        EXPECT_EQ(n.player_file()[0], "BOB");
    }
}

}  // namespace
}  // namespace zolp::test
