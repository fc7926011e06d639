// Key reading: direction keys under the view rotation, both key sets, the
// shoulder turn, and the volume keys with their bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "flow/keys.h"
#include "flow_menu_test_game.h"

namespace zolp::test {
namespace {

// A game with the fixture's key map and the given keys held on tick 0.
class KeyGame {
public:
    explicit KeyGame(const std::vector<int>& held) : backend(script(held)), rt(backend, 1), g(rt), s(g.s) {
        backend.set_end_with_script(false);
        s.rotaz_Str = "05830583";  // up 200, right 205, down 208, left 203
        s.pressioni.dim(16);
        const int first_set[] = {kKeyA, kKeyB, kKeyX, kKeyY, kKeyR, kKeyL, kKeySelect, kKeyStart};
        for (int slot = 0; slot < 8; ++slot) s.pressioni(slot) = first_set[slot];
        s.pressioni(8 + 1) = 28;  // Enter is B too
        s.tasdir = -1;
        s.volumemax = 1;
        s.volumebase = 1;
    }

    HeadlessBackend backend;
    Runtime rt;
    Game g;
    State& s;

private:
    static KeyScript script(const std::vector<int>& held) {
        std::string text = "hold 0";
        for (int code : held) text += " " + std::to_string(code);
        return script_of(held.empty() ? "" : text);
    }
};

struct DirectionCase {
    const char* what;
    int rotazione;
    std::vector<int> held;
    int tasdir;
};

class DirectionKeys : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionKeys, TurnWithTheView) {
    const DirectionCase& c = GetParam();
    KeyGame k(c.held);
    k.s.rotazione = c.rotazione;
    Tasti(k.g);
    EXPECT_EQ(k.s.tasdir, c.tasdir);
}

INSTANTIATE_TEST_SUITE_P(
    Rotations, DirectionKeys,
    ::testing::Values(DirectionCase{"up", 0, {kKeyUp}, 0}, DirectionCase{"right", 0, {kKeyRight}, 1},
                      DirectionCase{"down", 0, {kKeyDown}, 2}, DirectionCase{"left", 0, {kKeyLeft}, 3},
                      // Turned a quarter, the key of screen direction d + 1 asks for board direction d.
                      DirectionCase{"quarter_right", 1, {kKeyRight}, 0},
                      DirectionCase{"quarter_up", 1, {kKeyUp}, 3}, DirectionCase{"half_up", 2, {kKeyUp}, 2},
                      DirectionCase{"three_quarters_up", 3, {kKeyUp}, 1},
                      DirectionCase{"three_quarters_left", 3, {kKeyLeft}, 0},
                      // Several keys: the highest board direction wins.
                      DirectionCase{"up_left", 0, {kKeyUp, kKeyLeft}, 3},
                      DirectionCase{"quarter_up_left", 1, {kKeyUp, kKeyLeft}, 3},
                      DirectionCase{"half_up_left", 2, {kKeyUp, kKeyLeft}, 2},
                      // No direction key: tasdir stays as the caller left it.
                      DirectionCase{"no_key", 0, {}, -1}, DirectionCase{"a_alone", 0, {kKeyA}, -1}),
    CaseName());

struct ButtonCase {
    const char* what;
    int code;
    Number State::*flag;
};

class Buttons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(Buttons, SetTheirFlagOnly) {
    const ButtonCase& c = GetParam();
    KeyGame k({c.code});
    Tasti(k.g);
    Number State::*const flags[] = {&State::tasa, &State::tasb,  &State::tasx,   &State::tasy,
                                    &State::tasr, &State::tasl, &State::tassel, &State::tassta};
    for (Number State::*flag : flags) EXPECT_EQ(k.s.*flag, flag == c.flag ? 1 : 0);
    EXPECT_EQ(k.s.tasdir, -1);
}

INSTANTIATE_TEST_SUITE_P(
    BothSets, Buttons,
    ::testing::Values(ButtonCase{"a", kKeyA, &State::tasa}, ButtonCase{"b", kKeyB, &State::tasb},
                      ButtonCase{"x", kKeyX, &State::tasx}, ButtonCase{"y", kKeyY, &State::tasy},
                      ButtonCase{"r", kKeyR, &State::tasr},  // the slot named "LL"
                      ButtonCase{"l", kKeyL, &State::tasl},  // the slot named "RR"
                      ButtonCase{"select", kKeySelect, &State::tassel},
                      ButtonCase{"start", kKeyStart, &State::tassta},
                      ButtonCase{"enter_of_the_second_set", 28, &State::tasb}),
    CaseName());

struct ShoulderCase {
    const char* what;
    std::vector<int> held;
    int tastlr;
};

class Shoulders : public ::testing::TestWithParam<ShoulderCase> {};

TEST_P(Shoulders, TurnTheViewOneWayOrNotAtAll) {
    KeyGame k(GetParam().held);
    k.s.tastlr = 5;  // whatever an earlier reading left
    Tasti(k.g);
    EXPECT_EQ(k.s.tastlr, GetParam().tastlr);
}

INSTANTIATE_TEST_SUITE_P(Turns, Shoulders,
                         ::testing::Values(ShoulderCase{"r", {kKeyR}, 1}, ShoulderCase{"l", {kKeyL}, -1},
                                           ShoulderCase{"both", {kKeyL, kKeyR}, 0}, ShoulderCase{"none", {}, 0}),
                         CaseName());

TEST(Keys, TastiOnlySetsFlagsAndTheClearingLeavesTheDirection) {
    KeyGame k({kKeyDown});
    k.s.tasa = 1;
    Tasti(k.g);
    EXPECT_EQ(k.s.tasa, 1);  // a flag of an earlier reading stays until cleared
    EXPECT_EQ(k.s.tasdir, 2);
    k.s.tasvol = 2;
    TastiAZZERA(k.g);
    EXPECT_EQ(k.s.tasa, 0);
    EXPECT_EQ(k.s.tasvol, 0);
    EXPECT_EQ(k.s.tasdir, 2);
}

struct VolumeCase {
    const char* what;
    std::vector<int> held;
    double volumemax;
    double start;
    int tasvol;
    double volume;
    int bar;  // tasvol2 afterwards
};

class VolumeKeys : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeKeys, StepByAFiftiethWithinTheBounds) {
    const VolumeCase& c = GetParam();
    KeyGame k(c.held);
    k.s.suoni = 1;
    k.s.volumemax = static_cast<Number>(c.volumemax);
    k.s.volumebase = static_cast<Number>(c.start);
    Tasti(k.g);
    EXPECT_EQ(k.s.tasvol, c.tasvol);
    EXPECT_NEAR(k.s.volumebase, c.volume, 1e-6);
    EXPECT_EQ(k.s.tasvol2, c.bar);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VolumeKeys,
    ::testing::Values(VolumeCase{"page_down", {209}, 1, 1, -1, 0.98, 25},
                      VolumeCase{"page_up", {201}, 1, 0.5, 1, 0.52, 25},
                      VolumeCase{"digit_1", {2}, 1, 0.5, -1, 0.48, 25},
                      VolumeCase{"digit_2_of_a_larger_most", {3}, 1.5, 0, 1, 0.03, 25},
                      // Page Down and the digit 1 together: two steps at once.
                      VolumeCase{"page_down_and_digit_1", {209, 2}, 1, 1, -2, 0.96, 25},
                      // Page Down and Page Up cancel: nothing changes, no bar.
                      VolumeCase{"page_down_and_page_up", {209, 201}, 1, 0.5, 0, 0.5, 0},
                      // At either bound the volume stays, but the bar shows.
                      VolumeCase{"up_at_the_top", {201, 3}, 1, 1, 2, 1, 25},
                      VolumeCase{"down_to_the_bottom", {209}, 1, 0.01, -1, 0, 25},
                      VolumeCase{"no_key", {}, 1, 0.5, 0, 0.5, 0}),
    CaseName());

TEST(Keys, VolumeKeysDoNothingWhileTheSoundsAreOff) {
    KeyGame k({209});
    k.s.suoni = 0;
    k.s.volumebase = static_cast<Number>(0.5);
    Tasti(k.g);
    EXPECT_EQ(k.s.tasvol, 0);
    EXPECT_EQ(k.s.tasvol2, 0);
    EXPECT_EQ(k.s.volumebase, static_cast<Number>(0.5));
}

}  // namespace
}  // namespace zolp::test
