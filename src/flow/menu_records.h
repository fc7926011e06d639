// The records of the chosen map, shown while B is held on the records entry.
#pragma once

#include "state/game.h"

namespace zolp {

// Reads line `map` of the records file and draws its fewest steps, most points
// and best time, each with its holder's name.
void draw_map_records(Game& g);

}  // namespace zolp
