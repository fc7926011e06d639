// The map file of the map set: one map string per line, line n being map n.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// "Media/Zolp-" + map set + "-mappe." + text extension.
std::string map_file_path(const State& s);

// Loads line `map` of the map file into mappa_Str (its first 256 characters)
// and sets uova, uova2 (the eggs and chicks as stored) and finelivello to
// their start. The start piece gives giocx, giocy (the last one in row order
// wins; without one they stay) and, outside the editor, becomes floor. A line
// the file does not hold loads as its "NO_DATA" or "NO_FILE" text, whose
// cells beyond it read as empty.
void MappaCARICA(Game& g);

// Writes mappa_Str as line `map` of the map file, then lays a veil over the
// picture, shows "MAPPA SALVATA!" and waits for a key. A map number the file
// cannot hold stores nothing and shows no confirmation.
void MappaSALVA(Game& g);

}  // namespace zolp
