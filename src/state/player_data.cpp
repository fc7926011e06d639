#include "state/player_data.h"

#include <cmath>
#include <string>

#include "platform/strings.h"
#include "state/player_file.h"

namespace zolp {

namespace {

// Reads a line of the player file into riga_Str.
void read_line(Game& g, int line) { g.s.riga_Str = g.rt.file_get_line(g.s.filegioc_Str, line); }

// The value that an option line gives when it is missing, or when its
// number stands for no option.
Number default_option(int line) {
    Number option = 0;
    option_in_line(line, "", option);
    return option;
}

// The digit of a progress line: its first character 'A' to 'J' for 0 to 9;
// -1 for anything else.
int progress_digit(const std::string& line) {
    const int digit = string_first_code(line) - kProgressLetterA;
    return digit >= 0 && digit <= 9 ? digit : -1;
}

}  // namespace

bool option_in_line(int line, const std::string& text, Number& option) {
    const Number value = string_to_number(text);
    option = holds_inverted(line) ? std::fabs(1 - value) : value;
    return option == 0 || option == 1;
}

void read_player_name(Game& g) {
    State& s = g.s;
    read_line(g, kPlayerNameLine);
    s.nome_Str = string_length(s.riga_Str) > 2 ? string_mid(s.riga_Str, 0, 3) : "PL1";
}

void read_player_options(Game& g) {
    State& s = g.s;
    const auto option = [&](int line) {
        read_line(g, line);
        Number value = 0;
        return option_in_line(line, s.riga_Str, value) ? value : default_option(line);
    };
    s.suoni = option(kSoundsLine);
    s.mostramuri = option(kWallsLine);
    s.vetri = option(kGlassLine);
    s.turbo = option(kTurboLine);
    s.lingua = option(kLanguageLine);
}

void GiocatoreDATI(Game& g) {
    State& s = g.s;
    read_line(g, kProgressTensLine);
    const int tens = progress_digit(s.riga_Str);
    read_line(g, kProgressUnitsLine);
    const int units = progress_digit(s.riga_Str);
    // Without two digits there is no progress to offer: a missing or damaged
    // player file would otherwise open maps the set does not have.
    const bool readable = tens >= 0 && units >= 0;
    s.ma1 = readable ? static_cast<Number>(tens * 10) : 0;
    s.ma2 = readable ? static_cast<Number>(units) : 0;
    s.map2 = s.ma2 + s.ma1;
}

}  // namespace zolp
