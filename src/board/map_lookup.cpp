#include "board/map_lookup.h"

#include <algorithm>
#include <string>

#include "platform/strings.h"

namespace zolp {

namespace {

// Descriptor layout: the four rotation characters, the three-digit sprite
// number, the class letter and the parameter letter.
constexpr int kSpriteField = 4;
constexpr int kSpriteDigits = 3;
constexpr int kClassLetter = 7;
constexpr int kParameterLetter = 8;

// Four entries of four characters: the x step in the first two, the y step in
// the last two, for the directions up, right, down and left.
const char* const kDirectionSteps = " 0-1 1 0 0 1-1 0";

// Code of the byte at `position` (truncated toward zero), 0 outside the string:
// the same as taking a one-character substring and its first code, without
// building the substring on every lookup of every drawn cell.
int code_at(const std::string& text, int at) {
    if (at < 0 || at >= static_cast<int>(text.size())) return 0;
    return static_cast<unsigned char>(text[static_cast<std::size_t>(at)]);
}

// The number that string_to_number reads from a descriptor's sprite field.
// Every drawn cell asks for it, so the usual field of three digits is read
// here directly; anything else goes through the general reading.
Number sprite_number(const std::string& field) {
    const auto digit = [&](std::size_t i) { return field[i] >= '0' && field[i] <= '9'; };
    if (field.size() != static_cast<std::size_t>(kSpriteDigits) || !digit(0) || !digit(1) || !digit(2))
        return string_to_number(field);
    return to_number((field[0] - '0') * 100 + (field[1] - '0') * 10 + (field[2] - '0'));
}

// `out` = string_mid(text, at, kCount). The lookups of every drawn cell cut
// a letter or three digits this way, mostly as many bytes as `out` holds
// already: those are written over in place, without a string made per cell.
template <int kCount>
void set_cut(std::string& out, const std::string& text, int at) {
    const auto size = static_cast<int>(text.size());
    const int n = at < size ? std::min(kCount, size - at) : 0;
    if (static_cast<int>(out.size()) != n) {
        out = string_mid(text, to_number(at), to_number(kCount));
        return;
    }
    for (int i = 0; i < n; ++i) out[i] = text[at + i];
}

// Cells within this of the board are placed in int: their place is exact
// either way.
constexpr int kWholeCellRange = 1 << 16;

int cell_position(int x, int y) { return y * kBoardSide + x; }

// The position of cell (x, y) in the map line, truncated toward zero; in int
// when both are whole numbers within the range above.
int cell_position(Number x, Number y) {
    int column = 0, row = 0;
    if (whole_number(x, column) && whole_number(y, row) && column > -kWholeCellRange &&
        column < kWholeCellRange && row > -kWholeCellRange && row < kWholeCellRange)
        return cell_position(column, row);
    return to_int(y * kBoardSide + x);
}

void look_up(State& s, int position, Number& stored, Number& shown, std::string& class_letter,
             std::string& parameter_letter) {
    const PieceOfCode piece(s.chrdiff);
    stored = piece(code_at(s.mappa_Str, position));
    shown = piece(code_at(s.pezzi_Str(stored), to_int(s.rotazione)));
    const std::string& descriptor = s.pezzi_Str(shown);
    set_cut<1>(class_letter, descriptor, kClassLetter);
    set_cut<1>(parameter_letter, descriptor, kParameterLetter);
}

}  // namespace

void MappaLeggeTILE(Game& g) {
    State& s = g.s;
    look_up(s, cell_position(s.xr, s.yr), s.pez, s.va, s.tipo_Str, s.tipo2_Str);
}

void MappaLeggeTILE(Game& g, int x, int y) {
    State& s = g.s;
    look_up(s, cell_position(x, y), s.pez, s.va, s.tipo_Str, s.tipo2_Str);
}

void MappaLeggeTILE2(Game& g) {
    State& s = g.s;
    look_up(s, cell_position(s.xrR, s.yrR), s.pezR, s.vaR, s.tipoR_Str, s.tipoR2_Str);
}

void MappaModificaXY(Game& g) {
    State& s = g.s;
    s.p = s.giocy * kBoardSide + s.giocx;
    const int cell = to_int(s.p);
    if (s.newtipo_Str.empty() || cell < 0 || cell >= static_cast<int>(s.mappa_Str.size())) return;
    s.mappa_Str[static_cast<std::size_t>(cell)] = s.newtipo_Str[0];
}

Number PezzoSPRITE(Game& g, Number valore) {
    State& s = g.s;
    set_cut<kSpriteDigits>(s.numero_Str, s.pezzi_Str(valore), kSpriteField);
    return sprite_number(s.numero_Str);
}

Number DirezioneXY(Game& g, Number valore, Number pos) {
    State& s = g.s;
    s.numero = static_cast<Number>(string_to_integer(string_mid(kDirectionSteps, valore * 4 + pos, 2)));
    return s.numero;
}

}  // namespace zolp
