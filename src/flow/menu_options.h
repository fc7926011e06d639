// The language and the four options of the menu, and their storing.
#pragma once

#include "state/game.h"

namespace zolp {

// The option of menu entry `entry`: sounds, walls, glass and turbo for the
// entries 7 to 10.
Number& menu_option(State& s, Number entry);

// Switches the option of menu entry `entry` (sounds, walls, glass, turbo for
// the entries 7 to 10) between 0 and 1.
void switch_menu_option(Game& g, Number entry);

// Writes sounds, walls, glass, turbo and language to lines 3 to 7 of the
// player file, each as its number text; the options that default to on are
// written inverted, so that a missing line reads as on.
void store_options(Game& g);

}  // namespace zolp
