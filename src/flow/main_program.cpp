/*
 * Starts the runtime with each build's window settings and drives the game as a chain of screens.
 * Each screen function returns the EntryPoint of the next one, which CorpoPROGRAMMA hands back to
 * run_screen without end. Leaving the loop takes a thrown ProgramExit. The runner lambda lets that
 * exception pass after showing the finished game to the headless driver's at_end callback.
 */
#include "flow/main_program.h"

#include <memory>

#include "flow/finale.h"
#include "flow/level_end.h"
#include "flow/menu.h"
#include "flow/menu_zoom.h"
#include "flow/play_frame.h"
#include "flow/play_start.h"
#include "flow/startup_title.h"
#include "platform/program.h"
#include "platform/program_exit.h"

namespace zolp {

WindowSettings project_settings(Build build) {
    // The handheld plays every sound centred; the volume still follows the
    // figure's distance.
    if (build == Build::Handheld) return {320, 240, true, 60, false, false};
    return {640, 480, false, 60, true, true};
}

int AvvioPROGRAMMA(Backend& backend, Build build, const std::string& folder, std::uint32_t seed,
                   const std::function<void(const Game&)>& at_end, std::vector<DrawCall>* draw_log) {
    return run_program(
        backend, project_settings(build), folder,
        [&](Runtime& rt) {
            rt.set_draw_log(draw_log);
            // The state is large: it lives on the heap for the whole run.
            auto game = std::make_unique<Game>(rt);
            // ProgramExit is caught only so that at_end sees the game after shutdown has written
            // the files back. The rethrow passes the exit on to run_program.
            try {
                CorpoPROGRAMMA(*game);
                rt.runtime_exit();  // reached only if the main program returned
            } catch (const ProgramExit&) {
                if (at_end) {
                    rt.shutdown();
                    at_end(*game);
                }
                throw;
            }
        },
        seed);
}

void CorpoPROGRAMMA(Game& g) {
    // Every screen returns its successor, so at is the only state the loop keeps.
    EntryPoint at = EntryPoint::StartUp;
    for (;;) at = run_screen(g, at);
}

EntryPoint run_screen(Game& g, EntryPoint at) {
    switch (at) {
        case EntryPoint::StartUp: return start_up(g);
        case EntryPoint::Title: return title(g);
        case EntryPoint::MenuFirstSetUp: return menu_first_set_up(g);
        case EntryPoint::MenuSetUp: return menu_set_up(g);
        case EntryPoint::MenuLoop: return menu_loop(g);
        case EntryPoint::ZoomTransition: return zoom_transition(g);
        case EntryPoint::PlayStart: return play_start(g);
        case EntryPoint::MapStart: return map_start(g);
        case EntryPoint::MapRestart: return map_restart(g);
        case EntryPoint::FrameHead: return frame_head(g);
        case EntryPoint::LevelEnd: return level_end(g);
        case EntryPoint::NextMap: return next_map(g);
        case EntryPoint::Finale: return finale(g);
    }
    // Reached only when at holds a value outside the listed cases, which then restarts at the
    // title.
    return EntryPoint::Title;
}

}  // namespace zolp
