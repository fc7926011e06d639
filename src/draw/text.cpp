#include "draw/text.h"

namespace zolp {

namespace {

constexpr Number kRightMargin = 316;
constexpr Number kMiddle = 160;
constexpr int kFirstGlyphCode = 32;

}  // namespace

void DisegnaTESTO(Game& g, const std::string& testo_Str, Number x, Number y, Number st, Number zo) {
    State& s = g.s;
    const Number first_glyph = s.chchr;
    const Number advances = static_cast<Number>(testo_Str.size()) + 1;
    if (x == kTextRightAligned) x = kRightMargin - advances * st;
    if (x == kTextCentred) x = kMiddle - advances * st * static_cast<Number>(0.5);
    for (const char byte : testo_Str) {
        s.ch = static_cast<Number>(static_cast<unsigned char>(byte)) + first_glyph - kFirstGlyphCode;
        g.rt.draw_sprite_scaled(s.ch, x, y + s.zydiff, zo, zo);
        x += st;
    }
}

}  // namespace zolp
