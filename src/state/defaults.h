// The defaults that the start-up gives the global state before any file but
// the player's name is read.
#pragma once

#include "state/game.h"

namespace zolp {

// Sets the defaults in their fixed order, reads the player's name on the way,
// dimensions and empties the piece, key and text tables, and clears the key
// flags. Runs once, as the first step of Impostazioni.
void defaults_step(Game& g);

}  // namespace zolp
