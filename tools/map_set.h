// The map set that the game ships with: its name, the number of its last map
// and the demonstration that plays on its first map. make_config writes them
// into the configuration; make_maps checks the map source against them.
#pragma once

namespace zolp::tools {

inline constexpr const char* kMapSetName = "sch1";
inline constexpr int kLastMap = 29;
// The demonstration on map 0: its winning moves, with information pages
// opened on the way (make_maps prints it from the map source).
inline constexpr const char* kDemonstration = "A11112233110033332222111111110033001111B33332211223333223333";

}  // namespace zolp::tools
