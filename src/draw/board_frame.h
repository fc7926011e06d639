// One whole board frame, and the picture of a map kept as the menu backdrop.
#pragma once

#include "state/game.h"

namespace zolp {

// Draws the frame without presenting it: the grid borders, the background
// colour, the board with the figure and, while a map is played (sceltamenu
// -1), the information panel. With video above 0 the frame is drawn into
// off-screen surface 0 and shown turned by video degrees about the centre.
void MappaRENDER(Game& g);

// Renders map `map` without figure and panel and keeps the 320 × 240 picture
// in sprite 0; leaves sceltamenu 0, no background picture and opaque drawing.
void Sprite0(Game& g);

}  // namespace zolp
