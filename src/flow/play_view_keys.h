// The keys of a play frame that change how the board is shown and how fast
// play runs. Each reads the key flags of this frame.
#pragma once

#include "state/game.h"

namespace zolp {

// A with Start in the scrolling view swaps zoom 2 and 1. True when it did:
// the rest of the frame is skipped.
bool zoom_key(State& s);

// B with one shoulder button turns the whole picture to its angle's distance
// from 180 degrees; with the "RR" shoulder (tasl) the view also turns by half
// a turn. True when it did: the rest of the frame is skipped.
bool whole_picture_turn(State& s);

// Y raises and X lowers lfps by 10; after either, lfps is folded into 10 to 99
// (100 stays) and play is paced at it.
void frame_rate_keys(Game& g);

// One shoulder button turns the view a quarter turn; the figure turns with
// it, so it keeps facing the same way on the board.
void view_turn(State& s);

// Start switches between the fixed and the scrolling view and places the
// board grid for the new view.
void fixed_view_key(Game& g);

}  // namespace zolp
