// The menu: its set-ups, the cursor and the map choice, the actions of the
// entries, the records view, the options stored at the last entry and the
// zoom transition into play.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "flow/menu.h"
#include "flow/menu_zoom.h"
#include "flow/startup_title.h"
#include "flow_menu_test_game.h"
#include "full_disk.h"
#include "platform/program_exit.h"

namespace zolp::test {
namespace {

// The highest cursor value; B there stores the options and ends the program.
constexpr int kLastEntry = 11;

// The fixture game in the menu loop on entry `opz` with map `map` chosen,
// the progress read from the player file (map2 3).
class InMenu : public MenuGame {
public:
    // The two set-ups run first because the first one resets opz to 1 and map to 0; the wanted
    // values are put in afterwards.
    explicit InMenu(const std::string& script, Number opz = 1, Number map = 0) : MenuGame(script) {
        menu_first_set_up(g);
        menu_set_up(g);
        s.opz = opz;
        s.map = map;
    }
    // Runs one menu frame; an empty result means the menu keeps going.
    std::optional<EntryPoint> pass() { return menu_pass(g); }
};

// map5 takes map2 (7 here), not the map chosen before (4).
TEST(Menu, FirstSetUpOpensOnEntryOneWithMapZero) {
    MenuGame m;
    m.s.map2 = 7;  // as a finale leaves it
    m.s.opz = 5;
    m.s.map = 4;
    EXPECT_EQ(menu_first_set_up(m.g), EntryPoint::MenuSetUp);
    EXPECT_EQ(m.s.opz, 1);
    EXPECT_EQ(m.s.map, 0);
    EXPECT_EQ(m.s.map5, 7);
    EXPECT_EQ(m.s.sceltamenu, 0);
}

TEST(Menu, SetUpReadsTheProgressAndCapturesTheBackdropOfTheChosenMap) {
    MenuGame m;
    m.s.opz = 5;
    m.s.map = 2;
    m.s.rotazione = 3;
    m.s.zoom = 2;
    m.s.mappafissa = 0;
    EXPECT_EQ(menu_set_up(m.g), EntryPoint::MenuLoop);
    EXPECT_EQ(m.s.map2, 3);  // "A" and "D" in the player file
    EXPECT_EQ(m.s.opz, 5);
    EXPECT_EQ(m.s.map, 2);
    EXPECT_EQ(m.s.rotazione, 0);
    EXPECT_EQ(m.s.zoom, 1);
    EXPECT_EQ(m.s.mappafissa, 1);
    EXPECT_EQ(m.s.v1, -20);
    EXPECT_EQ(m.s.v2, 1);
    EXPECT_EQ(m.s.mappa_Str.substr(0, 3), "$$#");  // map 2 rendered into sprite 0
    // The backdrop of the chosen map is captured exactly once per set-up.
    EXPECT_EQ(count_kind(m.calls, DrawCall::Kind::Capture), 1);
}

struct ChoiceCase {
    const char* what;
    int opz;
    int map;
    int key;
    int map_after;
};

class MapChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MapChoice, WrapsWithinTheProgress) {
    const ChoiceCase& c = GetParam();
    // The key is held on tick 0, the frame this single pass reads.
    InMenu m("hold 0 " + std::to_string(c.key), c.opz, c.map);
    EXPECT_FALSE(m.pass());
    EXPECT_EQ(m.s.map, c.map_after);
    EXPECT_EQ(m.s.opz, c.opz);
}

// With map2 3 the range is 0 to 3 inclusive: left from 0 gives 3 and right from 3 gives 0. Entries
// 4 and 11 ignore left and right.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapChoice,
    ::testing::Values(ChoiceCase{"left_from_0_gives_map2", 1, 0, kKeyLeft, 3},
                      ChoiceCase{"right_from_map2_gives_0", 1, 3, kKeyRight, 0},
                      ChoiceCase{"right", 0, 1, kKeyRight, 2}, ChoiceCase{"left", 7, 2, kKeyLeft, 1},
                      // A map beyond the progress: a step that stays beyond gives 0.
                      ChoiceCase{"beyond_right", 2, 5, kKeyRight, 0},
                      ChoiceCase{"beyond_left", 2, 5, kKeyLeft, 0},
                      ChoiceCase{"beyond_left_into_range", 2, 4, kKeyLeft, 3},
                      // No map choice on the demonstration and the last entry.
                      ChoiceCase{"not_on_demo", 4, 0, kKeyRight, 0},
                      ChoiceCase{"not_on_last", kLastEntry, 2, kKeyLeft, 2}),
    CaseName());

