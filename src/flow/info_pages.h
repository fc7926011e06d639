// The information pages: one page of text over the board, opened by a page
// letter of a watched replay, shown until a key is pressed.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// The info text file of the map set in the language lingua:
// "Media/Zolp-" + mapset_Str + "-info-" + "0" (Italian) or "1" (English) + "." + estdoc_Str.
// Line k of it is page k.
std::string info_page_file(const State& s);

// Shows page tasdir (truncated toward zero) of the info text file: the board
// once, in a view turned by 2 - ext quarter turns, scrolling and at zoom 2,
// with the figure facing down; a translucent curtain in the background colour
// over the top and bottom; the page's words wrapped into those two bands.
// Presents that frame, waits for a key and puts zoom, mappafissa, rotazione
// and giocdir back as they were. A missing page shows the line store's answer
// ("NO_DATA", or "NO_FILE" on the first read of a missing file).
void TestoINTRO(Game& g);

}  // namespace zolp
