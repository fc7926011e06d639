// A readable listing of the whole game state, for tests and debugging.
#pragma once

#include <ostream>

#include "state/state.h"

namespace zolp {

// Writes one "name = value" line per global, in the order of the state list:
// numbers as the game writes them, strings as they stand, and every element of
// an array as "name(i) = value" or "name(i,j) = value". An array without
// elements gives the single line "name = (no elements)".
void dump_state(const State& state, std::ostream& out);

}  // namespace zolp
