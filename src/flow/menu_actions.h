// What the entry under the menu cursor does while B is held.
#pragma once

#include <optional>

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// Runs after the menu frame was shown. Play, watching the chosen map's replay
// and the demonstration leave through the zoom transition (play with the
// editor on goes straight to the play start), with map, rivede and map3 set
// for the play start; the language, the readme and the options act and the
// menu goes on; the last entry stores the options and ends the program
// (when they do not reach the disk, a notice says so and waits for a key
// first).
// Returns the entry point that the menu leaves to, or nothing for the next
// menu frame.
std::optional<EntryPoint> menu_action(Game& g);

}  // namespace zolp
