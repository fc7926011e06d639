// How the game tells the player about a save: the editor's map save, and the
// saves of the records and the player file that did not reach the disk.
#pragma once

#include <string>

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// Draws `message` in the notices' large letters (advance 16, zoom 1.5), its
// first cell at x (kTextCentred centres it), at y.
void draw_save_message(Game& g, const std::string& message, Number x, Number y);

// Lays a translucent blue veil over the picture, draws `message` at x and
// y 100, presents the frame and waits for a key.
void show_save_notice(Game& g, const std::string& message, Number x);

}  // namespace zolp
