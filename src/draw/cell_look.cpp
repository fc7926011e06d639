#include "draw/cell_look.h"

#include <cmath>

#include "board/map_lookup.h"

namespace zolp {

namespace {

constexpr int kFirstAnimationCharacter = 9;
constexpr Number kBlockBlend = static_cast<Number>(-0.8);
constexpr Number kClosedExitBlend = static_cast<Number>(-0.5);

// An open exit shows its other sprite on the second half of the cycle:
// parameter "1" the next one, "2" the one before.
Number open_exit_step(const State& s, char parameter) {
    if (s.finelivello <= 0 || s.animazione <= 3) return 0;
    if (parameter == '1') return 1;
    if (parameter == '2') return -1;
    return 0;
}

}  // namespace

Number slide_frame(const State& s, Number piece) {
    const std::string& descriptor = s.pezzi_Str(piece);
    // Each frame character stands for two counts of animazione.
    int count = 0;
    const int at = whole_number(s.animazione, count)
                       ? kFirstAnimationCharacter + count / 2
                       : to_int(kFirstAnimationCharacter + std::trunc(s.animazione * static_cast<Number>(0.5)));
    const int code =
        at >= 0 && at < static_cast<int>(descriptor.size()) ? static_cast<unsigned char>(descriptor[at]) : 0;
    return PieceOfCode(s.chrdiff)(code);
}

void cell_look(Game& g) {
    State& s = g.s;
    const char kind = letter_of(s.tipo_Str);
    const char parameter = letter_of(s.tipo2_Str);
    s.tile = PezzoSPRITE(g, s.va);
    s.diff = 0;
    s.am = 0;
    s.sotto = 0;
    if (parameter == '!' && s.editor == 1) {  // shown only in the editor, cycling
        s.diff = -14;
        s.sotto = 1;
        s.tile += 4 * s.animazione;
    }
    if (parameter == 'P') {
        s.diff = -8;
        s.sotto = 1;
        // Now and then, the fewer chicks are left the more often, a class "N"
        // piece shows one of its two other sprites.
        if (kind == 'N' && static_cast<Number>(g.rt.random_int(2 * s.uova2 + 1)) == s.uova2)
            s.tile += 1 + g.rt.random_int(1);
    }
    if (kind == 'B') {
        s.diff = -20;
        s.am = kBlockBlend;
        s.sotto = 1;
    }
    if (kind == 'M') {
        s.diff = -16;
        s.sotto = 0;
        // Walls of parameter "X" and "Y" stand lower on a floor and flicker to
        // the sprite two after or two before their own.
        if (parameter == 'X' || parameter == 'Y') {
            s.diff = -10;
            s.sotto = 1;
            if (g.rt.random_int(50) < 5) s.tile += parameter == 'X' ? 2 : -2;
        }
    }
    if (parameter == 'U') {
        s.diff = -12;
        s.sotto = 1;
    }
    if (kind == 'I') {
        s.diff = 0;
        s.sotto = 1;
    }
    if (kind == 'X') {
        if (s.finelivello == 0) {
            s.am = kClosedExitBlend;
            s.sotto = 1;
        }
        s.tile += open_exit_step(s, parameter);
    }
    if (kind == 'G') {
        s.diff = 0;
        s.am = s.traspscivolo;
    }
    // A sinking cell under the figure shows how far it has sunk.
    if (parameter == 'A' && s.xr == s.giocx && s.yr == s.giocy) {
        if (s.animaffonda == 1) s.tile += s.movimento;
        if (s.animaffonda == 0) s.tile += std::trunc(s.animazione * static_cast<Number>(0.25));
    }
}

void cell_ahead_look(Game& g) {
    State& s = g.s;
    const char kind = letter_of(s.tipoR_Str);
    const char parameter = letter_of(s.tipoR2_Str);
    s.tileR = PezzoSPRITE(g, s.vaR);
    s.diffR = 0;
    s.amR = 0;
    s.sottoR = 0;
    if (parameter == 'P') {
        s.diffR = -8;
        s.sottoR = 1;
    }
    if (parameter == 'U') {
        s.diffR = -12;
        s.sottoR = 1;
    }
    if (kind == 'I') {
        s.diffR = 0;
        s.sottoR = 1;
    }
    if (kind == 'X') {
        if (s.finelivello == 0) {
            s.amR = kClosedExitBlend;
            s.sottoR = 1;
        }
        s.tileR += open_exit_step(s, parameter);
    }
    if (kind == 'G') s.amR = s.traspscivolo;
}

}  // namespace zolp
