// Cost of one play frame on the shipped data: a map of the shipped set in the
// scrolling view at zoom 2 with the figure, the panel and the frame's end
// (scanlines as configured), drawn on the headless platform; then the same
// frame with the whole picture turned by 180 degrees. Prints nanoseconds per
// frame; run it under callgrind with a small count for instructions.
//
// Usage: bench_play_frame [frames] [map] [plain|turned]   (default 2000
// frames of map 5, both kinds; run from the build's bin/, which holds the
// shipped Media)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "board/map_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double time_frames(zolp::Game& g, long frames) {
    const auto start = Clock::now();
    for (long frame = 0; frame < frames; ++frame) {
        g.s.animazione = static_cast<zolp::Number>(frame % 8);
        zolp::MappaRENDER(g);
        zolp::mostraschermo(g);
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(frames);
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 2000;
    const int map = argc > 2 ? std::atoi(argv[2]) : 5;
    const char* only = argc > 3 ? argv[3] : "";
    if (frames <= 0) return 0;
    zolp::HeadlessBackend backend;
    backend.set_end_with_script(false);
    backend.set_keep_last_frame(false);  // no frame is looked at
    zolp::Runtime rt(backend, 1);
    rt.runtime_startup({}, zolp::program_folder(argv[0]));
    zolp::Game g(rt);
    zolp::State& s = g.s;
    zolp::Impostazioni(g);
    rt.create_offscreen(0, 0, 320, 240);
    s.map = map;
    zolp::MappaCARICA(g);
    s.mappafissa = 0;
    s.zoom = 2;
    s.sceltamenu = -1;
    s.rotazione = 0;
    s.movimento = -1;
    s.direzione = -1;

    std::printf("play frame, map %d, scrolling view at zoom 2, %ld frames each\n", map, frames);
    if (std::strcmp(only, "turned") != 0) {
        s.video = 0;
        std::printf("plain frame          %10.0f ns/frame\n", time_frames(g, frames));
    }
    if (std::strcmp(only, "plain") != 0) {
        s.video = 180;
        std::printf("turned by 180 deg    %10.0f ns/frame\n", time_frames(g, frames));
    }
    return 0;
}
