// Ending the program from anywhere inside the game.
#pragma once

#include <stdexcept>

namespace zolp {

// Thrown by end_program, runtime_exit and the array index check; caught by the program
// entry, which writes the line store back and exits cleanly. Unwinding keeps
// every object alive until then, so no state is lost or left half-done.
struct ProgramExit {
    int error = 0;  // runtime error code; 0 for an ordinary end
};

}  // namespace zolp
