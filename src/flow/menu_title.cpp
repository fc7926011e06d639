/*
 * Draws the swinging title and decides the flash frames. swing_menu_title moves the phase v1 by v2
 * on each call, and both the drawing and the flash test read v1.
 */
#include "flow/menu_title.h"

#include <cmath>

namespace zolp {

namespace {

constexpr int kTitleX = 120;
constexpr Number kSmallZoom = static_cast<Number>(0.4);
constexpr int kSmallTop = -38, kSmallDrop = 16;
constexpr int kLargeTop = 0, kLargeDrop = 32;

}  // namespace

bool menu_flash_frame(const State& s) {
    const Number quarter = std::abs(s.v1) * static_cast<Number>(0.25);
    // True when |v1| is a multiple of 4, for example v1 = -8 or 12.
    return quarter == std::trunc(quarter);
}

void draw_menu_title(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    s.z2 = kSmallDrop;
    s.z = kSmallZoom;
    s.v3 = s.v4 = kSmallTop;
    if (s.opz == s.ttmenu) {
        s.v3 = s.v4 = kLargeTop;
        s.z2 = kLargeDrop;
        s.z = 1;
    }
    rt.set_blend_mode(0);
    const Number swing = std::abs(s.v1);
    // The sprites shift by 2 or 5 pixels per unit of phase, in opposite directions, so the title
    // spreads apart as |v1| grows and closes at 0.
    rt.draw_sprite_scaled(s.chtitolo + 2, kTitleX + 2 * swing, s.v4 + 2 + s.z2, s.z, s.z);
    rt.draw_sprite_scaled(s.chtitolo + 1, kTitleX - 2 * swing, s.v4, s.z, s.z);
    rt.draw_sprite_scaled(s.chtitolo + 3, kTitleX + 5 * swing, s.v3 + 6, s.z, s.z);
    rt.draw_sprite_scaled(s.chtitolo + 0, kTitleX - 5 * swing, s.v3 + 2, s.z, s.z);
}

void swing_menu_title(State& s) {
    s.v1 += s.v2;
    if (s.v1 == -kTitleSwing || s.v1 == kTitleSwing) s.v2 = -s.v2;
}

}  // namespace zolp
