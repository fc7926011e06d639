// Zero padding of numbers and folding of values by an upper bound.
#pragma once

#include <string>

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// The text of `numero` with "0" characters put in front until it is at least
// `cifre` characters long (the sign and a decimal point count). A longer text
// comes back unchanged. Leaves the bare text in n_Str and the result in m_Str.
std::string NumeroCIFRE(Game& g, Number numero, Number cifre);

// A value above `ma` loses ma + 1; then a value below `mi` gains ma + 1.
// Each step is taken at most once, so only a value within one step of the
// range is folded into it.
Number GiroLIMITI(Number variabile, Number mi, Number ma);

}  // namespace zolp