// Key 200 is up and 208 down; the cursor does not wrap past entry 0 or the last entry.
TEST(Menu, CursorStopsAtBothEnds) {
    InMenu top("hold 0 200", 0);
    top.pass();
    EXPECT_EQ(top.s.opz, 0);
    InMenu bottom("hold 0 208", kLastEntry);
    bottom.pass();
    EXPECT_EQ(bottom.s.opz, kLastEntry);
}

TEST(Menu, TheDemonstrationEntryShowsMapZeroAndGivesTheChosenMapBack) {
    // Down onto entry 4, up back to 3, down onto 4 again, down to 5.
    InMenu m("hold 0 208\nhold 1 200\nhold 2 208\nhold 3 208", 3, 2);
    m.pass();
    EXPECT_EQ(m.s.opz, 4);
    EXPECT_EQ(m.s.map, 0);
    EXPECT_EQ(m.s.map5, 2);
    // Coming onto the demonstration saves the chosen map in map5 and shows map 0 under the name
    // "Zolp" with 99 as its upper bound.
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Name:Zolp"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Map:0/99"));
    // Leaving the entry upwards restores map 2, the player's name and the map over the progress,
    // 2/3.
    m.pass();
    EXPECT_EQ(m.s.opz, 3);
    EXPECT_EQ(m.s.map, 2);
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Name:ZED"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Map:2/3"));
    // Passing through entry 4 again on the way to 5 gives the chosen map back once more.
    m.pass();
    m.pass();
    EXPECT_EQ(m.s.opz, 5);
    EXPECT_EQ(m.s.map, 2);
}

struct PlayCase {
    const char* what;
    int opz;
    int editor;
    std::optional<EntryPoint> next;
    int map3;
    int rivede;
    int map;
};

class PlayEntries : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayEntries, HandThePlayModeToThePlayStart) {
    const PlayCase& c = GetParam();
    // The demonstration entry is given map 0, the map it shows, so its map stays 0 after B.
    InMenu m("hold 0 48", c.opz, c.opz == 4 ? 0 : 2);
    m.s.editor = c.editor;
    // Starting from rivede 1 shows which entries reset it: every case ends with rivede 0 except
    // the replay and the demonstration outside the editor.
    m.s.rivede = 1;  // as a watched replay leaves it
    EXPECT_EQ(m.pass(), c.next);
    EXPECT_EQ(m.s.map3, c.map3);
    EXPECT_EQ(m.s.rivede, c.rivede);
    EXPECT_EQ(m.s.map, c.map);
    EXPECT_EQ(m.s.editor, c.editor);
}

// Play skips the zoom only in the editor. Replay and demonstration set map3 and keep rivede 1, but
// in the editor they do nothing. Entry 10 has no play action.
INSTANTIATE_TEST_SUITE_P(
    Entries, PlayEntries,
    ::testing::Values(PlayCase{"play", 0, 0, EntryPoint::ZoomTransition, -1, 0, 2},
                      PlayCase{"editor", 0, 1, EntryPoint::PlayStart, -1, 0, 2},
                      PlayCase{"replay", 2, 0, EntryPoint::ZoomTransition, 111, 1, 2},
                      PlayCase{"replay_in_editor", 2, 1, std::nullopt, -1, 0, 2},
                      PlayCase{"demo", 4, 0, EntryPoint::ZoomTransition, 0, 1, 0},
                      PlayCase{"demo_in_editor", 4, 1, std::nullopt, -1, 0, 0},
                      PlayCase{"no_action", 11 - 1, 0, std::nullopt, -1, 0, 2}),
    CaseName());

TEST(Menu, TheDemonstrationPlaysMapZeroWhateverWasChosen) {
    // Map 3 chosen, then down onto entry 4 and B there.
    InMenu m("hold 0 208\nhold 1 48", 3, 3);
    // The demonstration ignores the progress and the chosen map alike.
    m.s.map2 = 3;
    EXPECT_FALSE(m.pass());
    EXPECT_EQ(m.pass(), EntryPoint::ZoomTransition);
    EXPECT_EQ(m.s.map, 0);
    EXPECT_EQ(m.s.map3, 0);
    EXPECT_EQ(m.s.map5, 3);
    EXPECT_EQ(m.s.rivede, 1);
}

TEST(Menu, LAndRSwitchTheEditorOnEveryFrameAndTheEditorKeepsToReachedMaps) {
    // With both keys held on ticks 0 and 1, the editor goes on and then off. The map 5, beyond
    // map2 3, is cut at the start of the second frame while the editor is still on, before that
    // frame's switch turns it off.
    InMenu m("hold 0-1 38 19", 1, 5);
    m.pass();
    EXPECT_EQ(m.s.editor, 1);
    EXPECT_EQ(m.s.map, 5);  // cut only at the start of the next frame
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Editor on"));
    m.pass();
    EXPECT_EQ(m.s.editor, 0);
    EXPECT_EQ(m.s.map, 3);
}

