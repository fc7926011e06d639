// Test mode during play: the play mode from the map start, the switch into
// the editor, stepping through the maps and the walls key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;
using namespace play_test;

// Plain play of map `map` in test mode (or not), entered from the menu's play entry.
void enter_test_play(PlayGame& play, Number prova, Number map = 0) {
    play.s.prova = prova;
    play.s.map = map;
    play.enter_play();
}


TEST(TestMode, BWithADirectionChoosesThePlayModeFromTheMapStart) {
    struct Case {
        const char* name;
        Number prova, rotazione;
        std::vector<int> keys;
        EntryPoint next;
        Number rivede;
        const char* replay;  // replay_Str right after the key frame
        const char* replay_at_start;  // and once the map has started again
    };
    const Case cases[] = {
        {"B with up watches", 1, 0, {kKeyB, kKeyUp}, EntryPoint::MapStart, 1, "kept", "11"},
        {"B with down records", 1, 0, {kKeyB, kKeyDown}, EntryPoint::MapStart, -1, "", ""},
        {"B with right plays", 1, 0, {kKeyB, kKeyRight}, EntryPoint::MapStart, 0, "kept", ""},
        {"B with left plays", 1, 0, {kKeyB, kKeyLeft}, EntryPoint::MapStart, 0, "kept", ""},
        {"up on screen under a quarter turn is left on the board", 1, 1, {kKeyB, kKeyUp}, EntryPoint::MapStart, 0,
         "kept", ""},
        {"B alone", 1, 0, {kKeyB}, EntryPoint::FrameHead, 0, "kept", nullptr},
        {"outside test mode", 0, 0, {kKeyB, kKeyDown}, EntryPoint::FrameHead, 0, "kept", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, c.keys));
        play.s.rotazione = c.rotazione;
        enter_test_play(play, c.prova);
        play.s.replay_Str = "kept";
        play.s.tempo = 5;
        EXPECT_EQ(first_key_frame(play), c.next);
        EXPECT_EQ(play.s.rivede, c.rivede);
        EXPECT_EQ(play.s.replay_Str, c.replay);
        if (c.replay_at_start == nullptr) continue;
        EXPECT_EQ(play.run(c.next, EntryPoint::FrameHead), EntryPoint::FrameHead);
        EXPECT_EQ(play.s.tempo, 0) << "the map starts afresh";
        EXPECT_EQ(play.s.replay_Str, c.replay_at_start);
        EXPECT_EQ(play.s.passi, 0);
    }
}

TEST(TestMode, SelectWithStartOpensTheSameMapInTheEditor) {
    struct Case {
        Number prova;
        EntryPoint next;
        Number editor;
    };
    const Case cases[] = {{1, EntryPoint::MapStart, 1}, {0, EntryPoint::MenuSetUp, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prova);
        PlayGame play(hold_at(4, {kKeySelect, kKeyStart}));
        enter_test_play(play, c.prova, 1);
        ASSERT_EQ(play.s.mappa_Str[0], '.') << "in play the start piece is floor";
        EXPECT_EQ(first_key_frame(play), c.next);
        EXPECT_EQ(play.s.editor, c.editor);
        if (c.editor == 0) continue;
        EXPECT_EQ(play.run(c.next, EntryPoint::FrameHead), EntryPoint::FrameHead);
        EXPECT_EQ(play.s.map, 1);
        EXPECT_EQ(play.s.mappa_Str[0], '$') << "the editor keeps the start piece";
    }
}

TEST(TestMode, SelectWithADirectionStepsThroughEveryMapInPlainPlay) {
    struct Case {
        const char* name;
        Number map;
        int key;
        Number to;
    };
    // The fixture's set ends at map 2 while the player has reached map 0.
    const Case cases[] = {
        {"right", 0, kKeyRight, 1},
        {"right from the last map", 2, kKeyRight, 0},
        {"left from the first map", 0, kKeyLeft, 2},
        {"up by ten, folded round", 0, kKeyUp, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, {kKeySelect, c.key}));
        enter_test_play(play, 1, c.map);
        EXPECT_EQ(play.s.map2, 0);
        EXPECT_EQ(first_key_frame(play), EntryPoint::MapStart);
        EXPECT_EQ(play.s.map, c.to);
        EXPECT_EQ(play.s.rivede, 0);
        EXPECT_EQ(play.s.replay_Str, "");
        EXPECT_EQ(play.run(EntryPoint::MapStart, EntryPoint::FrameHead), EntryPoint::FrameHead);
        EXPECT_EQ(play.s.mappa_Str, play.lines("Media/Zolp-flow-mappe.txt")[static_cast<std::size_t>(c.to)].replace(0, 1, "."));
    }
}

// While recording, the first key frame's Select stops the recording and
// restarts the map; only Select with a direction still held on the next key
// frame changes the map.
TEST(TestMode, SelectWithADirectionFirstStopsARecording) {
    PlayGame play(hold_at(4, {kKeySelect, kKeyDown}) + hold_at(8, {kKeySelect, kKeyDown}));
    play.s.rivede = -1;
    enter_test_play(play, 1);
    EXPECT_EQ(first_key_frame(play), EntryPoint::MapRestart);
    EXPECT_EQ(play.s.rivede, 0);
    EXPECT_EQ(play.s.map, 0);
    EXPECT_EQ(play.run(EntryPoint::MapRestart, EntryPoint::FrameHead), EntryPoint::FrameHead);
    EXPECT_EQ(play.frames(4), EntryPoint::MapStart);
    EXPECT_EQ(play.s.map, 2);  // down by ten from map 0, folded round within 0 to 2
}

TEST(TestMode, XWithYSwitchesTheWallsAndLeavesTheFrameRate) {
    struct Case {
        Number prova;
        int key_frames;
        Number walls;
    };
    const Case cases[] = {{1, 1, 0}, {1, 2, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "test mode " << c.prova << " key frames " << c.key_frames);
        PlayGame play("hold 4-8 45 21\n");
        enter_test_play(play, c.prova);
        play.s.mostramuri = 1;
        const Number lfps = play.s.lfps;
        play.frames(4 * c.key_frames);
        EXPECT_EQ(play.s.mostramuri, c.walls);
        EXPECT_EQ(play.s.lfps, lfps);
        const Number flags = c.prova != 0 ? 0 : 1;  // cleared only by the walls key
        EXPECT_EQ(play.s.tasx, flags);
        EXPECT_EQ(play.s.tasy, flags);
    }
}

}  // namespace
}  // namespace zolp
