#include "draw/board_sprite.h"

namespace zolp {

namespace {

constexpr Number kScreenWidth = 320;
constexpr Number kScreenHeight = 240;
// A wall drawn enlarged stands 3 pixels lower before enlarging.
constexpr Number kEnlargedWallDrop = 3;
// Positions, lifts and sizes below 2^18 and zooms up to 8 keep every corner
// below 2^24, where the game's numbers add and multiply whole numbers
// exactly: within them the corners are worked out in int.
constexpr int kWholeRange = 1 << 18;
constexpr int kLargestWholeZoom = 8;

bool in_whole_range(int v) { return v > -kWholeRange && v < kWholeRange; }

bool on_screen_x(auto x) { return x > -1 && x < kScreenWidth; }
bool on_screen_y(auto y) { return y > -1 && y < kScreenHeight; }

// Whether a corner of the sprite lies on the screen, with xs1 and ys1 as the
// last corner tested (c 3) leaves them. The four corners c = 2a + b (top-left,
// bottom-right, bottom-left, top-right) pair each of two x with each of two
// y, so a corner lies on the screen exactly when one of the x and one of the
// y do: each coordinate is worked out and compared once.
bool corner_on_screen(State& s, int w, int h, Number zxs, Number zys, Number zydiff) {
    s.c = 3;
    int x = 0, y = 0, lift = 0, zo = 0;
    if (whole_number(zxs, x) && whole_number(zys, y) && whole_number(zydiff, lift) && whole_number(s.zo, zo) &&
        in_whole_range(x) && in_whole_range(y) && in_whole_range(lift) && in_whole_range(w) &&
        in_whole_range(h) && zo >= -kLargestWholeZoom && zo <= kLargestWholeZoom) {
        const int left = x * zo, right = (x + w) * zo, top = (y + lift) * zo, bottom = (y + h + lift) * zo;
        s.xs1 = static_cast<Number>(right);
        s.ys1 = static_cast<Number>(top);
        return (on_screen_x(left) || on_screen_x(right)) && (on_screen_y(top) || on_screen_y(bottom));
    }
    const Number left = zxs * s.zo, right = (zxs + s.xss) * s.zo;
    const Number top = (zys + zydiff) * s.zo, bottom = (zys + s.yss + zydiff) * s.zo;
    s.xs1 = right;
    s.ys1 = top;
    return (on_screen_x(left) || on_screen_x(right)) && (on_screen_y(top) || on_screen_y(bottom));
}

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
    int w = 0, h = 0;
    g.rt.get_sprite_size(numero, w, h);
    s.xss = static_cast<Number>(w);
    s.yss = static_cast<Number>(h);
    const bool enlarged = s.zoom > 1 && s.mappafissa == 0;
    if (enlarged) {
        s.zo = s.zoom;
        if (zydiff == 0) zydiff = -s.zoom;
    } else {
        s.zo = 1;
    }
    const bool on_screen = corner_on_screen(s, w, h, zxs, zys, zydiff);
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
        g.rt.draw_sprite(numero, zxs, s.ys1);  // unenlarged, ys1 is zys + zydiff
    }
    s.exam = alfamode;
}

}  // namespace zolp
