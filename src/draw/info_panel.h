// The information panel drawn over the board on every play frame.
#pragma once

#include "state/game.h"

namespace zolp {

// Draws the black border of the scrolling view at zoom 1, the compass of the
// view rotation, and below zoom 3 the texts: the frame rate in test mode, the
// map, the eggs and chicks, and outside the editor the time (which also sets
// t1, t2 and their texts), steps and points, the blinking replay label and
// the recording sign. In the editor it adds the strip of 13 pieces to choose
// from; in test mode a red frame along the screen's edges. Leaves the blend
// mode translucent by animazione after the recording sign's turn.
void DisegnaINFO(Game& g);

}  // namespace zolp
