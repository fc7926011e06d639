// The play frame: the limits, the key frames, the view, mode and frame-rate
// keys, Select, and the forced slide moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

using play_test::hold_at;
using play_test::PlayGame;

TEST(PlayFrame, APassedLimitShowsItsMessageWaitsAndReturnsToTheMenu) {
    struct Case {
        Number passi, punti, tempo, editor;
        Number reason;
        const char* message;
    };
    const Case cases[] = {
        {1281, 0, 0, 0, 3, "NO STEPS"},
        {0, -1000, 0, 0, 2, "LOW SCORE"},
        {0, 0, 899.5, 0, 1, "TIME OVER"},
        {1281, -1000, 900, 0, 3, "NO STEPS"},  // the last limit tested wins
        {0, -1000, 900, 0, 2, "LOW SCORE"},
        {1280, -999, 899, 0, 0, ""},  // exactly at the limits play goes on
        {1281, -1000, 900, 1, 0, ""},  // no limits in the editor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.passi << " points " << c.punti << " time " << c.tempo
                                        << " editor " << c.editor);
        // Only a failure waits for a key: without one a wait ends the program.
        PlayGame play(c.reason != 0 ? "press 57\n" : "");
        play.enter_play();
        play.s.passi = c.passi;
        play.s.punti = c.punti;
        play.s.tempo = c.tempo;
        play.s.editor = c.editor;
        play.drawn_text();
        const EntryPoint next = frame_head(play.g);
        EXPECT_EQ(play.s.reinizia, c.reason);
        if (c.reason != 0) {
            EXPECT_EQ(next, EntryPoint::MenuLoop);
            EXPECT_NE(play.drawn_text().find(c.message), std::string::npos);
            EXPECT_TRUE(play.written().empty()) << "a failed run writes nothing";
        } else {
            EXPECT_EQ(next, EntryPoint::FrameHead);
            EXPECT_EQ(play.drawn_text().find("STEPS"), std::string::npos);
        }
    }
}

TEST(PlayFrame, AFailurePlaysItsSoundAfterPresentingTheMessage) {
    PlayGame play("press 57\n");
    play.enter_play();
    play.s.passi = 2000;
    const auto frames = play.rt.frames_presented();
    play.sounds();
    frame_head(play.g);
    EXPECT_EQ(play.rt.frames_presented(), frames + 1);
    EXPECT_EQ(play.sounds(), std::vector<int>{12});
}

