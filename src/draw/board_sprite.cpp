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
    const Number corner_x[4] = {zxs, zxs + s.xss, zxs, zxs + s.xss};
    const Number corner_y[4] = {zys + zydiff, zys + s.yss + zydiff, zys + s.yss + zydiff, zys + zydiff};
    s.okdisegna = 0;
    for (int corner = 0; corner < 4; ++corner) {
        s.c = corner;
        s.xs1 = corner_x[corner] * s.zo;
        s.ys1 = corner_y[corner] * s.zo;
        if (s.xs1 > -1 && s.ys1 > -1 && s.xs1 < kScreenWidth && s.ys1 < kScreenHeight) s.okdisegna = 1;
    }
    if (s.okdisegna == 0) return;

    if (alfamode != s.exam) g.rt.set_blend_mode(alfamode);
    if (enlarged) {
        s.zydiff2 = 0;
        if (s.tipo_Str == "M") {
            zydiff += kEnlargedWallDrop;
            s.zydiff2 = s.fix069;
        }
        g.rt.draw_sprite_scaled(numero, s.zoom * zxs, (zys + zydiff) * s.zoom + s.zydiff2, s.zoom, s.zoom);
    } else {
        g.rt.draw_sprite(numero, zxs, zys + zydiff);
    }
    s.exam = alfamode;
}

}  // namespace zolp
