#include "state/number_helpers.h"

#include "platform/strings.h"

namespace zolp {

std::string NumeroCIFRE(Game& g, Number numero, Number cifre) {
    State& s = g.s;
    string_assign_number(s.n_Str, numero);
    s.m_Str = "";
    // Counting up compares as numbers, so a fractional width pads by its
    // whole part and a width not above the length adds nothing.
    for (Number z = 1; z <= cifre - string_length(s.n_Str); ++z) s.m_Str += "0";
    string_concat_number(s.m_Str, numero);
    return s.m_Str;
}

Number GiroLIMITI(Number variabile, Number mi, Number ma) {
    if (variabile > ma) variabile = variabile - (ma + 1);
    if (variabile < mi) variabile = variabile + (ma + 1);
    return variabile;
}

}  // namespace zolp
