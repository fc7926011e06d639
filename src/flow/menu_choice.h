// Moving the menu cursor and choosing the map.
#pragma once

#include "state/game.h"

namespace zolp {

// Up and down move the cursor opz over the entries; left and right step the
// chosen map through 0 to map2 and round, rendering its backdrop afresh. The
// demonstration entry always shows map 0: coming onto it keeps the chosen map
// in map5, leaving it by up or down gives it back. Runs while the name is not
// being edited.
void move_cursor_and_choose_map(Game& g);

}  // namespace zolp
