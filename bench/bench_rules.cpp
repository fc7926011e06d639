// Speed of the rules of a move alone: the figure walks a slide-and-switch
// heavy 16 x 16 map of the shipped piece set, one call of the rules per
// frame as play makes them, nothing drawn. Prints moves per second and
// nanoseconds per move; run it under callgrind for instructions per move.
//
// Usage: bench_rules [moves]   (default 200000; run from the build's bin/,
// which holds the shipped Media)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/map_lookup.h"
#include "board/rules.h"
#include "platform/headless/headless_backend.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/number_helpers.h"
#include "state/startup_settings.h"

namespace {

// Slides that chain into each other, switches of every table and the gates,
// booths and bridges that they rewrite all over the board.
const char* const kMap[16] = {
    "################", "#s.C.11.3..DdDd#", "#..E.22.0..FfFf#", "#..G.1..3..HhHh#",
    "#..I.0..2..KLKL#", "#.9..;<=>?@.MNM#", "#..c.e.g.J..NMN#", "#.:.WX{}.......#",
    "#..1111...3333.#", "#..2......0....#", "#..C..E..G..I..#", "#.............##",
    "#.DdFfHhKLMN...##", "#..............#", "#..............#", "################",
};

// Board directions the figure tries in turn: 0 up, 1 right, 2 down, 3 left.
const int kWalk[] = {1, 1, 1, 1, 2, 2, 3, 3, 2, 1, 1, 0, 0, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 3, 0, 0, 3, 2};

}  // namespace

int main(int argc, char** argv) {
    const long moves = argc > 1 ? std::atol(argv[1]) : 200000;
    zolp::HeadlessBackend backend;
    backend.set_end_with_script(false);
    zolp::Runtime rt(backend, 1);
    rt.runtime_startup({}, zolp::program_folder(argv[0]));
    zolp::Game g(rt);
    zolp::State& s = g.s;
    zolp::Impostazioni(g);
    std::string map;
    for (const char* row : kMap) map += std::string(row).substr(0, 16);
    s.mappa_Str = map;
    s.giocx = 1;
    s.giocy = 1;
    s.movimento = -1;
    s.scivolo = -1;
    s.rivede = 0;

    long started = 0;
    std::size_t step = 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (started < moves) {
        // As in play: the frame after a slide was entered starts its forced
        // move; a frame on which the figure stands still takes the next
        // direction of the walk.
        s.tasdir = -1;
        if (s.scivolo > -1) {
            s.tasdir = zolp::GiroLIMITI(s.scivolo - s.rotazione, 0, 3);
            s.scivolo = -1;
        } else if (s.movimento == -1) {
            s.tasdir = kWalk[step++ % (sizeof kWalk / sizeof kWalk[0])];
        }
        if (s.tasdir > -1) ++started;
        if (s.mosse_Str.size() > 4096) s.mosse_Str.clear();  // keep the move string short
        s.ok = 0;
        zolp::AzioniGIOCO(g);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("rules: %ld moves in %.3f s: %.0f moves/s, %.0f ns per move\n", started, seconds,
                started / seconds, seconds * 1e9 / started);
    return 0;
}
