// How one board cell looks: its sprite, its lift, its blend mode and whether
// a floor goes under it, decided by the class and parameter letters of the
// piece shown there.
#pragma once

#include <string>

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// The letter held in a class or parameter field; '\0' when the field is empty.
inline char letter_of(const std::string& field) { return field.empty() ? '\0' : field[0]; }

// The piece that slide `piece` shows on this frame: its descriptor's
// animation characters 9 to 12 in turn, each for two counts of animazione. A
// missing character gives piece -chrdiff.
Number slide_frame(const State& s, Number piece);

// From the cell just looked up (va, tipo_Str, tipo2_Str at xr, yr): tile, its
// lift diff, its blend mode am and sotto (1 when a floor goes under it).
void cell_look(Game& g);

// The same for the cell ahead of a figure moving down the screen (vaR,
// tipoR_Str, tipoR2_Str) into tileR, diffR, amR and sottoR.
void cell_ahead_look(Game& g);

}  // namespace zolp
