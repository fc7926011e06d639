#include "flow/editor_map_scroll.h"

#include "platform/strings.h"

namespace zolp {

namespace {

// Start and length of the two parts that, put together in their order, make
// the shifted map: for up, right, down and left.
struct Cut {
    Number first_start, first_length, second_start, second_length;
};
constexpr Cut kCuts[] = {
    {16, 240, 0, 16},
    {255, 1, 0, 255},
    {240, 16, 0, 240},
    {1, 255, 0, 1},
};

}  // namespace

void scroll_map(Game& g, Number direction) {
    State& s = g.s;
    const int d = to_int(direction);
    if (d < 0 || d > 3) return;
    const Cut& cut = kCuts[d];
    s.sc1 = cut.first_start;
    s.sc1l = cut.first_length;
    s.sc2 = cut.second_start;
    s.sc2l = cut.second_length;
    s.m1_Str = string_mid(s.mappa_Str, s.sc1, s.sc1l);
    s.m2_Str = string_mid(s.mappa_Str, s.sc2, s.sc2l);
    s.mappa_Str = s.m1_Str + s.m2_Str;
}

}  // namespace zolp
