// The map string and the five small operations that read and change it: the
// piece of a cell under the view rotation, the rewrite of one cell, a piece's
// sprite number and the board step of a direction.
#pragma once

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// The board is 16 × 16 cells; the map string holds them row after row.
inline constexpr int kBoardSide = 16;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;

// Looks up cell (xr, yr): pez = the stored piece, va = the piece shown under
// the view rotation, tipo_Str and tipo2_Str = the class and parameter letters
// of the shown piece. A cell beyond the end of the map string reads as piece
// -35, which the array rule turns into descriptor 93; a map byte above the 128
// pieces ends the program with error 9.
void MappaLeggeTILE(Game& g);

// MappaLeggeTILE for a caller that has just set xr, yr to the whole numbers
// x, y (each within ±2^16): the cell's place is counted in int.
void MappaLeggeTILE(Game& g, int x, int y);

// The same lookup for the cell ahead, (xrR, yrR), into pezR, vaR, tipoR_Str
// and tipoR2_Str; the outputs of MappaLeggeTILE stay as they are.
void MappaLeggeTILE2(Game& g);

// Map characters as pieces: a character's code less chrdiff, counted in int
// while chrdiff is a whole number (read once, for the lookups of a cell).
class PieceOfCode {
public:
    explicit PieceOfCode(Number chrdiff) : chrdiff_(chrdiff), whole_(whole_number(chrdiff, offset_)) {}
    Number operator()(int code) const {
        return whole_ ? to_number(code - offset_) : static_cast<Number>(code) - chrdiff_;
    }

private:
    Number chrdiff_;
    int offset_ = 0;
    bool whole_;
};

// Writes newtipo_Str into cell (giocx, giocy) of the map string and leaves the
// cell's position in p. The map keeps its length: an empty newtipo_Str, or a
// cell beyond the end of the string, changes nothing, and only the first
// character of a longer newtipo_Str is written.
void MappaModificaXY(Game& g);

// The sprite number of piece `valore`: characters 4 to 6 of its descriptor,
// also left in numero_Str; 0 when they do not begin with a number.
Number PezzoSPRITE(Game& g, Number valore);

// The x step (pos 0) or the y step (pos 2) of direction `valore` (0 up,
// 1 right, 2 down, 3 left), also left in numero; 0 for any other direction.
Number DirezioneXY(Game& g, Number valore, Number pos);

}  // namespace zolp
