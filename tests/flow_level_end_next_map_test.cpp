// What follows the end of a map in each play mode, the progress written to
// the player file, and the way on to the next map or the finale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;

// Looks the name up in the fixture's list of written files; only whether it appears at all counts,
// not how often or in which order.
bool was_written(PlayGame& play, const std::string& file) {
    const auto files = play.written();
    return std::find(files.begin(), files.end(), file) != files.end();
}

TEST(LevelEnd, EachPlayModeGoesItsOwnWay) {
    struct Case {
        const char* name;
        Number rivede;
        const char* replay;
        EntryPoint next;
        Number rivede_after;
        const char* replay_line;  // line 0 of the replay file afterwards
    };
    const Case cases[] = {
        {"a recording is stored and watched", -1, "1211", EntryPoint::MapStart, 1, "1211"},
        {"a recording without moves goes on", -1, "", EntryPoint::NextMap, -1, "11"},
        {"a watched replay returns to the menu", 1, "11", EntryPoint::MenuSetUp, 0, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play;
        play.enter_play();
        play.s.rivede = c.rivede;
        play.s.replay_Str = c.replay;
        EXPECT_EQ(level_end(play.g), c.next);
        EXPECT_EQ(play.s.rivede, c.rivede_after);
        EXPECT_EQ(play.lines(play_test::kReplayFile).at(0), c.replay_line);
        // None of the three modes touches the records file.
        EXPECT_FALSE(was_written(play, play_test::kRecordsFile)) << "only ordinary play competes";
    }
}

TEST(NextMap, WritesTheProgressOnlyWhenDue) {
    struct Case {
        Number map2, map;
        EntryPoint next;
        const char* tens;
        const char* units;
    };
    // The progress is written only when the new map, map + 1, is at least map2: 0→1 and 0→1 with
    // map2 1 write "A" and "B", 1→2 writes "A" and "C", and 0→1 with map2 2 writes nothing.
    const Case cases[] = {
        {0, 0, EntryPoint::MapStart, "A", "B"},  // beyond the progress read
        {1, 0, EntryPoint::MapStart, "A", "B"},  // the progress itself is written again
        {2, 0, EntryPoint::MapStart, nullptr, nullptr},  // an older map writes nothing
        {1, 1, EntryPoint::MapStart, "A", "C"},
        {0, 2, EntryPoint::Finale, nullptr, nullptr},  // after the last map: no progress
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map2 " << c.map2 << " map " << c.map);
        PlayGame play;
        play.s.map2 = c.map2;
        play.s.map = c.map;
        // Only the draw calls of next_map itself must count for the Clear check below.
        play.calls.clear();
        EXPECT_EQ(next_map(play.g), c.next);
        EXPECT_EQ(play.s.map, c.map + 1);
        EXPECT_EQ(play.s.map2, c.map2) << "the menu set-up reads the progress again";
        EXPECT_EQ(was_written(play, play_test::kPlayerFile), c.tens != nullptr);
        const auto player = play.lines(play_test::kPlayerFile);
        // A player file that was not written keeps the fixture's "A" on both progress lines.
        EXPECT_EQ(player.at(1), c.tens ? c.tens : "A");
        EXPECT_EQ(player.at(2), c.units ? c.units : "A");
        EXPECT_EQ(player.at(0), "ZED") << "the other lines stay";
        // A Clear call is issued only on the way to the finale.
        const bool cleared = std::any_of(play.calls.begin(), play.calls.end(),
                                         [](const DrawCall& d) { return d.kind == DrawCall::Kind::Clear; });
        EXPECT_EQ(cleared, c.next == EntryPoint::Finale);
    }
}

TEST(NextMap, PlaysOnInOrdinaryPlayOutsideTestMode) {
    struct Case {
        Number prova, rivede, after;
    };
    // rivede -1 becomes 0 only with prova 0; rivede 0 stays 0, and with prova 1 it keeps -1.
    const Case cases[] = {{0, -1, 0}, {0, 0, 0}, {1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prova " << c.prova << " rivede " << c.rivede);
        PlayGame play;
        play.s.prova = c.prova;
        play.s.rivede = c.rivede;
        next_map(play.g);
        EXPECT_EQ(play.s.rivede, c.after);
    }
}

// A run without a record goes straight on: nothing is presented between the
// last play frame and the next map, and the new map keeps the view.
TEST(NextMap, AWonMapLeadsStraightToTheNextOne) {
    // Two steps right end map 0. The R held afterwards is what leaves rotazione at 1. The records
    // line, with one step, 9999 points and time 0000, is beaten by none of the run's figures, so
    // no records screen waits for a key.
    PlayGame play(play_test::walk_right(2) + "hold 28 " + std::to_string(play_test::kKeyR) + "\n",
                  {{play_test::kRecordsFile, 0, "00 0001 AAA 9999 BBB 0000 CCC "}});
    play.enter_play();
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    // Frames are counted at the level end, so any frame presented on the way to the next map would
    // show up below.
    const auto frames = play.rt.frames_presented();
    EXPECT_EQ(play.run(EntryPoint::LevelEnd, EntryPoint::FrameHead), EntryPoint::FrameHead);
    EXPECT_EQ(play.rt.frames_presented(), frames);
    EXPECT_EQ(play.s.map, 1);
    EXPECT_EQ(play.s.uova, 4) << "map 1 is loaded";
    EXPECT_EQ(play.s.tempo, 0);
    EXPECT_EQ(play.s.rotazione, 1) << "the view turned during map 0 stays";
    EXPECT_EQ(play.s.zoom, 2);
    const auto player = play.lines(play_test::kPlayerFile);
    EXPECT_EQ(player.at(1), "A");
    EXPECT_EQ(player.at(2), "B");
}

TEST(NextMap, TheLastMapLeadsToTheFinale) {
    // The run of map 2 scores -5 points and beats none of its records, so no key press is needed
    // before the finale.
    PlayGame play(play_test::walk_right(5), {{play_test::kRecordsFile, 2, "02 0001 AAA 0000 BBB 0000 CCC "}});
    play.s.map = 2;
    play.enter_play();
    EXPECT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::Finale), EntryPoint::Finale);
    EXPECT_EQ(play.s.map, 3);
    EXPECT_FALSE(was_written(play, play_test::kPlayerFile));
}

}  // namespace
}  // namespace zolp
