#include "draw/text.h"

namespace zolp {

namespace {

constexpr Number kRightMargin = 316;
constexpr Number kMiddle = 160;
constexpr int kFirstGlyphCode = 32;

Number glyph_of(char byte, Number first_glyph) {
    return static_cast<Number>(static_cast<unsigned char>(byte)) + first_glyph - kFirstGlyphCode;
}

// Where a glyph cell must stand for its glyph to show: no sprite drawn
// scaled by `zoom` reaches further beyond its cell than the largest sprite
// would. A cell left of `left` or right of `right`, or a row above `top` or
// below `bottom`, shows nothing. False when nothing may be left out.
struct GlyphWindow {
    Number left, right, top, bottom;
};

bool glyph_window(Game& g, Number zoom, GlyphWindow& w) {
    int width, height, widest, tallest;
    if (!g.rt.visible_area(width, height, widest, tallest)) return false;
    const Number a = zoom < 0 ? -zoom : zoom;
    const Number grow = a > 1 ? (a - 1) / 2 : 0;  // beyond the cell on each side, per pixel of the sprite
    const Number reach = (1 + a) / 2;             // from the cell's start to the far edge, likewise
    w.left = -(reach * static_cast<Number>(widest) + 1);
    w.right = static_cast<Number>(width) + grow * static_cast<Number>(widest) + 1;
    w.top = -(reach * static_cast<Number>(tallest) + 1);
    w.bottom = static_cast<Number>(height) + grow * static_cast<Number>(tallest) + 1;
    return true;
}

}  // namespace

void DisegnaTESTO(Game& g, const std::string& testo_Str, Number x, Number y, Number st, Number zo) {
    State& s = g.s;
    const Number first_glyph = s.chchr;
    const Number advances = static_cast<Number>(testo_Str.size()) + 1;
    if (x == kTextRightAligned) x = kRightMargin - advances * st;
    if (x == kTextCentred) x = kMiddle - advances * st * static_cast<Number>(0.5);
    if (testo_Str.empty()) return;
    // Glyphs that cannot show are left out: a row off the target as a
    // whole, cells left of it one by one, and once a cell stands right of
    // it with the text running rightwards, the rest. ch still ends as the
    // last glyph's sprite.
    const Number row = y + s.zydiff;
    GlyphWindow w;
    const bool leave_out = glyph_window(g, zo, w);
    if (leave_out && (row <= w.top || row >= w.bottom)) {
        s.ch = glyph_of(testo_Str.back(), first_glyph);
        return;
    }
    for (const char byte : testo_Str) {
        s.ch = glyph_of(byte, first_glyph);
        if (leave_out && x >= w.right && st >= 0) {
            s.ch = glyph_of(testo_Str.back(), first_glyph);
            return;
        }
        if (!leave_out || !(x <= w.left)) g.rt.draw_sprite_scaled(s.ch, x, row, zo, zo);
        x += st;
    }
}

}  // namespace zolp
