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

// How the view enlarges board sprites: read once for all the sprites of a
// board, which drawing it changes neither zoom, mappafissa nor fix069.
struct SpriteView {
    bool enlarged = false;  // zoom > 1 in the scrolling view
    Number zo = 1;          // the scale of the visibility test: zoom when enlarged
    // Whether zo (and, when enlarged, fix069) are whole numbers small enough
    // that places counted in half pixels stay exact in int.
    bool whole = true;
    int whole_zo = 1;
    int whole_wall_drop = 0;
};
SpriteView sprite_view(const State& s);

// Draws board sprite `numero` for the grid point (zxs, zys), in unenlarged
// pixels, lifted by `zydiff`, in blend mode `alfamode`. The zoomed scrolling
// view enlarges it (a sprite without lift is raised by zoom pixels first, a
// wall by 3 pixels less plus fix069). Nothing is drawn unless one of its four
// corners falls on the screen. The blend mode is set only when `alfamode`
// differs from exam, the mode last applied here.
void DisegnaSPRITE(Game& g, Number alfamode, Number numero, Number zxs, Number zys, Number zydiff);

// A sprite's grid point and lift counted in half pixels, each within ±2^18:
// the scrolling board moves with the figure in steps of half a pixel.
struct HalfPixels {
    int x = 0, y = 0, lift = 0;
};

// The same for a place in half pixels, with the view read once for many
// sprites: the board's cells are drawn this way.
void DisegnaSPRITE(Game& g, const SpriteView& view, Number alfamode, Number numero, const HalfPixels& at);

}  // namespace zolp
