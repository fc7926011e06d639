// The player figure (the cursor box in the map editor) and the count of the
// frames spent on the open exit.
#pragma once

#include "state/game.h"

namespace zolp {

// Acts only in the turn of the figure's own cell (xr, yr = giocx, giocy) while
// a map is played (sceltamenu -1). Leaves the figure's grid point in zxp,
// zyp. In the editor draws the translucent cursor box; otherwise draws the
// figure's frame for its facing and move, its blink, its slide frames (with
// the occasional slide sound) or, on the open exit, its exit frames, counting
// finelivello up and playing the exit sound once.
void DisegnaPERSONAGGIO(Game& g);

}  // namespace zolp
