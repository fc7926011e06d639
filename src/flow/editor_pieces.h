// The editor's piece strip: stepping it, picking the piece under the cursor
// into it and placing its selected piece (scelta + 6) on the board.
#pragma once

#include "state/game.h"

namespace zolp {

// The selected piece becomes the piece shown in cell (xr, yr), already read
// into va.
void pick_piece(Game& g);

// Writes the selected piece, turned back by the view rotation, into the
// cursor's cell. A selection without a piece defined leaves the map as it is.
void place_piece(Game& g);

// Moves the strip by the screen direction of tasdir: up and down by six
// pieces, right and left by one, folded round within -8 to 85.
void step_strip(Game& g);

}  // namespace zolp
