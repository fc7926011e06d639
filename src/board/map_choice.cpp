#include "board/map_choice.h"

#include <cmath>

#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

// The step of the map number for the screen directions up, right, down, left:
// three characters each.
const char* const kMapSteps = "010001-10-01";

}  // namespace

void MappaSceglie(Game& g) {
    State& s = g.s;
    s.mapgioc = s.map2;
    if (s.prova == 1) s.mapgioc = s.mapmax;
    const Number screen_direction = GiroLIMITI(s.rotazione + s.tasdir, 0, 3);
    s.map += string_to_number(string_mid(kMapSteps, screen_direction * 3, 3));
    s.map = GiroLIMITI(s.map, 0, s.mapgioc);
    // A step of ten can go round a short range more than once: fold the rest.
    const Number maps = s.mapgioc + 1;
    if (maps > 0 && (s.map < 0 || s.map > s.mapgioc)) s.map -= maps * std::floor(s.map / maps);
}

}  // namespace zolp
