// Play start, map start and map restart: what a new entry into play, a new
// map and a new run reset, and what they keep.
#include <gtest/gtest.h>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::PlayGame;

TEST(PlayStart, SetsTheZoomAndThePanelAndStartsTheMapAfresh) {
    PlayGame play;
    State& s = play.s;
    s.testoreplay = 3;
    s.tempo = 12;
    EXPECT_EQ(play_start(play.g), EntryPoint::MapStart);
    EXPECT_EQ(s.zoom, 2);
    EXPECT_EQ(s.testoreplay, 0);
    EXPECT_EQ(s.sceltamenu, -1) << "the board frame draws the figure and the panel";
    EXPECT_EQ(map_start(play.g), EntryPoint::MapRestart);
    EXPECT_EQ(s.tempo, 0);
}

TEST(PlayStart, PacesPlayAtTheConfiguredRate) {
    PlayGame play;
    play.enter_play();
    const std::int64_t before = play.backend().clock_ns();
    play.frames(10);
    EXPECT_EQ(play.backend().clock_ns() - before, kNanosecondsPerSecond) << "LFPS 10 in the fixture";
}

TEST(MapRestart, ClearsTheRunButKeepsTheClockAndTheView) {
    PlayGame play;
    State& s = play.s;
    s.tempo = 7.5;
    s.passi = 9;
    s.punti = -20;
    s.mosse_Str = "1212";
    s.replay_Str = "333";
    s.testoreplay = 1;
    s.suonofine = 1;
    s.giocdir = 1;
    s.rotazione = 3;
    s.zoom = 1;
    s.rep = 4;
    EXPECT_EQ(map_restart(play.g), EntryPoint::FrameHead);
    EXPECT_EQ(s.tempo, 7.5);
    EXPECT_EQ(s.passi, 0);
    EXPECT_EQ(s.punti, 0);
    EXPECT_EQ(s.mosse_Str, "");
    EXPECT_EQ(s.replay_Str, "") << "ordinary play reads no replay";
    EXPECT_EQ(s.rep, 4) << "only watching reads rep";
    EXPECT_EQ(s.testoreplay, 0);
    EXPECT_EQ(s.suonofine, 0);
    EXPECT_EQ(s.giocdir, 2) << "the figure faces down";
    EXPECT_EQ(s.rotazione, 3);
    EXPECT_EQ(s.zoom, 1);
    EXPECT_EQ(s.giocx, 0);
    EXPECT_EQ(s.giocy, 0);
    EXPECT_EQ(s.uova, 1) << "map 0 is loaded";
    EXPECT_EQ(s.finelivello, 0);
}

TEST(MapRestart, ReadsTheStoredReplayWhenWatchingOrEditing) {
    struct Case {
        Number map, rivede, editor;
        const char* replay;
        Number rep;
    };
    const Case cases[] = {
        {0, 1, 0, "11", 0},
        {2, 1, 0, "A11111", 0},
        {1, 1, 0, "", -1},  // the no-replay tag
        {0, 0, 1, "11", 0},
        {1, 0, 1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " rivede " << c.rivede << " editor " << c.editor);
        PlayGame play;
        play.s.map = c.map;
        play.s.rivede = c.rivede;
        play.s.editor = c.editor;
        map_restart(play.g);
        EXPECT_EQ(play.s.replay_Str, c.replay);
        EXPECT_EQ(play.s.rep, c.rep);
    }
}

TEST(MapRestart, AMissingReplayLineIsPlayedAsItsText) {
    PlayGame play("", {{play_test::kReplayFile, 0, ""}});
    play.s.rivede = 1;
    map_restart(play.g);
    EXPECT_EQ(play.s.replay_Str, "NO_DATA");
    EXPECT_EQ(play.s.rep, 0);
}

// A run can end with a move under way: the clock runs out mid-move, or the
// figure leaves the exit on the last frames of the level end. The next run
// starts with the figure at rest on its start cell.
TEST(MapRestart, PutsTheFigureAtRest) {
    PlayGame play;
    State& s = play.s;
    s.movimento = 5;
    s.direzione = 1;
    s.movx = 12.5;
    s.movy = 0;
    s.scivolo = 3;
    map_restart(play.g);
    EXPECT_EQ(s.movimento, -1);
    EXPECT_EQ(s.scivolo, -1);
    EXPECT_EQ(s.movx, 0);
    EXPECT_EQ(s.movy, 0);

    play.frames(3);
    EXPECT_EQ(s.giocx, 0);
    EXPECT_EQ(s.giocy, 0);
    EXPECT_EQ(s.mosse_Str, "") << "no move of the old run is finished or recorded";
}

}  // namespace
}  // namespace zolp
