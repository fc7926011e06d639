#include "state/player_data.h"

#include <cmath>

#include "platform/strings.h"
#include "state/player_file.h"

namespace zolp {

namespace {

// Reads a line of the player file into riga_Str.
void read_line(Game& g, int line) { g.s.riga_Str = g.rt.file_get_line(g.s.filegioc_Str, line); }

// The option of an inverted line: 0 gives 1, 1 gives 0, any v gives |1 - v|.
Number inverted_option(Game& g, int line) {
    read_line(g, line);
    return std::fabs(1 - string_to_number(g.s.riga_Str));
}

}  // namespace

void read_player_name(Game& g) {
    State& s = g.s;
    read_line(g, kPlayerNameLine);
    s.nome_Str = string_length(s.riga_Str) > 2 ? string_mid(s.riga_Str, 0, 3) : "PL1";
}

void read_player_options(Game& g) {
    State& s = g.s;
    s.suoni = inverted_option(g, kSoundsLine);
    s.mostramuri = inverted_option(g, kWallsLine);
    s.vetri = inverted_option(g, kGlassLine);
    read_line(g, kTurboLine);
    s.turbo = string_to_number(s.riga_Str);
    s.lingua = inverted_option(g, kLanguageLine);
}

void GiocatoreDATI(Game& g) {
    State& s = g.s;
    read_line(g, kProgressTensLine);
    s.ma1 = static_cast<Number>((string_first_code(s.riga_Str) - kProgressLetterA) * 10);
    read_line(g, kProgressUnitsLine);
    s.ma2 = static_cast<Number>(string_first_code(s.riga_Str) - kProgressLetterA);
    s.map2 = s.ma2 + s.ma1;
}

}  // namespace zolp
