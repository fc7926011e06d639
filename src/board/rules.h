// The rules of a move: the figure's steps, one frame at a time.
#pragma once

#include "state/game.h"

namespace zolp {

// One frame of the figure's moves; the play loop calls it once per play frame
// outside the editor, with ok set to 0 before.
//
// While recording (rivede -1) the A button first adds the next page letter to
// the replay. A direction in tasdir (a board direction, -1 for none) starts a
// move: the figure turns to face it and its digit is added to the move string
// (and to the replay while recording; while watching, rep moves on). A move
// off the board, onto a blocking piece ("M", "B", "U", "N") or through a
// closed booth side is refused at once: movimento -1, ok 1. Otherwise the move
// runs for 8 calls (4 with turbo), moving the figure's pixel offset along its
// facing, and on the last one applies the cell it leaves (booths turn, sinking
// cells become holes, chicks are taken), moves the figure and applies the cell
// it enters (slides, steps, points, eggs, switches). Entering a slide leaves
// scivolo at the slide's screen direction and movimento at 0 for the play
// loop to start the forced move.
void AzioniGIOCO(Game& g);

// The points of the cell just entered, from its letters in tipo_Str and
// tipo2_Str, into pt; punti grows by pt, doubled with turbo.
void Punteggi(Game& g);

}  // namespace zolp
