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
// shorter than a map is filled up to 256 cells with the empty piece
// (chvuoto); a line the file does not hold loads as its "NO_DATA" or
// "NO_FILE" text filled up the same way.
void MappaCARICA(Game& g);

// Writes mappa_Str as line `map` of the map file and the file back to disk at
// once, then lays a veil over the picture, shows "MAPPA SALVATA!" and waits
// for a key. When the line cannot be stored (a map number the file cannot
// hold) or the file cannot be written, the same notice says "MAPPA NON
// SALVATA!".
void MappaSALVA(Game& g);

}  // namespace zolp
