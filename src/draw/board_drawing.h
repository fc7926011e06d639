// The board of the current map, drawn for one frame.
#pragma once

#include "state/game.h"

namespace zolp {

// Draws the board for the grid that Margini placed: rows from the top down,
// each row's columns left to right (right to left while the figure faces
// right), the fixed view's whole board or the scrolling view's window around
// the figure, turned by rotazione. Each cell stacks its floor and piece; while
// the figure moves down the screen its target cell is drawn just before the
// figure and a raised target again after it; a booth puts the figure between
// the glass of its back and front sides. Calls DisegnaPERSONAGGIO for every
// cell on the board.
void DisegnaSCHEMA(Game& g);

}  // namespace zolp
