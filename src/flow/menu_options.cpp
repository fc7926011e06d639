/*
 * Maps the option entries 7 to 10 onto their State flags and flips a flag in place through the
 * returned reference.
 */
#include "flow/menu_options.h"

#include <cmath>

#include "flow/menu_entries.h"

namespace zolp {

namespace {

Number inverted(Number option) { return std::abs(1 - option); }

}  // namespace

Number& menu_option(State& s, Number entry) {
    if (entry == kFirstOptionEntry) return s.suoni;
    if (entry == kFirstOptionEntry + 1) return s.mostramuri;
    if (entry == kFirstOptionEntry + 2) return s.vetri;
    // Every entry other than 7, 8 and 9 lands here, so turbo is also the fallback.
    return s.turbo;
}

void switch_menu_option(Game& g, Number entry) {
    Number& option = menu_option(g.s, entry);
    option = inverted(option);
}

}  // namespace zolp
