// The four options of the menu.
#pragma once

#include "state/game.h"

namespace zolp {

// The option of menu entry `entry`: sounds, walls, glass and turbo for the
// entries 7 to 10.
Number& menu_option(State& s, Number entry);

// Switches the option of menu entry `entry` (sounds, walls, glass, turbo for
// the entries 7 to 10) between 0 and 1.
void switch_menu_option(Game& g, Number entry);

}  // namespace zolp
