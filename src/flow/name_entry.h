// Editing the three-letter player name on its menu entry.
#pragma once

#include "state/game.h"

namespace zolp {

enum class NameStep {
    Done,     // the step ran to its end
    Refused,  // a refused name: the rest of the step was skipped
};

// One step of the name entry, run on every menu frame after the keys were
// read; acts only while the cursor opz is on the name entry. B starts the
// editing on the first letter; left and right move the letter cursor, up and
// down step the letter back or forward through A to Z. Start, Select, A, X,
// Y, L or R confirm: a name on the refused list sounds a warning and stays
// under edit, any other name ends the editing and is written to the player
// file at once; when it does not reach the disk a notice says so and waits
// for a key.
NameStep name_entry_step(Game& g);

}  // namespace zolp