// Frames on which a held direction starts a move: the key frames, every
// ogni-th frame while the figure stands still.
TEST(PlayFrame, KeysAreReadOnKeyFramesOnly) {
    struct Case {
        Number turbo, ogni;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {0, 4, {3, 11, 19}},        // 8-frame moves, keys on counters 0 and 4
        {1, 2, {1, 5, 9, 13, 17}},  // turbo: 4-frame moves, keys on every second frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ogni " << c.ogni);
        PlayGame play("hold 1-60 205\n");
        play.s.map = 1;
        play.s.turbo = c.turbo;
        play.s.ogni = c.ogni;
        play.enter_play();
        std::vector<int> starts;
        for (int frame = 0; frame < 20; ++frame) {
            const auto before = play.s.mosse_Str.size();
            frame_head(play.g);
            if (play.s.mosse_Str.size() > before) starts.push_back(frame);
        }
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(PlayFrame, SelectRestartsOrLeavesByHowPlayWasEntered) {
    struct Case {
        Number map3, rivede;
        std::vector<int> keys;
        EntryPoint next;
        int frames;
    };
    const Case cases[] = {
        {-1, 0, {play_test::kKeySelect}, EntryPoint::MapRestart, 12},
        {-1, -1, {play_test::kKeySelect}, EntryPoint::MapRestart, 12},  // a recording becomes ordinary play
        {111, 1, {play_test::kKeySelect}, EntryPoint::MenuLoop, 12},    // a replay watched from the menu
        // The demonstration rides the slide: its next key frame is frame 19.
        {0, 1, {play_test::kKeySelect}, EntryPoint::MenuLoop, 20},
        {-1, 0, {play_test::kKeySelect, play_test::kKeyStart}, EntryPoint::MenuSetUp, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map3 " << c.map3 << " rivede " << c.rivede);
        // One cell to the right, then the keys from the key frame after it.
        std::string keys = "hold 12-20";
        for (int code : c.keys) keys += " " + std::to_string(code);
        PlayGame play(play_test::walk_right(1) + keys + "\n");
        play.s.map3 = c.map3;
        play.s.rivede = c.rivede;
        play.enter_play();
        int frames = 0;
        EntryPoint next = EntryPoint::FrameHead;
        while (next == EntryPoint::FrameHead && frames < 30) {
            next = frame_head(play.g);
            ++frames;
        }
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(frames, c.frames) << "Select acts on the first key frame it is held";
        EXPECT_EQ(play.s.rivede, c.next == EntryPoint::MenuSetUp ? c.rivede : 0);
    }
}

TEST(PlayFrame, SelectRestartsTheRunWithTheClockRunning) {
    PlayGame play(play_test::walk_right(1) + hold_at(12, {play_test::kKeySelect}));
    play.enter_play();
    EXPECT_EQ(play.frames(12), EntryPoint::MapRestart);
    EXPECT_EQ(play.s.giocx, 1);
    EXPECT_NEAR(play.s.tempo, 1.1, 1e-4) << "the clock stopped when the egg opened the exit";
    EXPECT_EQ(map_restart(play.g), EntryPoint::FrameHead);
    EXPECT_EQ(play.s.giocx, 0) << "back on the start cell";
    EXPECT_EQ(play.s.passi, 0);
    EXPECT_EQ(play.s.mosse_Str, "");
    play.frames(1);
    EXPECT_NEAR(play.s.tempo, 1.2, 1e-4) << "the play time goes on";
}

TEST(PlayFrame, ZoomAndViewKeys) {
    struct Case {
        const char* name;
        Number mappafissa;
        std::vector<int> keys;
        Number zoom, fixed, rotazione, giocdir, video;
        const char* moves;  // what the move string holds after the frame
    };
    using namespace play_test;
    const Case cases[] = {
        {"A with Start, scrolling view", 0, {kKeyA, kKeyStart, kKeyRight}, 1, 0, 0, 2, 0, ""},
        {"A with Start, fixed view", 1, {kKeyA, kKeyStart, kKeyRight}, 2, 0, 0, 1, 0, "1"},
        {"Start", 0, {kKeyStart}, 2, 1, 0, 2, 0, ""},
        {"R", 1, {kKeyR}, 2, 1, 1, 3, 0, ""},
        {"L", 1, {kKeyL}, 2, 1, 3, 1, 0, ""},
        {"L with R", 1, {kKeyL, kKeyR}, 2, 1, 0, 2, 0, ""},
        {"B with L", 1, {kKeyB, kKeyL, kKeyRight}, 2, 1, 2, 2, 180, ""},
        {"B with R", 1, {kKeyB, kKeyR, kKeyRight}, 2, 1, 0, 2, 180, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(hold_at(4, c.keys));
        play.s.mappafissa = c.mappafissa;
        play.enter_play();
        play.frames(4);  // the fourth frame is the first key frame
        EXPECT_EQ(play.s.zoom, c.zoom);
        EXPECT_EQ(play.s.mappafissa, c.fixed);
        EXPECT_EQ(play.s.rotazione, c.rotazione);
        EXPECT_EQ(play.s.giocdir, c.giocdir);
        EXPECT_EQ(play.s.video, c.video);
        EXPECT_EQ(play.s.mosse_Str, c.moves);
        play.frames(2);  // a turned picture is drawn through the off-screen surface
    }
}

TEST(PlayFrame, TheWholePictureTurnsBackByTheSameKeys) {
    PlayGame play(hold_at(4, {play_test::kKeyB, play_test::kKeyR}) + hold_at(8, {play_test::kKeyB, play_test::kKeyR}));
    play.s.video = 30;
    play.enter_play();
    play.frames(4);
    EXPECT_EQ(play.s.video, 150);
    play.frames(4);
    EXPECT_EQ(play.s.video, 30);
}

TEST(PlayFrame, FrameRateKeysWrapAndSetThePace) {
    struct Case {
        Number lfps, editor;
        std::vector<int> keys;
        Number after;
    };
    using namespace play_test;
    const Case cases[] = {
        {90, 0, {kKeyY}, 100},  {100, 0, {kKeyY}, 10}, {10, 0, {kKeyX}, 100},
        {20, 0, {kKeyX}, 10},   {65, 0, {kKeyY}, 75},  {65, 0, {kKeyY, kKeyX}, 65},
        {105, 0, {kKeyY}, 15},  // other rates keep their remainder
        {105, 0, {kKeyY, kKeyX}, 105},
        {30, 1, {kKeyY}, 30},  // not in the editor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lfps " << c.lfps << " editor " << c.editor);
        PlayGame play(hold_at(4, c.keys));
        play.s.lfps = c.lfps;
        play.s.editor = c.editor;
        play.enter_play();
        play.frames(4);
        EXPECT_EQ(play.s.lfps, c.after);
        const std::int64_t before = play.backend().clock_ns();
        play.frames(1);
        EXPECT_NEAR(play.backend().clock_ns() - before, kNanosecondsPerSecond / to_int(c.after), 1)
            << "play is paced at the new rate";
    }
}

// A slide names a screen direction; the forced move goes the slide's way on
// the board whatever the view, on the frame after the move that entered it.
TEST(PlayFrame, ASlideCarriesTheFigureOn) {
    struct Case {
        Number rotazione;
        int key;  // the key that moves down the board under that view
    };
    const Case cases[] = {{0, play_test::kKeyDown}, {1, play_test::kKeyLeft}, {2, play_test::kKeyUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotazione " << c.rotazione);
        PlayGame play(hold_at(4, {c.key}));
        play.enter_play();
        play.s.rotazione = c.rotazione;
        play.frames(11);  // the move down ends on frame 10
        EXPECT_EQ(play.s.mosse_Str, "2");
        EXPECT_EQ(play.s.scivolo, 1 + c.rotazione) << "the slide's direction as shown";
        play.frames(1);
        EXPECT_EQ(play.s.mosse_Str, "21") << "the forced move starts at once";
        play.frames(10);
        EXPECT_EQ(play.s.giocx, 1);
        EXPECT_EQ(play.s.giocy, 1);
        EXPECT_EQ(play.s.passi, 2);
    }
}

TEST(PlayFrame, TheLevelEndsAfterTwiceTheRatePlusTwoFramesOnTheOpenExit) {
    PlayGame play(play_test::walk_right(2));
    play.enter_play();
    int frames = 0;
    EntryPoint next = EntryPoint::FrameHead;
    while (next == EntryPoint::FrameHead && frames < 100) {
        next = frame_head(play.g);
        ++frames;
    }
    EXPECT_EQ(next, EntryPoint::LevelEnd);
    EXPECT_EQ(frames, 40) << "on the exit after frame 18, counted 2 to 22 on frames 19 to 39";
    EXPECT_EQ(play.s.finelivello, 22);
    EXPECT_NEAR(play.s.tempo, 1.1, 1e-4) << "the clock stopped when the exit opened on frame 10";
}

}  // namespace
}  // namespace zolp
