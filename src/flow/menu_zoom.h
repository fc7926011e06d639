// The transition from the menu into play.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// The menu backdrop grows from its place at half size to nearly the whole
// screen in 8 frames at 30 frames per second; then the play start.
EntryPoint zoom_transition(Game& g);

}  // namespace zolp
