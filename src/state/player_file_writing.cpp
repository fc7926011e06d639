#include "state/player_file_writing.h"

#include <cmath>
#include <string>

#include "platform/strings.h"
#include "state/number_helpers.h"
#include "state/player_data.h"
#include "state/player_file.h"

namespace zolp {

namespace {

Number line_option(const State& s, int line) {
    switch (line) {
        case kSoundsLine: return s.suoni;
        case kWallsLine: return s.mostramuri;
        case kGlassLine: return s.vetri;
        case kTurboLine: return s.turbo;
        default: return s.lingua;
    }
}

// The number that an option line holds for the options as they stand.
Number option_line_value(const State& s, int line) {
    const Number option = line_option(s, line);
    return holds_inverted(line) ? std::fabs(1 - option) : option;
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
bool missing(const std::string& text) { return text == "NO_DATA" || text == "NO_FILE"; }

std::string read_line(Game& g, int line) { return g.rt.file_get_line(g.s.filegioc_Str, line); }

bool line_missing(Game& g, int line) { return missing(read_line(g, line)); }

// An option line that is missing, or whose number stands for no option and
// was read as the option's default, is written with the option in force.
bool option_line_wanted(Game& g, int line) {
    const std::string text = read_line(g, line);
    Number option = 0;
    return missing(text) || !option_in_line(line, text, option);
}

void complete_layout(Game& g) {
    const State& s = g.s;
    if (line_missing(g, kPlayerNameLine)) put_line(g, kPlayerNameLine, s.nome_Str);
    if (line_missing(g, kProgressTensLine) || line_missing(g, kProgressUnitsLine)) put_progress(g, s.map2);
    for (int line = kSoundsLine; line <= kLanguageLine; ++line)
        if (option_line_wanted(g, line)) put_option_line(g, line);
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
