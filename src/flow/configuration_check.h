// The checks, made once the configuration files have been read, of what
// they gave the game. The reading itself asks for nothing: any entry may be
// missing, and most only leave a default. A few leave a game that cannot be
// played or left, a menu where no key acts and nothing is drawn: the game
// refuses to start on them. Maps that are not there are no such case: a map
// without its line starts with the line store's answer (NO_DATA, or NO_FILE
// for a missing map file) as the first cells of its top row, the rest empty
// and no start piece, and the editor can make it.
#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace zolp {

// Once the configuration files have been read: ends the program through
// Runtime::refuse_game_data, with one line that names the file and why, when
// a configuration file is there but the line store cannot read it (one in
// UTF-16, say); otherwise with one line that names the first configuration
// file and all that is missing, when the configuration leaves the game
// without
// - direction keys (TASTI): the menu's cursor and the figure move with them;
// - a key for button B in either set (TASGP, TASCE): every menu entry, the
//   last one that ends the program included, acts only while B is held;
// - menu entries (MENUT) or a text for at least one of them (MENU0, MENU1).
// Otherwise, when the map set's map file (MAPPE) is missing or lacks maps
// of the set (0 to its last), warns on one stderr line that names the map
// file and the maps it lacks; the game starts all the same. The map file is
// read through the line store; no global changes. Without a first
// configuration file there is nothing to check: the programs deal with that
// before the game starts.
void check_configuration(Game& g);

}  // namespace zolp
