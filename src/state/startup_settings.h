// The start-up settings: from the game's files to its start-up state.
#pragma once

#include "state/game.h"

namespace zolp {

// Sets the defaults, reads the player's name, both configuration files (with
// their sprite sheets, sprites and sounds) and the player's options, then
// derives the key-reading period and the volume. Runs once at start-up; on
// return no background picture is set and the back buffer is black.
void Impostazioni(Game& g);

}  // namespace zolp
