// Clearing the button flags: the key reader does it between frames, the
// defaults once at start-up.
#pragma once

#include "state/state.h"

namespace zolp {

// Sets tastlr, the eight button flags and tasvol to 0; tasdir is left alone.
inline void clear_button_flags(State& s) {
    s.tastlr = 0;
    s.tasa = 0;
    s.tasb = 0;
    s.tasx = 0;
    s.tasy = 0;
    s.tasr = 0;
    s.tasl = 0;
    s.tassel = 0;
    s.tassta = 0;
    s.tasvol = 0;
}

}  // namespace zolp
