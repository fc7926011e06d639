// Reading the player's name, options and progress from the player file.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// nome_Str from the first three characters of the name line, or "PL1" when the
// line has fewer than three. A missing file or line reads "NO_FILE" or
// "NO_DATA", which gives the name "NO_".
void read_player_name(Game& g);

// The option that `text`, read from option line `line` (kSoundsLine to
// kLanguageLine), stands for: the number at its start (0 when there is none),
// inverted on the lines of the options that default to on. True when that
// is an option, 0 (off) or 1 (on); any other number comes from a file edited
// by hand, since the game writes only these.
bool option_in_line(int line, const std::string& text, Number& option);

// suoni, mostramuri, vetri, turbo and lingua from their lines, replacing
// whatever the configuration set. A line that stands for no option gives the
// option as a missing line does (sounds, walls and glass on, turbo off,
// English): the texts and key periods that an option chooses exist only for
// 0 and 1.
void read_player_options(Game& g);

// The progress: ma1 and ma2 from the two progress letters, map2 = ma1 + ma2.
// When either line does not begin with a letter 'A' to 'J' (a missing file or
// line, lower case, anything else) the progress is 0.
void GiocatoreDATI(Game& g);

}  // namespace zolp
