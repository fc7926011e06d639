// One running game: the runtime it draws and plays through, and its state.
#pragma once

#include "platform/runtime.h"
#include "state/state.h"

namespace zolp {

struct Game {
    Runtime& rt;
    State s;
    // Forced slide moves in a row since the figure last stood still; the
    // play loop stops a chain of slides that runs in a circle with it.
    int forced_moves = 0;
    explicit Game(Runtime& r) : rt(r) {}
};

}  // namespace zolp
