// The end of every shown frame, and the plain background some screens start from.
#pragma once

#include "state/game.h"

namespace zolp {

// Lays the old-TV scanlines over the finished picture when vecchiatv is above
// 0, draws the volume bar while tasvol2 counts down, then presents the frame.
void mostraschermo(Game& g);

// Fills the 320 × 240 drawing area with the background colour coloresfondo,
// in whatever blend mode is current.
void Cls(Game& g);

}  // namespace zolp
