// What the two cells of a completed move do: the cell the figure leaves and
// the cell it enters.
#pragma once

#include "state/game.h"

namespace zolp {

// The cell the figure leaves, still at (giocx, giocy), as the snapshot in
// extipo_Str, extipo2_Str and expez holds it: a booth turns one step, a
// sinking cell becomes the hole piece, a chick is taken; the last of these
// writes its character, and each plays its sound.
void apply_left_cell(Game& g);

// The cell the figure has just entered, now (giocx, giocy), with the letters
// it had when the move started (tipo_Str, tipo2_Str): a slide starts the
// forced move, steps and points are counted, a "U" parameter leaves "^", an
// egg is taken and a switch rewrites the whole map.
void apply_entered_cell(Game& g);

}  // namespace zolp
