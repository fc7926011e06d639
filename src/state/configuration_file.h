// Reading the configuration files: entries of fixed columns that define the
// pieces, sprites, sounds, texts, key map, map set and settings.
#pragma once

#include "state/game.h"

namespace zolp {

// Reads lines 1 to 255 of configuration file `fileload` (1 or 2), carrying out
// every entry, until an entry "FINE!" ends the file.
void read_configuration_file(Game& g, int fileload);

// Carries out the line held in riga_Str. A line whose first character is "="
// is an entry, cut at fixed columns into comando_Str (1-5, upper-cased),
// tipo_Str (7-10), tipo2_Str (12-13) and info_Str (15 to the end); any other
// line is skipped. Returns false when the entry ends the file.
bool process_configuration_line(Game& g);

}  // namespace zolp
