// The finale's script: the figure table, and what each scene plays and sets
// before its frames.
#pragma once

#include "state/game.h"

namespace zolp {

inline constexpr int kFinaleScenes = 16;
// The scene whose frames shrink the whole picture away; the one after it
// runs without presenting.
inline constexpr int kShrinkScene = 14;

// Rows and columns of the figure table animfine.
enum FinaleRow { kFlock = 0, kPlayer = 1, kWife = 2, kThird = 3, kUfo = 4, kFinaleRows = 5 };
enum FinaleColumn { kFigX = 0, kFigY = 1, kStepX = 2, kStepY = 3, kFinaleColumns = 4 };

// Dimensions animfine afresh and puts the five figures at their start.
void finale_start_figures(Game& g);

// The scene's sound (none, or slot 13, 14 or 15), then volte, vv and i with
// the scene's own changes to them, to the figures' steps and to the shrink.
void finale_start_scene(Game& g, int scene);

}  // namespace zolp
