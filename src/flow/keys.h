// Reading the held keys into the game's key flags, and the volume keys.
#pragma once

#include "state/game.h"

namespace zolp {

// Sets tasdir from the four direction keys, turned by the view rotation so
// that they act on the board as it is shown; sets the button flags from both
// configured key sets and tastlr from the shoulder buttons; reads the volume
// keys while the sounds are on. Only ever sets flags: callers clear first.
void Tasti(Game& g);

// Clears every button flag, tastlr and tasvol; leaves tasdir alone.
void TastiAZZERA(Game& g);

// Whether a button other than B is flagged: A, X, Y, L, R, Select or Start.
bool button_other_than_b(const State& s);

// Page Down and the digit key 1 lower the volume, Page Up and the digit key 2
// raise it, by one fiftieth of volumemax per key held, kept within 0 to
// volumemax; a change shows the volume bar for 25 frames.
void ControlloVOLUME(Game& g);

}  // namespace zolp
