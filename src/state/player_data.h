// Reading the player's name, options and progress from the player file.
#pragma once

#include "state/game.h"

namespace zolp {

// nome_Str from the first three characters of the name line, or "PL1" when the
// line has fewer than three. A missing file or line reads "NO_FILE" or
// "NO_DATA", which gives the name "NO_".
void read_player_name(Game& g);

// suoni, mostramuri, vetri, turbo and lingua from their lines, replacing
// whatever the configuration set.
void read_player_options(Game& g);

// The progress: ma1 and ma2 from the two progress letters, map2 = ma1 + ma2.
// When either line does not begin with a letter 'A' to 'J' (a missing file or
// line, lower case, anything else) the progress is 0.
void GiocatoreDATI(Game& g);

}  // namespace zolp
