#include "board/rules.h"

namespace zolp {

// Each test replaces the value before it, so a class outweighs a parameter.
void Punteggi(Game& g) {
    State& s = g.s;
    s.pt = 0;
    if (s.tipo2_Str == "U") s.pt = 15;
    if (s.tipo2_Str == "A") s.pt = -5;
    if (s.tipo_Str == "I") s.pt = -10;
    if (s.tipo_Str == "O") s.pt = 25;
    if (s.tipo_Str == "P") s.pt = 35;
    if (s.tipo_Str == "C") s.pt = -1;
    s.punti += (s.turbo + 1) * s.pt;
}

}  // namespace zolp
