#include "draw/board_sprite.h"

namespace zolp {

namespace {

// Whole numbers, so that corners counted in int are compared in int.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
// A wall drawn enlarged stands 3 pixels lower before enlarging.
constexpr int kEnlargedWallDrop = 3;
// Places, lifts and sizes within 2^18 half pixels and zooms up to 8 keep
// every corner below 2^23 half pixels, where the game's numbers add and
// multiply them exactly: within them the corners are counted in int.
constexpr int kHalvesRange = 1 << 18;
constexpr int kLargestWholeZoom = 8;

bool in_halves_range(int v) { return v > -kHalvesRange && v < kHalvesRange; }

// Whether a whole number of pixels is within that range once counted in half pixels.
bool pixels_in_halves_range(int v) { return v > -kHalvesRange / 2 && v < kHalvesRange / 2; }

// The two forms in which a sprite's place is worked: the game's numbers, or
// int counts of half pixels. `unit` is one pixel in the form.
struct InNumbers {
    using Type = Number;
    static constexpr int unit = 1;
    static Number number(Number v) { return v; }
};

struct InHalves {
    using Type = int;
    static constexpr int unit = 2;
    static Number number(int halves) { return from_halves(halves); }
};

// Whether the last lookup (tipo_Str) was a wall: class "M".
bool is_wall(const State& s) { return s.tipo_Str.size() == 1 && s.tipo_Str[0] == 'M'; }

// The steps of DisegnaSPRITE once the sprite's size is in xss, yss, worked
// the same way in either form: `w`, `h` the size, `zo` the scale of the test
// (a whole number with half pixels), `wall_drop` fix069.
//
// The visibility test leaves xs1 and ys1 as the last corner tested (c 3)
// does. The four corners c = 2a + b (top-left, bottom-right, bottom-left,
// top-right) pair each of two x with each of two y, so a corner lies on the
// screen exactly when one of the x and one of the y do: each coordinate is
// worked out and compared once.
template <class Form, class T = typename Form::Type, class Scale>
void put_sprite(Game& g, bool enlarged, Number alfamode, Number numero, T zxs, T zys, T zydiff, T w, T h, Scale zo,
                T wall_drop) {
    State& s = g.s;
    constexpr int unit = Form::unit;
    if (enlarged && zydiff == 0) zydiff = -zo * unit;  // zo is zoom here
    s.c = 3;
    const T left = zxs * zo, right = (zxs + w) * zo, top = (zys + zydiff) * zo, bottom = (zys + h + zydiff) * zo;
    s.xs1 = Form::number(right);
    s.ys1 = Form::number(top);
    const auto across = [](T x) { return x > -unit && x < kScreenWidth * unit; };
    const auto down = [](T y) { return y > -unit && y < kScreenHeight * unit; };
    const bool on_screen = (across(left) || across(right)) && (down(top) || down(bottom));
    s.okdisegna = on_screen ? 1 : 0;
    if (!on_screen) return;

    if (!same_number(alfamode, s.exam)) g.rt.set_blend_mode(alfamode);
    if (enlarged) {
        s.zydiff2 = 0;
        T drop = 0;
        if (is_wall(s)) {
            zydiff += kEnlargedWallDrop * unit;
            s.zydiff2 = s.fix069;
            drop = wall_drop;
        }
        g.rt.draw_sprite_scaled(numero, Form::number(zo * zxs), Form::number((zys + zydiff) * zo + drop), s.zoom,
                                s.zoom);
    } else {
        g.rt.draw_sprite(numero, Form::number(zxs), s.ys1);  // unenlarged, ys1 is zys + zydiff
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
    State& s = g.s;
    s.zo = view.zo;
    put_sprite<InNumbers>(g, view.enlarged, alfamode, numero, zxs, zys, zydiff, s.xss, s.yss, view.zo, s.fix069);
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
                 pixels_in_halves_range(view.whole_wall_drop);
    return view;
}

void DisegnaSPRITE(Game& g, Number alfamode, Number numero, Number zxs, Number zys, Number zydiff) {
    const SpriteView view = sprite_view(g.s);
    int x = 0, y = 0, lift = 0;
    if (view.whole && whole_number(zxs, x) && whole_number(zys, y) && whole_number(zydiff, lift) &&
        pixels_in_halves_range(x) && pixels_in_halves_range(y) && pixels_in_halves_range(lift)) {
        DisegnaSPRITE(g, view, alfamode, numero, HalfPixels{2 * x, 2 * y, 2 * lift});
        return;
    }
    int w = 0, h = 0;
    sprite_size(g, numero, w, h);
    put_sprite_in_numbers(g, view, alfamode, numero, zxs, zys, zydiff);
}

void DisegnaSPRITE(Game& g, const SpriteView& view, Number alfamode, Number numero, const HalfPixels& at) {
    int w = 0, h = 0;
    sprite_size(g, numero, w, h);
    if (view.whole && pixels_in_halves_range(w) && pixels_in_halves_range(h) && in_halves_range(at.x) &&
        in_halves_range(at.y) && in_halves_range(at.lift)) {
        g.s.zo = view.zo;
        put_sprite<InHalves>(g, view.enlarged, alfamode, numero, at.x, at.y, at.lift, 2 * w, 2 * h, view.whole_zo,
                             2 * view.whole_wall_drop);
    } else {
        put_sprite_in_numbers(g, view, alfamode, numero, from_halves(at.x), from_halves(at.y), from_halves(at.lift));
    }
}

}  // namespace zolp
