// The program entry and the main program that joins the screens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "flow/entry_points.h"
#include "platform/backend.h"
#include "state/game.h"

namespace zolp {

// The settings each program hands the runtime before it starts it.
enum class Build { Desktop, Handheld };
WindowSettings project_settings(Build build);

// Starts the runtime with the build's settings in `folder`, runs the main
// program and ends the runtime; returns the exit status. For the headless
// driver: `at_end`, when given, sees the game as it stood when the program
// ended, its files already written back; `draw_log` records the drawing and
// sound calls.
int AvvioPROGRAMMA(Backend& backend, Build build, const std::string& folder, std::uint32_t seed,
                   const std::function<void(const Game&)>& at_end = {},
                   std::vector<DrawCall>* draw_log = nullptr);

// Runs the screens from the start-up on; the program ends inside it.
void CorpoPROGRAMMA(Game& g);

// One screen from its entry point to the entry point of the next.
EntryPoint run_screen(Game& g, EntryPoint at);

}  // namespace zolp
