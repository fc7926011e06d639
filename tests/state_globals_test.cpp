// The global state: its list of globals, the listing of it, and the defaults.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/program_exit.h"
#include "state/defaults.h"
#include "state/dump_state.h"
#include "state/state.h"
#include "state_test_game.h"

namespace zolp {
namespace {

using test::state_texts;

struct KindCount {
    int numbers = 0, strings = 0, integers = 0, number_arrays = 0, string_arrays = 0;
    void operator()(const char*, const Number&) { ++numbers; }
    void operator()(const char*, const std::string&) { ++strings; }
    void operator()(const char*, const int&) { ++integers; }
    void operator()(const char*, const NumberArray&) { ++number_arrays; }
    void operator()(const char*, const StringArray&) { ++string_arrays; }
};

// KindCount's tallies add up to 211 + 48 + 1 + 2 + 3 = 265. That is the number of names the
// listing test below expects, because a fresh array lists as a single line.
TEST(State, HoldsEveryGlobalOfEachKind) {
    const State state;
    KindCount count;
    for_each_global(state, count);
    EXPECT_EQ(count.numbers, 211);
    EXPECT_EQ(count.strings, 48);
    EXPECT_EQ(count.integers, 1);
    EXPECT_EQ(count.number_arrays, 2);
    EXPECT_EQ(count.string_arrays, 3);
}

// Each line of the dump is split at " = " into a name and a value. A fresh state must list each
// name only once. Arrays list as "(no elements)", names ending in _Str as empty text, and every
// other global as 0.
TEST(State, AFreshStateListsAllGlobalsAtTheirStartValues) {
    const State state;
    std::ostringstream out;
    dump_state(state, out);

    std::set<std::string> names;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find(" = ");
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string name = line.substr(0, equals);
        const std::string value = line.substr(equals + 3);
        EXPECT_TRUE(names.insert(name).second) << "listed twice: " << name;
        // The five arrays are picked out by name because three of them also end in _Str and would
        // otherwise be expected as empty text.
        const bool is_array = name == "pezzi_Str" || name == "menu_Str" || name == "testi_Str" ||
                              name == "pressioni" || name == "animfine";
        if (is_array) {
            EXPECT_EQ(value, "(no elements)") << name;
        } else if (name.size() > 4 && name.ends_with("_Str")) {
            EXPECT_EQ(value, "") << name;
        } else {
            EXPECT_EQ(value, "0") << name;
        }
    }
    // 265 distinct names is the sum of the per-kind counts in HoldsEveryGlobalOfEachKind.
    EXPECT_EQ(names.size(), 265u);
}

// Before dim, each array has no elements, so even index 0 must end the program with ProgramExit
// error 9. The unary + turns each captureless lambda into a function pointer, so the initializer
// list has one element type.
TEST(State, AFreshArrayHasNoElementToReachAndEndsTheProgram) {
    State state;
    for (auto access : {+[](State& s) { s.pezzi_Str(0) = "x"; },
                        +[](State& s) { s.pressioni(0) = 1; },
                        +[](State& s) { s.menu_Str(0, 0) = "x"; },
                        +[](State& s) { s.testi_Str(0, 0) = "x"; },
                        +[](State& s) { s.animfine(0, 0) = 1; }}) {
        try {
            access(state);
            // This is reached only if the access returned instead of throwing.
            ADD_FAILURE() << "an array without elements was reached";
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.error, 9);
        }
    }
}

// With menu_Str dimensioned 16 by 2, the dump must hold 16 * 2 = 32 menu lines, each with both
// indexes. Unset elements show as empty text, there is no line past the bounds (16,0), and there
// is no line for the bare array name.
TEST(DumpState, ListsEveryArrayElementWithAllItsIndexes) {
    State state;
    state.menu_Str.dim(16, 2);
    state.menu_Str(3, 1) = "Play";
    state.pressioni.dim(16);
    state.pressioni(15) = 200;

    const auto texts = state_texts(state);
    EXPECT_EQ(texts.at("menu_Str(3,1)"), "Play");
    EXPECT_EQ(texts.at("menu_Str(15,1)"), "");
    EXPECT_EQ(texts.at("pressioni(15)"), "200");
    EXPECT_EQ(texts.count("menu_Str(16,0)"), 0u);
    EXPECT_EQ(texts.count("menu_Str"), 0u);

    int menu_lines = 0;
    // starts_with gives a bool, which adds as 0 or 1.
    for (const auto& [name, value] : texts) menu_lines += name.starts_with("menu_Str(");
    EXPECT_EQ(menu_lines, 32);
}

