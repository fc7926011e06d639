// Text in the game's bitmap font.
#pragma once

#include <string>

#include "platform/number.h"
#include "state/game.h"

namespace zolp {

// The x codes of DisegnaTESTO: the text ends at the right margin, or stands
// in the middle of the screen.
inline constexpr Number kTextRightAligned = 999;
inline constexpr Number kTextCentred = 888;

// Draws `testo_Str` one glyph sprite per byte (glyph of code k: sprite
// chchr + k - 32), the first cell at (x, y + zydiff), each next one `st`
// pixels further right, every glyph scaled by `zo` about the centre of its
// cell. An x of 999 right-aligns the text, then an x of 888 centres it; both
// count one advance more than the text has. Leaves the last glyph's sprite
// number in ch.
void DisegnaTESTO(Game& g, const std::string& testo_Str, Number x, Number y, Number st, Number zo);

}  // namespace zolp
