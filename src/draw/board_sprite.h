// Where the board grid stands on the screen, and one board sprite put there.
#pragma once

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// The step from one board cell to the next on the screen grid, in
// unenlarged pixels.
inline constexpr Number kCellWidth = 20;
inline constexpr Number kCellHeight = 12;

// Sets the grid offsets bordox, bordoy for the view: the fixed view at (0, 28)
// ((0, 12) in the editor); the scrolling view at (24, 38), moved up and left
// by 48 and 40 pixels for each step of zoom ((-24, -2) at zoom 2); zoom 3
// puts both at -24.
void Margini(Game& g);

// Draws board sprite `numero` for the grid point (zxs, zys), in unenlarged
// pixels, lifted by `zydiff`, in blend mode `alfamode`. The zoomed scrolling
// view enlarges it (a sprite without lift is raised by zoom pixels first, a
// wall by 3 pixels less plus fix069). Nothing is drawn unless one of its four
// corners falls on the screen. The blend mode is set only when `alfamode`
// differs from exam, the mode last applied here.
void DisegnaSPRITE(Game& g, Number alfamode, Number numero, Number zxs, Number zys, Number zydiff);

}  // namespace zolp
