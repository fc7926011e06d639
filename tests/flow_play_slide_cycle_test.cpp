// Two slides that face each other carry the figure to and fro for ever
// unless the play loop stops the chain: after 256 forced moves in a row the
// figure stands and the keys are read again, the same way in ordinary play,
// while recording and while watching.
#include <gtest/gtest.h>

#include <string>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;
using namespace play_test;

// Row 0: the start, a slide right and a slide left facing it; below the
// first slide an egg, the exit and a wall.
std::string facing_slides_map() {
    std::string map(256, '.');
    map.replace(0, 3, "$13");
    map[16 + 1] = 'o';
    map[32 + 1] = 'x';
    map[48 + 1] = '#';
    return map;
}

// The move onto the first slide, then 256 forced moves, right and left in turn.
std::string moves_up_to_the_cut() {
    std::string moves = "1";
    for (int k = 0; k < 128; ++k) moves += "13";
    return moves;
}

constexpr int kFramesOfTheChain = 8 * 258;

TEST(SlideCycle, TheFigureStandsAfter256ForcedMovesAndSelectRestartsTheMap) {
    // Right onto the first slide; Select is held from then on, but no key is
    // read until the chain has been stopped.
    PlayGame play("hold 1-4 205\nhold 12-3000 18\n", {{"Media/Zolp-flow-mappe.txt", 0, facing_slides_map()}});
    play.enter_play();
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::MapRestart, kFramesOfTheChain + 8),
              EntryPoint::MapRestart);
    EXPECT_EQ(play.s.mosse_Str, moves_up_to_the_cut());
    EXPECT_EQ(play.s.giocx, 1) << "standing on the first slide";
    EXPECT_EQ(play.s.giocy, 0);
    EXPECT_EQ(play.s.movimento, -1);
    EXPECT_EQ(play.s.scivolo, -1);
    EXPECT_EQ(play.s.passi, 1) << "a slide onto a slide adds no step";
    EXPECT_EQ(play.g.forced_moves, 0);
}

TEST(SlideCycle, ARecordingStoppedByTheCutPlaysBackToTheSameEnd) {
    // Right onto the first slide, then down (read only once the chain has
    // been stopped): the egg, the exit, and tries against the wall below.
    PlayGame play("hold 1-4 205\nhold 5-2400 208\n", {{"Media/Zolp-flow-mappe.txt", 0, facing_slides_map()}});
    play.s.rivede = -1;
    play.enter_play();
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd, kFramesOfTheChain + 100), EntryPoint::LevelEnd);
    const std::string recorded = play.s.replay_Str;
    ASSERT_EQ(recorded.substr(0, 257), moves_up_to_the_cut());
    EXPECT_EQ(recorded.substr(257, 2), "22");
    const Number passi = play.s.passi, punti = play.s.punti;

    // The level end stores the recording and watches it at once; watched to
    // its end, it returns to the menu.
    EXPECT_EQ(play.run(EntryPoint::LevelEnd, EntryPoint::MenuSetUp, kFramesOfTheChain + 100), EntryPoint::MenuSetUp);
    EXPECT_EQ(play.lines(kReplayFile).at(0), recorded);
    EXPECT_EQ(play.s.mosse_Str, recorded) << "every move of the recording played again";
    EXPECT_EQ(play.s.rep, static_cast<Number>(recorded.size()));
    EXPECT_EQ(play.s.giocx, 1);
    EXPECT_EQ(play.s.giocy, 2) << "on the exit";
    EXPECT_EQ(play.s.passi, passi);
    EXPECT_EQ(play.s.punti, punti);
}

}  // namespace
}  // namespace zolp
