// Turning the whole map string by one row or one cell (the editor's B key).
#pragma once

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// Shifts mappa_Str in board direction `direction` (0 up, 1 right, 2 down,
// 3 left): rows move up or down by one, the row pushed off coming in on the
// other side; cells move left or right by one place in reading order, the
// cell pushed off a row going on to the next row (the last cell of the map to
// the first). Leaves the cut points in sc1, sc1l, sc2, sc2l and the two parts
// in m1_Str, m2_Str; the map keeps its length.
void scroll_map(Game& g, Number direction);

}  // namespace zolp
