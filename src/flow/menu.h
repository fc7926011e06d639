// The menu: the screen between the title and play.
#pragma once

#include <optional>

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// After the title: the cursor on entry 1 and map 0 chosen, then the menu
// set-up.
EntryPoint menu_first_set_up(Game& g);

// The view reset, the progress read afresh from the player file and the
// backdrop of the chosen map captured; keeps the map and the cursor. Then the
// menu loop.
EntryPoint menu_set_up(Game& g);

// Menu frames, one after the other, until an action leaves the menu: the zoom
// transition or the play start. The last entry ends the program.
EntryPoint menu_loop(Game& g);

// One menu frame: the keys, the name entry, the cursor and the map choice,
// the backdrop, the drawing, the frame shown, then the action of the entry
// under the cursor while B is held. Returns the entry point that the menu
// leaves to, or nothing when the next menu frame follows.
std::optional<EntryPoint> menu_pass(Game& g);

}  // namespace zolp
