#include "draw/board_sprite.h"

namespace zolp {

namespace {

// Whole numbers, so that corners counted in int are compared in int.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
// A wall drawn enlarged stands 3 pixels lower before enlarging.
constexpr int kEnlargedWallDrop = 3;
// Positions, lifts and sizes below 2^18 and zooms up to 8 keep every corner
// below 2^24, where the game's numbers add and multiply whole numbers
// exactly: within them the corners are worked out in int.
constexpr int kWholeRange = 1 << 18;
constexpr int kLargestWholeZoom = 8;

bool in_whole_range(int v) { return v > -kWholeRange && v < kWholeRange; }

bool on_screen_x(auto x) { return x > -1 && x < kScreenWidth; }
bool on_screen_y(auto y) { return y > -1 && y < kScreenHeight; }

// Whether the last lookup (tipo_Str) was a wall: class "M".
bool is_wall(const State& s) { return s.tipo_Str.size() == 1 && s.tipo_Str[0] == 'M'; }

Number as_number(int v) { return to_number(v); }
Number as_number(Number v) { return v; }

// The steps of DisegnaSPRITE once the sprite's size is in xss, yss, worked
// the same way on whole numbers in int (exact within the ranges above) or on
// the game's numbers: `w`, `h` the size, `zo` the scale of the test,
// `wall_drop` fix069.
//
// The visibility test leaves xs1 and ys1 as the last corner tested (c 3)
// does. The four corners c = 2a + b (top-left, bottom-right, bottom-left,
// top-right) pair each of two x with each of two y, so a corner lies on the
// screen exactly when one of the x and one of the y do: each coordinate is
// worked out and compared once.
template <class T>
void put_sprite(Game& g, bool enlarged, Number alfamode, Number numero, T zxs, T zys, T zydiff, T w, T h, T zo,
                T wall_drop) {
    State& s = g.s;
    s.zo = as_number(zo);
    if (enlarged && zydiff == 0) zydiff = -zo;  // zo is zoom here
    s.c = 3;
    const T left = zxs * zo, right = (zxs + w) * zo, top = (zys + zydiff) * zo, bottom = (zys + h + zydiff) * zo;
    s.xs1 = as_number(right);
    s.ys1 = as_number(top);
    const bool on_screen = (on_screen_x(left) || on_screen_x(right)) && (on_screen_y(top) || on_screen_y(bottom));
    s.okdisegna = on_screen ? 1 : 0;
    if (!on_screen) return;

    if (!same_number(alfamode, s.exam)) g.rt.set_blend_mode(alfamode);
    if (enlarged) {
        s.zydiff2 = 0;
        T drop = 0;
        if (is_wall(s)) {
            zydiff += kEnlargedWallDrop;
            s.zydiff2 = s.fix069;
            drop = wall_drop;
        }
        g.rt.draw_sprite_scaled(numero, as_number(zo * zxs), as_number((zys + zydiff) * zo + drop), s.zoom, s.zoom);
    } else {
        g.rt.draw_sprite(numero, as_number(zxs), s.ys1);  // unenlarged, ys1 is zys + zydiff
    }
    s.exam = alfamode;
}

// The sprite's size, also left in xss, yss.
void sprite_size(Game& g, Number numero, int& w, int& h) {
    g.rt.get_sprite_size(numero, w, h);
    g.s.xss = to_number(w);
    g.s.yss = to_number(h);
}

void put_sprite_in_numbers(Game& g, const SpriteView& view, Number alfamode, Number numero, Number zxs, Number zys,
                           Number zydiff) {
    const State& s = g.s;
    put_sprite(g, view.enlarged, alfamode, numero, zxs, zys, zydiff, s.xss, s.yss, view.zo, s.fix069);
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

SpriteView sprite_view(const State& s) {
    SpriteView view;
    view.enlarged = s.zoom > 1 && s.mappafissa == 0;
    if (!view.enlarged) return view;
    view.zo = s.zoom;
    view.whole = whole_number(s.zoom, view.whole_zo) && view.whole_zo >= -kLargestWholeZoom &&
                 view.whole_zo <= kLargestWholeZoom && whole_number(s.fix069, view.whole_wall_drop) &&
                 in_whole_range(view.whole_wall_drop);
    return view;
}

void DisegnaSPRITE(Game& g, Number alfamode, Number numero, Number zxs, Number zys, Number zydiff) {
    const SpriteView view = sprite_view(g.s);
    int x = 0, y = 0, lift = 0;
    if (view.whole && whole_number(zxs, x) && whole_number(zys, y) && whole_number(zydiff, lift) &&
        in_whole_range(x) && in_whole_range(y) && in_whole_range(lift)) {
        DisegnaSPRITE(g, view, alfamode, numero, x, y, lift);
        return;
    }
    int w = 0, h = 0;
    sprite_size(g, numero, w, h);
    put_sprite_in_numbers(g, view, alfamode, numero, zxs, zys, zydiff);
}

void DisegnaSPRITE(Game& g, const SpriteView& view, Number alfamode, Number numero, int zxs, int zys, int zydiff) {
    int w = 0, h = 0;
    sprite_size(g, numero, w, h);
    if (view.whole && in_whole_range(w) && in_whole_range(h))
        put_sprite(g, view.enlarged, alfamode, numero, zxs, zys, zydiff, w, h, view.whole_zo, view.whole_wall_drop);
    else
        put_sprite_in_numbers(g, view, alfamode, numero, to_number(zxs), to_number(zys), to_number(zydiff));
}

}  // namespace zolp
