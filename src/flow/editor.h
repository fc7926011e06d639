// The map editor's keys inside the play frame: the way back to the menu, the
// map scroll, picking, placing and the strip, saving and the map choice; and
// the cursor step.
#pragma once

#include <optional>

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// In this order: Select with Start leaves for the menu set-up (in test mode
// with the editor off); B with a direction scrolls the map; X picks the piece
// under the cursor; Y places the selected piece, or with Start saves the map
// and ends the frame (FrameHead); A with a direction steps the strip; Select
// with a direction opens another map in the editor (MapStart).
std::optional<EntryPoint> editor_branch(Game& g);

// The cursor faces and steps in the board direction of the key, never off
// the board; with A held (the strip keys) it only turns.
void move_cursor(Game& g);

}  // namespace zolp
