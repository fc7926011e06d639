// The play screens run the way the main program runs them, from play start
// to where play leaves them: for the tools and tests that watch a map's
// stored replay or the demonstration, or play a map, and read what the run
// did.
#pragma once

#include "flow/entry_points.h"
#include "flow/level_end.h"
#include "flow/play_frame.h"
#include "flow/play_start.h"
#include "platform/headless/key_script.h"
#include "state/game.h"

namespace zolp::tools {

// How the menu enters play (map3): watching the chosen map's stored replay,
// or the demonstration on map 0.
inline constexpr Number kWatchFromMenu = 111;
inline constexpr Number kWatchDemonstration = 0;

// Keys for a headless game that watches replays: a press for every wait for
// a key, which every information page on the way makes.
inline KeyScript presses_for_pages() {
    KeyScript k;
    k.end = 100000000;
    k.explicit_end = true;
    k.presses.assign(1000, 57);
    return k;
}

struct PlayEnd {
    EntryPoint next;  // where play went: menu set-up, next map, menu loop, ...
    // The level-end counter when the level end was reached, else 0.
    Number level_end_count;
};

// Runs the play screens from play start with the play mode as set (map,
// rivede, map3, the view), until play leaves them or `max_frames` frames
// have passed. The run's figures (passi, punti, t1, t2, mosse_Str) stay as
// play left them.
inline PlayEnd run_play_screens(Game& g, int max_frames) {
    PlayEnd end{EntryPoint::PlayStart, 0};
    int frames = 0;
    for (;;) {
        switch (end.next) {
            case EntryPoint::PlayStart: end.next = play_start(g); break;
            case EntryPoint::MapStart: end.next = map_start(g); break;
            case EntryPoint::MapRestart: end.next = map_restart(g); break;
            case EntryPoint::FrameHead:
                if (++frames > max_frames) return end;
                end.next = frame_head(g);
                break;
            case EntryPoint::LevelEnd:
                end.level_end_count = g.s.finelivello;
                end.next = level_end(g);
                break;
            default: return end;
        }
    }
}

// Watches map `map` as the menu starts it (`map3` kWatchFromMenu for its
// stored replay, kWatchDemonstration for the demonstration), from the animation
// counter's first frame, in the fixed view as the menu leaves it or with
// `fixed_view` 0 in the scrolling view.
inline PlayEnd watch_map(Game& g, Number map, Number map3, int max_frames, Number fixed_view = 1) {
    State& s = g.s;
    s.map = map;
    s.map3 = map3;
    s.rivede = 1;
    s.editor = 0;
    s.rotazione = 0;
    s.mappafissa = fixed_view;
    s.animazione = 0;
    return run_play_screens(g, max_frames);
}

// Plays map `map` in ordinary play as the menu's play entry starts it, in the
// fixed view, from the animation counter's first frame, with the keys the
// platform gives.
inline PlayEnd play_map(Game& g, Number map, int max_frames) {
    State& s = g.s;
    s.map = map;
    s.map3 = -1;
    s.rivede = 0;
    s.editor = 0;
    s.rotazione = 0;
    s.mappafissa = 1;
    s.animazione = 0;
    return run_play_screens(g, max_frames);
}

}  // namespace zolp::tools
