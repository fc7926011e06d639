// The menu's title: four sprites that swing apart and together.
#pragma once

#include "state/game.h"

namespace zolp {

// The swing phase v1 runs from -kTitleSwing to kTitleSwing and back.
inline constexpr int kTitleSwing = 20;

// True on the frames on which the edited name and the selected entry flash:
// every fourth step of the swing.
bool menu_flash_frame(const State& s);

// Draws the title sprites chtitolo + 0 to 3, spread by the swing phase: small
// above the entries, full size over the red screen of the last entry.
void draw_menu_title(Game& g);

// One step of the swing; the direction turns at either end.
void swing_menu_title(State& s);

}  // namespace zolp
