// Drawing one menu frame.
#pragma once

#include "state/game.h"

namespace zolp {

// Draws the menu over the background colour: the backdrop (sprite 0) at half
// size with the player name and the map counter beside it, the editor note,
// the records of the chosen map while B is held on the records entry, the
// entries with the on/off words of the options, and the wobbling title. The
// last entry selected shows alone, large, over a red screen. Advances the
// title's swing.
void draw_menu(Game& g);

}  // namespace zolp
