// The check, made once the configuration files have been read, that they
// gave the game what it cannot start without. The reading itself asks for
// nothing: any entry may be missing, and most only leave a default. These
// few leave a game that cannot be played or left: a menu where no key acts
// and nothing is drawn, or maps that are not there.
#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace zolp {

// What the configuration leaves the game without, each a short phrase that
// names the entry that gives it; empty when nothing is missing:
// - direction keys (TASTI): the menu's cursor and the figure move with them;
// - a key for button B in either set (TASGP, TASCE): every menu entry, the
//   last one that ends the program included, acts only while B is held;
// - menu entries (MENUT) and a text for at least one of them (MENU0, MENU1);
// - the map set's map file, holding the set's last map (MAPPE).
// Reads the map file through the line store; changes no global.
std::vector<std::string> configuration_shortfalls(Game& g);

// Ends the program through Runtime::refuse_game_data when the configuration
// falls short, with one line that names the first configuration file and
// all that is missing. Without a first configuration file there is nothing
// to check: the programs deal with that before the game starts.
void refuse_unusable_configuration(Game& g);

}  // namespace zolp
