// Running a program body on a runtime, from start-up to a clean end.
#pragma once

#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace zolp {

// Starts the runtime with `settings` in `folder`, runs `body`, and ends the
// program however it ends (return, end_program, an index error): an error
// that ended it is recorded (set_error), the line store is written back, the
// error is reported on stderr, and the exit code is returned (0, or the error
// number; 7 when a change to a file did not reach the disk: it could not be
// written back, or the file could not be read and the lines put to it were
// dropped). A refusal of the game data (Runtime::refuse_game_data) is
// reported on stderr as its one line and gives 1.
int run_program(Backend& backend, const WindowSettings& settings, const std::string& folder,
                const std::function<void(Runtime&)>& body, std::uint32_t seed);

// Seed for random_int taken from the clock.
std::uint32_t clock_seed();

// The folder that holds the running program.
std::string program_folder(const char* argv0);

}  // namespace zolp
