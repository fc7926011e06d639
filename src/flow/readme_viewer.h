// The readme text, shown a page of 16 lines at a time from the menu.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// The readme file of the language lingua, beside the program:
// "Leggimi.txt" (Italian, 0) or "Read_Me.txt" (English, 1).
std::string readme_file(const State& s);

// Shows the readme from its top, up and down scrolling a line at a time, the
// page drawn and shown only when it changes; a line "EOF" ends the text.
// Returns when A, X, Y, L, R, Start or Select is held.
void readme_viewer(Game& g);

}  // namespace zolp
