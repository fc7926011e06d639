// One running game: the runtime it draws and plays through, and its state.
#pragma once

#include "platform/runtime.h"
#include "state/state.h"

namespace zolp {

struct Game {
    Runtime& rt;
    State s;
    explicit Game(Runtime& r) : rt(r) {}
};

}  // namespace zolp