struct SwitchCase {
    const char* what;
    int opz;
    Number State::*option;
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, FlipOnEveryFrameWithBHeld) {
    const SwitchCase& c = GetParam();
    // B is held on both frames, so the option flips twice and ends as it began.
    InMenu m("hold 0-1 48", c.opz);
    const Number before = m.s.*c.option;
    EXPECT_FALSE(m.pass());
    EXPECT_EQ(m.s.*c.option, 1 - before);
    EXPECT_FALSE(m.pass());
    EXPECT_EQ(m.s.*c.option, before);
}

// Entries 3 and 7 to 10 are the switches. Entries 4 and 11 have their own actions, tested
// elsewhere.
INSTANTIATE_TEST_SUITE_P(Options, Switches,
                         ::testing::Values(SwitchCase{"language", 3, &State::lingua},
                                           SwitchCase{"sounds", 7, &State::suoni},
                                           SwitchCase{"walls", 8, &State::mostramuri},
                                           SwitchCase{"glass", 9, &State::vetri},
                                           SwitchCase{"turbo", 10, &State::turbo}),
                         CaseName());

TEST(Menu, OptionEntriesShowTheirOnOffWordsInTheChosenLanguage) {
    // B arrives only on tick 1, so the first pass just draws the words for the English default.
    InMenu m("hold 1 48", 7);
    m.s.mostramuri = 0;
    m.pass();
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Sounds on"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Walls off"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Quit"));
    // The B of tick 1 now lands on the language entry. The new words show only from the following
    // frame, hence two passes.
    m.s.opz = 3;
    m.pass();  // B on the language entry: Italian from the next frame on
    m.pass();
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Muri no"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Esci"));
}

struct RecordsCase {
    const char* what;
    int map;
    const char* steps;
    const char* points;
    const char* time;
    const char* holders;
};

class Records : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(Records, ShowWhileBIsHeldOnTheirEntryAndHideTheOtherEntries) {
    const RecordsCase& c = GetParam();
    // B on entry 1 sets opz1 to 0 for that frame, and the panel replaces the entry list.
    InMenu m("hold 0 48", 1, c.map);
    m.pass();
    const auto frame = m.last_frame_calls();
    EXPECT_EQ(m.s.opz1, 0);
    EXPECT_TRUE(has_text(frame, std::string("Steps:") + c.steps));
    EXPECT_TRUE(has_text(frame, std::string("Score:") + c.points));
    EXPECT_TRUE(has_text(frame, std::string("Time:") + c.time));
    // The three holders' names are kept in state as well as drawn.
    EXPECT_EQ(m.s.rn1_Str + m.s.rn2_Str + m.s.rn3_Str, c.holders);
    EXPECT_TRUE(has_text(frame, "Records"));
    EXPECT_FALSE(has_text(frame, "Play"));
    EXPECT_FALSE(has_text(frame, "Quit"));
}

INSTANTIATE_TEST_SUITE_P(Maps, Records,
                         ::testing::Values(RecordsCase{"map_0", 0, "0012", "0034", "01.02", "ABCDEFGHI"},
                                           RecordsCase{"map_1", 1, "0099", "0001", "15.30", "JKLMNOPQR"},
                                           // No records line: the fields of "NO_DATA".
                                           RecordsCase{"no_records_line", 3, "DATA", "", ".", ""}),
                         CaseName());

TEST(Menu, RecordsAreNotShownWithoutB) {
    InMenu m("", 1, 0);
    m.pass();
    // opz1 returns to 1 on a frame without B.
    EXPECT_EQ(m.s.opz1, 1);
    EXPECT_FALSE(has_text(m.last_frame_calls(), "Steps:0012"));
    EXPECT_TRUE(has_text(m.last_frame_calls(), "Play"));
}

TEST(Menu, TheLastEntryShowsAloneOverRed) {
    InMenu m("", kLastEntry);
    m.pass();
    const auto frame = m.last_frame_calls();
    bool red = false;
    for (const DrawCall& c : frame)
        if (c.kind == DrawCall::Kind::Rect && c.w == 320 && c.h == 240) red = c.colour == 255;
    EXPECT_TRUE(red);
    EXPECT_FALSE(has_text(frame, "Name:ZED"));
    // The last entry captures no backdrop of its own.
    EXPECT_EQ(count_kind(m.calls, DrawCall::Kind::Capture), 1);  // only the set-up's backdrop
    bool quit_large = false;
    for (const DrawnText& t : drawn_texts(frame)) quit_large |= t.text == "Quit" && t.zoom == 2.5;
    EXPECT_TRUE(quit_large);
}

