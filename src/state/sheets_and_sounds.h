// Sprite sheets, the cutting of sprites from them, and sound samples: the
// configuration entries that fill the runtime's sprite and sound slots.
#pragma once

#include "state/game.h"

namespace zolp {

// Sheet entry: when tipo2_Str is "BM", draws the sheet named by tipo_Str as
// the background, makes black transparent and puts the cursor at (1, 1).
void load_sprite_sheet(Game& g);

// Cell-size entry: tipo2_Str is a plain cell height, or a cell code that also
// places the cursor and may anchor a sprite group at the next sprite number.
void set_sprite_cells(Game& g);

// Cuts nspr sprites at the sheet cursor into the numbers spr, spr + 1, ...
// Cells run left to right with one pixel between them; when the next cell
// would reach column 319 the cursor wraps to x 1 of the next row.
void SpriteMEMO(Game& g);

// Sound entry: loads the sound named by tipo_Str into the slot given by
// tipo2_Str, with one voice.
void load_sound_entry(Game& g);

}  // namespace zolp
