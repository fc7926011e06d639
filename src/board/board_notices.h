// The two moments when the board's own routines show the player something:
// the editor's map save and a page letter added to a recording. The board
// does not draw; the drawing layer above defines these (draw/board_notices.cpp),
// so the rules and the map file stay free of drawing code.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// Lays a blue veil over the picture, shows `message` in large letters,
// presents the frame and waits for a key.
void show_map_save_notice(Game& g, const std::string& message);

// Shows "Aggiungo info" over the current picture, presents the frame and
// waits for a key.
void show_page_letter_notice(Game& g);

}  // namespace zolp
