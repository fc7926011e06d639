// Replays in play: watching a stored replay, the demonstration, information
// page letters, and a recording stored and played back.
#include <gtest/gtest.h>

#include <string>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;

TEST(PlayReplay, AWatchedReplayPlaysItsMovesAndReturnsToTheMenu) {
    // The keys do nothing while a replay is watched.
    PlayGame play("hold 1-60 " + std::to_string(play_test::kKeyDown) + "\n");
    play.s.map3 = 111;
    play.s.rivede = 1;
    play.enter_play();
    EXPECT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    EXPECT_EQ(play.s.mosse_Str, "11");
    EXPECT_EQ(play.s.rep, 2);
    EXPECT_EQ(play.run(EntryPoint::LevelEnd, EntryPoint::MapStart), EntryPoint::MenuSetUp);
    EXPECT_EQ(play.s.rivede, 0);
    EXPECT_EQ(play.s.map, 0);
    EXPECT_TRUE(play.written().empty()) << "no records, replay or progress";
}

TEST(PlayReplay, TheDemonstrationPlaysTheConfiguredReplayOnMapZero) {
    PlayGame play;
    play.s.map3 = 0;
    play.s.rivede = 1;
    play.enter_play();
    EXPECT_EQ(play.s.replay_Str, "11") << "the stored replay as read";
    play.frames(30);
    EXPECT_EQ(play.s.replay_Str, "2") << "replaced on the first key frame";
    EXPECT_EQ(play.s.mosse_Str, "21") << "down onto the slide, carried right";
    EXPECT_EQ(play.s.giocx, 1);
    EXPECT_EQ(play.s.giocy, 1);
    // Past its end the replay gives no move; the last direction taken stays.
    EXPECT_EQ(play.s.ext, 2);
}

TEST(PlayReplay, AReplayWatchedFromTheMenuIsNeverReplaced) {
    PlayGame play;
    play.s.map3 = 111;
    play.s.rivede = 1;
    play.enter_play();
    play.frames(12);
    EXPECT_EQ(play.s.replay_Str, "11");
    EXPECT_EQ(play.s.mosse_Str, "11");
}

TEST(PlayReplay, NoDemonstrationWithoutAStoredReplayForMapZero) {
    PlayGame play("", {{play_test::kReplayFile, 0, "Vimo_Software"}});
    play.s.map3 = 0;
    play.s.rivede = 1;
    play.enter_play();
    play.frames(20);
    EXPECT_EQ(play.s.rep, -1);
    EXPECT_EQ(play.s.replay_Str, "");
    EXPECT_EQ(play.s.mosse_Str, "");
}

TEST(PlayReplay, APageLetterOpensItsPageBeforeTheNextMove) {
    PlayGame play("press 57\n");  // the page waits for a key
    play.s.map = 2;
    play.s.map3 = 111;
    play.s.rivede = 1;
    play.enter_play();
    play.frames(4);  // the first key frame takes the letter
    EXPECT_EQ(play.s.testoreplay, 1) << "the panel stops its replay label";
    EXPECT_EQ(play.s.rep, 1);
    EXPECT_EQ(play.s.tasdir, -1);
    EXPECT_EQ(play.s.mosse_Str, "");
    play.frames(4);  // the next key frame takes the first move
    EXPECT_EQ(play.s.mosse_Str, "1");
    EXPECT_EQ(play.s.rep, 2);
}

TEST(PlayReplay, CharactersThatAreNeitherMovesNorPagesNeverCrash) {
    // Below "0" nothing moves and the replay waits there; from "4" to "@" and
    // past "Z" the character names a page the file does not hold, which shows
    // its "NO_DATA" text.
    for (const char* replay : {"#1", "91", "z1"}) {
        SCOPED_TRACE(replay);
        PlayGame play("press 57\n", {{play_test::kReplayFile, 2, replay}});
        play.s.map = 2;
        play.s.map3 = 111;
        play.s.rivede = 1;
        play.enter_play();
        play.frames(12);
        EXPECT_EQ(play.s.mosse_Str, replay[0] == '#' ? "" : "1");
    }
}

// A recording: down onto the slide, carried right, up onto the egg, right
// onto the exit. Stored as the map's replay and watched at once.
TEST(PlayReplay, ARecordingIsStoredAndPlayedBack) {
    using namespace play_test;
    PlayGame play("hold 4 " + std::to_string(kKeyDown) + "\nhold 20 " + std::to_string(kKeyUp) + "\nhold 28 " +
                  std::to_string(kKeyRight) + "\n");
    play.s.rivede = -1;
    play.enter_play();
    EXPECT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    EXPECT_EQ(play.s.replay_Str, "2101");
    EXPECT_EQ(level_end(play.g), EntryPoint::MapStart);
    EXPECT_EQ(play.s.rivede, 1);
    EXPECT_EQ(play.lines(kReplayFile).at(0), "2101");

    EXPECT_EQ(play.run(EntryPoint::MapStart, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    EXPECT_EQ(play.s.mosse_Str, "2101") << "watched move for move";
    EXPECT_EQ(level_end(play.g), EntryPoint::MenuSetUp);
    EXPECT_EQ(play.lines(kRecordsFile).at(0), "00 0005 AAA 0010 BBB 0100 CCC ") << "no records compared";
    EXPECT_EQ(play.lines(kPlayerFile).at(1), "A") << "no progress";
}

}  // namespace
}  // namespace zolp
