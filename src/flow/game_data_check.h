// The check that a game folder holds the game's data, made by the programs
// before they open a window: without its configuration the game would show a
// black screen that not even Escape ends.
#pragma once

#include <string>

namespace zolp {

// "" when `folder` holds the configuration file "Media/Zolp-dat1.txt";
// otherwise one line for stderr that names the folder, the missing file and
// how the build lays the folder out. Missing sheets or sounds are not looked
// for: the game runs without them.
std::string missing_game_data(const std::string& folder);

}  // namespace zolp
