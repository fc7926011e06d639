#include "flow/menu_options.h"

#include <cmath>

#include "flow/menu_entries.h"
#include "platform/strings.h"
#include "state/player_file.h"

namespace zolp {

namespace {

Number inverted(Number option) { return std::abs(1 - option); }

void store_line(Game& g, int line, Number value) {
    State& s = g.s;
    string_assign_number(s.riga_Str, value);
    g.rt.file_put_line(s.filegioc_Str, line, s.riga_Str);
}

}  // namespace

Number& menu_option(State& s, Number entry) {
    if (entry == kFirstOptionEntry) return s.suoni;
    if (entry == kFirstOptionEntry + 1) return s.mostramuri;
    if (entry == kFirstOptionEntry + 2) return s.vetri;
    return s.turbo;
}

void switch_menu_option(Game& g, Number entry) {
    Number& option = menu_option(g.s, entry);
    option = inverted(option);
}

void store_options(Game& g) {
    const State& s = g.s;
    store_line(g, kSoundsLine, inverted(s.suoni));
    store_line(g, kWallsLine, inverted(s.mostramuri));
    store_line(g, kGlassLine, inverted(s.vetri));
    store_line(g, kTurboLine, s.turbo);
    store_line(g, kLanguageLine, inverted(s.lingua));
}

}  // namespace zolp
