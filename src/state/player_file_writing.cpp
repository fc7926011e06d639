#include "state/player_file_writing.h"

#include <cmath>
#include <string>

#include "platform/strings.h"
#include "state/number_helpers.h"
#include "state/player_file.h"

namespace zolp {

namespace {

Number inverted(Number option) { return std::fabs(1 - option); }

// The number that an option line holds for the options as they stand.
Number option_line_value(const State& s, int line) {
    switch (line) {
        case kSoundsLine: return inverted(s.suoni);
        case kWallsLine: return inverted(s.mostramuri);
        case kGlassLine: return inverted(s.vetri);
        case kTurboLine: return s.turbo;
        default: return inverted(s.lingua);
    }
}

void put_line(Game& g, int line, const std::string& text) { g.rt.file_put_line(g.s.filegioc_Str, line, text); }

void put_option_line(Game& g, int line) {
    State& s = g.s;
    string_assign_number(s.riga_Str, option_line_value(s, line));
    put_line(g, line, s.riga_Str);
}

// Lines 1 and 2 from the two digits of `map` (kept in m_Str, ma1 and ma2),
// each as the letter 'A' + digit.
void put_progress(Game& g, Number map) {
    State& s = g.s;
    s.m_Str = NumeroCIFRE(g, map, 2);
    s.ma1 = string_to_number(string_mid(s.m_Str, 0, 1));
    s.ma2 = string_to_number(string_mid(s.m_Str, 1, 1));
    put_line(g, kProgressTensLine, string_from_code(kProgressLetterA + s.ma1));
    put_line(g, kProgressUnitsLine, string_from_code(kProgressLetterA + s.ma2));
}

// A line that the file lacks reads as the line store's "NO_DATA", or
// "NO_FILE" on the first read of a missing file.
bool line_missing(Game& g, int line) {
    const std::string text = g.rt.file_get_line(g.s.filegioc_Str, line);
    return text == "NO_DATA" || text == "NO_FILE";
}

void complete_layout(Game& g) {
    const State& s = g.s;
    if (line_missing(g, kPlayerNameLine)) put_line(g, kPlayerNameLine, s.nome_Str);
    if (line_missing(g, kProgressTensLine) || line_missing(g, kProgressUnitsLine)) put_progress(g, s.map2);
    for (int line = kSoundsLine; line <= kLanguageLine; ++line)
        if (line_missing(g, line)) put_option_line(g, line);
}

}  // namespace

void store_progress(Game& g) {
    put_progress(g, g.s.map);
    complete_layout(g);
}

void store_options(Game& g) {
    for (int line = kSoundsLine; line <= kLanguageLine; ++line) put_option_line(g, line);
    complete_layout(g);
}

}  // namespace zolp
