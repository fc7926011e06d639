// Writing the progress and the options to the player file.
#pragma once

#include "state/game.h"

namespace zolp {

// The progress at the end of a won map: map's two digits (m_Str, ma1, ma2) as
// the letters 'A' + digit of lines 1 and 2.
void store_progress(Game& g);

// Sounds, walls, glass, turbo and language to lines 3 to 7, each as its number
// text (through riga_Str); the options that default to on are written
// inverted, so that a missing line reads as on.
void store_options(Game& g);

// Both writers also give the player file every line of its layout that it
// lacks (the name, the progress map2, the options as they stand), so that a
// player file that was missing, or deleted to start over, is created whole.
// Lines that the file holds are kept as they are.

}  // namespace zolp
