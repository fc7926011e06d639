// Ending the program from anywhere inside the game.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace zolp {

// The exit status of a program whose game data cannot run the game.
inline constexpr int kStatusUnusableData = 1;

// Thrown by end_program, runtime_exit and the array index check; caught by the program
// entry, which writes the line store back and exits cleanly. Unwinding keeps
// every object alive until then, so no state is lost or left half-done.
struct ProgramExit {
    explicit ProgramExit(int code = 0, std::string why = {}) : error(code), refusal(std::move(why)) {}

    int error = 0;  // runtime error code; 0 for an ordinary end
    // Not empty when the game refused to start on its data: the one line
    // that says why. The program then ends with kStatusUnusableData.
    std::string refusal;
};

}  // namespace zolp
