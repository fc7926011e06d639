#include "draw/board_sprite.h"

namespace zolp {

namespace {

constexpr Number kScreenWidth = 320;
constexpr Number kScreenHeight = 240;
// A wall drawn enlarged stands 3 pixels lower before enlarging.
constexpr Number kEnlargedWallDrop = 3;

}  // namespace

void Margini(Game& g) {
    State& s = g.s;
    if (s.mappafissa == 1) {
        s.bordox = 0;
        s.bordoy = s.editor == 1 ? 12 : 28;
    } else {
        s.bordox = 24 - (s.zoom - 1) * 48;
        s.bordoy = 38 - (s.zoom - 1) * 40;
    }
    if (s.zoom == 3) {
        s.bordox = -24;
        s.bordoy = -24;
    }
}

void DisegnaSPRITE(Game& g, Number alfamode, Number numero, Number zxs, Number zys, Number zydiff) {
    State& s = g.s;
    g.rt.get_sprite_size(numero, s.xss, s.yss);
    const bool enlarged = s.zoom > 1 && s.mappafissa == 0;
    if (enlarged) {
        s.zo = s.zoom;
        if (zydiff == 0) zydiff = -s.zoom;
    } else {
        s.zo = 1;
    }

    // Corners c = 2a + b: top-left, bottom-right, bottom-left, top-right.
    // They pair each of two x with each of two y, so a corner lies on the
    // screen exactly when one of the x and one of the y do: each coordinate
    // is computed and compared once. c, xs1 and ys1 end as the last corner
    // tested leaves them. Unenlarged, zo is 1 and leaves them as they are.
    Number left = zxs, right = zxs + s.xss;
    Number top = zys + zydiff, bottom = zys + s.yss + zydiff;
    if (enlarged) {
        left *= s.zo;
        right *= s.zo;
        top *= s.zo;
        bottom *= s.zo;
    }
    const auto on_x = [](Number x) { return x > -1 && x < kScreenWidth; };
    const auto on_y = [](Number y) { return y > -1 && y < kScreenHeight; };
    s.c = 3;
    s.xs1 = right;
    s.ys1 = top;
    const bool on_screen = (on_x(left) || on_x(right)) && (on_y(top) || on_y(bottom));
    s.okdisegna = on_screen ? 1 : 0;
    if (!on_screen) return;

    if (alfamode != s.exam) g.rt.set_blend_mode(alfamode);
    if (enlarged) {
        s.zydiff2 = 0;
        if (s.tipo_Str == "M") {
            zydiff += kEnlargedWallDrop;
            s.zydiff2 = s.fix069;
        }
        g.rt.draw_sprite_scaled(numero, s.zoom * zxs, (zys + zydiff) * s.zoom + s.zydiff2, s.zoom, s.zoom);
    } else {
        g.rt.draw_sprite(numero, zxs, top);
    }
    s.exam = alfamode;
}

}  // namespace zolp
