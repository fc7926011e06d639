// Stepping through the maps with a direction key (map editor and test mode).
#pragma once

#include "state/game.h"

namespace zolp {

// Sets mapgioc (map2, or mapmax in test mode) and steps `map` by the screen
// direction of the key in tasdir: up +10, right +1, down -10, left -1, wrapped
// round within 0 to mapgioc.
void MappaSceglie(Game& g);

}  // namespace zolp