// The working folder is empty, so there is no player file and every value comes from defaults_step
// alone.
TEST(DefaultsStep, GivesTheStartUpDefaults) {
    test::TempFolder folder;  // no player file
    test::InFolder in(folder.path());
    test::TestGame game;
    defaults_step(game.g);

    const auto texts = state_texts(game.g.s);
    const std::pair<const char*, const char*> expected[] = {
        {"fix069", "0"},          {"troppipassi", "1280"},  {"pochipunti", "-999"},
        {"troppotempo", "899"},   {"tasvol2", "0"},         {"lettera", "0"},
        {"lingua", "1"},          {"estdoc_Str", "txt"},    {"estgfx_Str", "bmp"},
        {"estsfx_Str", "wav"},    {"filegioc_Str", "Media/Zolp-gioc.txt"},
        {"map3", "-1"},           {"suoni", "1"},           {"vetri", "1"},
        {"mostramuri", "1"},      {"turbo", "0"},           {"nome_Str", "NO_"},
        {"noname_Str", "GOR TUX SEX ANO GAY ASS DIO XXX "},
        {"fattorex", "2.5"},      {"fattorey", "1.5"},      {"null_Str", "Vimo_Software"},
        {"esce", "0"},            {"smoo", "0"},            {"stereo", "1"},
        {"vecchiatv", "0"},       {"coloresfondo", "0"},    {"ttmenu", "-1"},
        {"sceltamenu", "-1"},     {"testoreplay", "0"},     {"trasparenza", "-0.25"},
        {"ogni", "4"},            {"demo_Str", ""},         {"zoom", "1"},
        {"scelta", "0"},          {"chrdiff", "35"},        {"rotazione", "0"},
        {"rotaz_Str", ""},        {"mappa_Str", ""},        {"riga_Str", ""},
        {"movimento", "-1"},      {"giocdir", "2"},         {"scivolo", "-1"},
        {"finelivello", "0"},     {"mapset_Str", "sch1"},   {"mapmax", "99"},
        {"tasdir", "-1"},         {"tasa", "0"},            {"tastlr", "0"},
        // Left for the configuration, the screens and the finale.
        {"lfps", "0"},            {"video", "0"},           {"volumemax", "0"},
        {"animfine", "(no elements)"},
    };
    // at() throws when a name is missing from the dump, so each expected global must be listed as
    // well as hold its value.
    for (const auto& [name, value] : expected) EXPECT_EQ(texts.at(name), value) << name;
}

TEST(DefaultsStep, DimensionsTheTablesEmpty) {
    test::TempFolder folder;
    test::InFolder in(folder.path());
    test::TestGame game;
    State& s = game.g.s;
    defaults_step(game.g);

    // After defaults_step, pezzi_Str holds 128 elements and pressioni 16, while menu_Str and
    // testi_Str are 16 by 2.
    EXPECT_EQ(s.pezzi_Str.elements().size(), 128u);
    EXPECT_EQ(s.pressioni.elements().size(), 16u);
    EXPECT_EQ(s.menu_Str.size(0), 16u);
    EXPECT_EQ(s.menu_Str.size(1), 2u);
    EXPECT_EQ(s.testi_Str.size(0), 16u);
    EXPECT_EQ(s.testi_Str.size(1), 2u);

    // The first index counts once from the end; nothing else wraps.
    s.pezzi_Str(127) = "last";
    s.testi_Str(15, 1) = "text";
    // -1 reaches index 127 (128 - 1) of pezzi_Str and row 15 (16 - 1) of testi_Str, where the
    // values just written are read back.
    EXPECT_EQ(s.pezzi_Str(-1), "last");
    EXPECT_EQ(s.testi_Str(-1, 1), "text");
    // 128 is one past the last element and 2 is one past the last second index, so both end the
    // program.
    EXPECT_THROW(s.pezzi_Str(128), ProgramExit);
    EXPECT_THROW(s.testi_Str(3, 2), ProgramExit);
}

}  // namespace
}  // namespace zolp