struct StoreCase {
    const char* what;
    int suoni, mostramuri, vetri, turbo, lingua;
    std::vector<std::string> lines;  // lines 3 to 7
};

class StoreOptions : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreOptions, WritesTheOnByDefaultOptionsInverted) {
    const StoreCase& c = GetParam();
    InMenu m("hold 0 48", kLastEntry);
    m.s.suoni = c.suoni;
    m.s.mostramuri = c.mostramuri;
    m.s.vetri = c.vetri;
    m.s.turbo = c.turbo;
    m.s.lingua = c.lingua;
    try {
        m.pass();
        ADD_FAILURE() << "the last entry did not end the program";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.error, 0);
    }
    m.rt.shutdown();
    const auto file = m.folder.lines("Media/Zolp-gioc.txt");
    ASSERT_EQ(file.size(), 8u);
    EXPECT_EQ(file[0], "ZED");
    EXPECT_EQ(file[1], "A");
    EXPECT_EQ(file[2], "D");
    EXPECT_EQ(std::vector<std::string>(file.begin() + 3, file.end()), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Sets, StoreOptions,
                         ::testing::Values(StoreCase{"defaults", 1, 1, 1, 0, 1, {"0", "0", "0", "0", "0"}},
                                           StoreCase{"all_turned", 0, 0, 0, 1, 0, {"1", "1", "1", "1", "1"}},
                                           StoreCase{"mixed", 0, 1, 0, 0, 1, {"1", "0", "1", "0", "0"}}),
                         CaseName());

// Options that do not reach the disk: after the last entry's red frame a
// notice over the editor's blue veil says so, in the language in force, and
// waits for a key before the program ends; the player file on the disk stays
// as it was. With room on the disk the program ends on the red frame.
TEST(Menu, OptionsThatAreNotSavedAreShownBeforeTheEnd) {
    struct Case {
        bool full;
        Number lingua;
        const char* notice;  // nullptr: nothing is shown
    };
    const Case cases[] = {{true, 0, "OPZIONI NON SALVATE!"}, {true, 1, "OPTIONS NOT SAVED!"}, {false, 0, nullptr}};
    const char* const file = "Media/Zolp-gioc.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lingua);
        // The press after the B is the key the notice waits for.
        InMenu m("hold 0 48\npress 57", kLastEntry);
        FullDisk disk(m.rt);
        disk.set_full(c.full);
        const std::string before = FullDisk::bytes(file);
        m.s.lingua = c.lingua;
        m.s.suoni = 0;
        m.calls.clear();
        const auto frames = m.rt.frames_presented();
        try {
            m.pass();
            ADD_FAILURE() << "the last entry did not end the program";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.error, 0);
        }
        // From here an exhausted script ends the program on a wait. wait_key therefore returns
        // while the press is still unread and throws once the notice has taken it.
        m.backend.set_end_with_script(true);
        if (c.notice == nullptr) {
            EXPECT_EQ(m.rt.frames_presented(), frames + 1) << "the red frame only";
            EXPECT_EQ(m.folder.lines(file).at(3), "1") << "on the disk at once";
            EXPECT_NO_THROW(m.rt.wait_key()) << "the press is left";
            continue;
        }
        EXPECT_EQ(m.rt.frames_presented(), frames + 2) << "the red frame, then the notice";
        std::vector<DrawCall> notice;
        // Each Present except the very last clears the gathered calls, so only the calls of the
        // final frame, the notice, remain.
        for (std::size_t i = 0; i < m.calls.size(); ++i) {
            const bool earlier_frame = m.calls[i].kind == DrawCall::Kind::Present && i + 1 < m.calls.size();
            if (earlier_frame) notice.clear();
            else notice.push_back(m.calls[i]);
        }
        const auto texts = drawn_texts(notice);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.notice);
        EXPECT_EQ(texts[0].y, 100);
        // The notice frame opens with the full-screen veil before any text.
        EXPECT_EQ(describe(notice.front()), "rect x=0 y=0 w=320 h=240 colour=14557248 blend=-0.25");
        EXPECT_THROW(m.rt.wait_key(), ProgramExit) << "the notice took the press";
        EXPECT_EQ(FullDisk::bytes(file), before);
        // The write-back at the end still fails on the full disk and reports it.
        EXPECT_FALSE(m.rt.shutdown()) << "the end's write-back, which the exit status keeps";
        disk.set_full(false);
        EXPECT_TRUE(m.rt.file_flush());
        EXPECT_EQ(m.folder.lines(file).at(3), "1") << "held and written once there is room";
    }
}

