// The closing cut-scene after the last map of the map set.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// Plays the sixteen scenes at 16 frames per second over a floor of floor
// sprites, reading only the volume keys, then leaves sprite 0 as a 1 x 1
// picture, waits for a key and goes on at the title.
EntryPoint finale(Game& g);

}  // namespace zolp
