// The first two screens: start-up and title.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// One black frame, the configuration (the program ends here when it leaves
// the game unable to run), the 320 x 240 screen and the runtime switches of
// the settings.
EntryPoint start_up(Game& g);
// The title picture faded in, the title sprites over it, a sound, a key.
EntryPoint title(Game& g);

}  // namespace zolp