// Sprite 0 is drawn once per frame at x 72-8i, y 54-6i and scale 0.6+0.05i. The last frame (i 7)
// gives x 16, y 12 and scale 0.95, and a1 and a2 keep that last x and y.
TEST(Menu, ZoomTransitionGrowsTheBackdropInEightFrames) {
    MenuGame m;
    EXPECT_EQ(zoom_transition(m.g), EntryPoint::PlayStart);
    EXPECT_EQ(m.rt.frames_presented(), 8u);
    std::vector<DrawCall> grown;
    for (const DrawCall& c : m.calls)
        if (c.kind == DrawCall::Kind::Scaled && c.sprite == 0) grown.push_back(c);
    ASSERT_EQ(grown.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(grown[i].x, 72 - 8 * i);
        EXPECT_EQ(grown[i].y, 54 - 6 * i);
        EXPECT_NEAR(grown[i].sx, 0.6 + 0.05 * i, 1e-5);
    }
    EXPECT_EQ(m.s.a1, 16);
    EXPECT_EQ(m.s.a2, 12);
}

// The screens from the start-up on, the menu's own entry points included,
// until the play start.
EntryPoint run_to_play(Game& g) {
    // Every menu entry point is stepped through in turn; an unexpected one fails the test and ends
    // the loop at once, so a bad flow cannot spin forever.
    EntryPoint at = EntryPoint::StartUp;
    while (at != EntryPoint::PlayStart) {
        switch (at) {
            case EntryPoint::StartUp: at = start_up(g); break;
            case EntryPoint::Title: at = title(g); break;
            case EntryPoint::MenuFirstSetUp: at = menu_first_set_up(g); break;
            case EntryPoint::MenuSetUp: at = menu_set_up(g); break;
            case EntryPoint::MenuLoop: at = menu_loop(g); break;
            case EntryPoint::ZoomTransition: at = zoom_transition(g); break;
            default: ADD_FAILURE() << "unexpected entry point"; return at;
        }
    }
    return at;
}

TEST(Menu, FromTheTitleToQuitWithTheSoundsSwitchedOff) {
    // After the title's key: down to entry 7, B there, down to the last entry
    // and B there. The menu's first frame is tick 3.
    FolderCopy folder;
    // 57 ends the title. Downs on ticks 5 to 10 reach entry 7, B on 12 turns the sounds off, downs
    // on 14 to 20 reach entry 11, and B on 25 quits.
    HeadlessBackend backend(script_of("press 57\nhold 5-10 208\nhold 12 48\nhold 14-20 208\nhold 25 48\nend 40"));
    Runtime rt(backend, 1);
    Game g(rt);
    try {
        run_to_play(g);
        ADD_FAILURE() << "the menu did not end the program";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.error, 0);
    }
    // The program ends during the frame of tick 25, so tick 26 is never read.
    EXPECT_EQ(backend.tick(), 26u);
    rt.shutdown();
    const auto file = folder.lines("Media/Zolp-gioc.txt");
    ASSERT_EQ(file.size(), 8u);
    // suoni 0 is stored inverted as "1"; the walls keep their default, stored as "0".
    EXPECT_EQ(file[3], "1");
    EXPECT_EQ(file[4], "0");
    EXPECT_EQ(g.s.suoni, 0);
    EXPECT_EQ(g.s.opz, kLastEntry);
}

TEST(Menu, FromTheTitleTheDemonstrationStartsOnMapZero) {
    FolderCopy folder;
    // Right on tick 4 chooses map 1, downs on ticks 5 to 7 move from entry 1 to 4, and B on tick 9
    // starts the demonstration.
    HeadlessBackend backend(script_of("press 57\nhold 4 205\nhold 5-7 208\nhold 9 48\nend 40"));
    Runtime rt(backend, 1);
    Game g(rt);
    EXPECT_EQ(run_to_play(g), EntryPoint::PlayStart);
    EXPECT_EQ(g.s.map, 0);
    EXPECT_EQ(g.s.map3, 0);
    EXPECT_EQ(g.s.map5, 1);  // the map chosen before coming onto the entry
    EXPECT_EQ(g.s.rivede, 1);
    // Ten menu ticks (0 to 9) plus the zoom transition's eight frames.
    EXPECT_EQ(backend.tick(), 10u + 8u);  // the transition's eight frames
}

}  // namespace
}  // namespace zolp::test
