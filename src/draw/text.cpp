#include "draw/text.h"

#include <cstdlib>
#include <type_traits>

namespace zolp {

namespace {

constexpr int kRightMargin = 316;
constexpr int kMiddle = 160;
constexpr int kFirstGlyphCode = 32;
// Positions within 2^16, advances within 2^8 and texts shorter than 2^15
// bytes are counted in int: every sum and product of them stays below 2^24,
// where the game's numbers are exact.
constexpr int kPositionRange = 1 << 16;
constexpr int kAdvanceRange = 1 << 8;
constexpr std::size_t kLongestWholeText = 1 << 15;

bool position_in_range(int v) { return v > -kPositionRange && v < kPositionRange; }
bool advance_in_range(int v) { return v > -kAdvanceRange && v < kAdvanceRange; }

// Glyph sprite numbers, byte + chchr - 32: in int while chchr is a whole
// number (it is read once per text).
class Glyphs {
public:
    explicit Glyphs(Number first)
        : first_(first), whole_(whole_number(first, whole_first_) && position_in_range(whole_first_)) {}
    Number operator()(char byte) const {
        const int code = static_cast<unsigned char>(byte);
        if (whole_) return to_number(code + whole_first_ - kFirstGlyphCode);
        return static_cast<Number>(code) + first_ - kFirstGlyphCode;
    }

private:
    Number first_;
    int whole_first_ = 0;
    bool whole_;
};

// Where a glyph cell must stand for its glyph to show: no sprite drawn
// scaled by `zoom` reaches further beyond its cell than the largest sprite
// would. A cell at or left of `left` or at or right of `right`, or a row at
// or above `top` or at or below `bottom`, shows nothing. The bounds are
// whole numbers worked out in int from a whole bound of the zoom, a little
// wider than the exact ones: leaving out less than can be left out changes
// no pixel. False when nothing may be left out.
struct GlyphWindow {
    long long left, right, top, bottom;
};

bool glyph_window(Game& g, Number zoom, GlyphWindow& w) {
    int width, height, widest, tallest;
    if (!g.rt.visible_area(width, height, widest, tallest)) return false;
    // A whole number at least |zoom| (NaN draws nothing: any bound will do).
    const long long a = std::llabs(static_cast<long long>(to_int(zoom))) + 1;
    constexpr long long kLargestZoom = 1 << 10;
    if (a > kLargestZoom) return false;
    // (a - 1) / 2 beyond the cell on each side and (a + 1) / 2 from the
    // cell's start to its far edge, per pixel of the sprite, rounded up.
    const auto grow = [&](long long side) { return ((a - 1) * side + 1) / 2; };
    const auto reach = [&](long long side) { return ((a + 1) * side + 1) / 2; };
    w.left = -(reach(widest) + 2);
    w.right = width + grow(widest) + 2;
    w.top = -(reach(tallest) + 2);
    w.bottom = height + grow(tallest) + 2;
    return true;
}

// The glyphs of `text` from the cell at `x`, `st` apart, in int or in the
// game's numbers (T): every byte's sprite goes into ch, so that ch ends as
// the last glyph's. Cells left of the window are skipped one by one, and
// once a cell stands right of it with the text running rightwards, the rest.
template <class T>
void draw_glyphs(Game& g, const std::string& text, T x, T st, Number row, Number zo, const Glyphs& glyph,
                 const GlyphWindow* window) {
    State& s = g.s;
    const auto number = [](T v) -> Number {
        if constexpr (std::is_same_v<T, int>) return to_number(v);
        else return v;
    };
    const T left = window != nullptr ? static_cast<T>(window->left) : T{};
    const T right = window != nullptr ? static_cast<T>(window->right) : T{};
    for (const char byte : text) {
        s.ch = glyph(byte);
        if (window != nullptr && x >= right && st >= 0) {
            s.ch = glyph(text.back());
            return;
        }
        if (window == nullptr || !(x <= left)) g.rt.draw_sprite_scaled(s.ch, number(x), row, zo, zo);
        x += st;
    }
}

// The x codes, in int: the 999 rule, then the 888 rule on what it left.
// False when a centred text would stand half a pixel off.
bool aligned_whole_x(int x, int st, int advances, int& out) {
    if (x == static_cast<int>(kTextRightAligned)) x = kRightMargin - advances * st;
    if (x == static_cast<int>(kTextCentred)) {
        if ((advances * st) % 2 != 0) return false;
        x = kMiddle - advances * st / 2;
    }
    out = x;
    return true;
}

}  // namespace

void DisegnaTESTO(Game& g, const std::string& testo_Str, Number x, Number y, Number st, Number zo) {
    State& s = g.s;
    const Glyphs glyph(s.chchr);
    // The cells in int when the first one and the advance are whole numbers.
    int whole_x = 0, whole_st = 0;
    const bool whole = testo_Str.size() < kLongestWholeText && whole_number(x, whole_x) &&
                       position_in_range(whole_x) && whole_number(st, whole_st) && advance_in_range(whole_st) &&
                       aligned_whole_x(whole_x, whole_st, static_cast<int>(testo_Str.size()) + 1, whole_x);
    if (!whole) {
        const Number advances = static_cast<Number>(testo_Str.size()) + 1;
        if (x == kTextRightAligned) x = kRightMargin - advances * st;
        if (x == kTextCentred) x = kMiddle - advances * st * static_cast<Number>(0.5);
    }
    if (testo_Str.empty()) return;
    // A row off the target as a whole shows nothing.
    int whole_y = 0, whole_lift = 0;
    const bool whole_row = whole_number(y, whole_y) && position_in_range(whole_y) &&
                           whole_number(s.zydiff, whole_lift) && position_in_range(whole_lift);
    const Number row = whole_row ? to_number(whole_y + whole_lift) : y + s.zydiff;
    GlyphWindow w;
    const bool leave_out = glyph_window(g, zo, w);
    if (leave_out && whole_row && (whole_y + whole_lift <= w.top || whole_y + whole_lift >= w.bottom)) {
        s.ch = glyph(testo_Str.back());
        return;
    }
    if (leave_out && !whole_row && (row <= static_cast<Number>(w.top) || row >= static_cast<Number>(w.bottom))) {
        s.ch = glyph(testo_Str.back());
        return;
    }
    const GlyphWindow* window = leave_out ? &w : nullptr;
    if (whole)
        draw_glyphs(g, testo_Str, whole_x, whole_st, row, zo, glyph, window);
    else
        draw_glyphs(g, testo_Str, x, st, row, zo, glyph, window);
}

}  // namespace zolp
