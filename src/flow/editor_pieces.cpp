#include "flow/editor_pieces.h"

#include "board/map_lookup.h"
#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

// The strip shows the selected piece six places after its first one.
constexpr Number kSelectedOffset = 6;

// The strip step for the screen directions up, right, down, left: three
// characters each.
const char* const kStripSteps = "006001-06-01";

constexpr Number kStripLow = -8;
constexpr Number kStripHigh = 85;

}  // namespace

void pick_piece(Game& g) {
    State& s = g.s;
    s.scelta = s.va - kSelectedOffset;
}

void place_piece(Game& g) {
    State& s = g.s;
    // The descriptor's first four characters are the piece for each view
    // rotation; turning back by the rotation stores the piece as it is shown.
    const Number position = GiroLIMITI(0 - s.rotazione, 0, 3);
    s.newtipo_Str = string_mid(s.pezzi_Str(s.scelta + kSelectedOffset), position, 1);
    if (s.newtipo_Str.empty()) return;  // no piece there: the map stays whole
    MappaModificaXY(g);
}

void step_strip(Game& g) {
    State& s = g.s;
    const Number screen_direction = GiroLIMITI(s.rotazione + s.tasdir, 0, 3);
    s.scelta += string_to_number(string_mid(kStripSteps, screen_direction * 3, 3));
    s.scelta = GiroLIMITI(s.scelta, kStripLow, kStripHigh);
}

}  // namespace zolp
