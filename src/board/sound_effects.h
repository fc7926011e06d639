// Sound effects, placed by the figure's position on the screen.
#pragma once

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// Plays sound slot `numero` when the sounds are on. `aspetta` 0 plays it now;
// 1 plays it only on a random draw of 0 to lfps that hits lfps; any other
// value plays nothing. A sound that plays first stops every other one. With
// stereo 1 the figure's screen position (zxp, zyp) gives the pan and lowers
// the volume by the distance from row 180 (kept in distanza).
void SuonaEFFETTO(Game& g, Number numero, Number aspetta);

}  // namespace zolp
