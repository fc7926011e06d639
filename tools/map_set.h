// The map set that the game ships with: its name, the number of its last
// map, the holder of its records and the demonstration that plays on its
// first map. make_config writes the name, the last map and the demonstration
// into the configuration; make_maps checks the map source against them and
// writes the records.
#pragma once

namespace zolp::tools {

inline constexpr const char* kMapSetName = "sch1";
inline constexpr int kLastMap = 29;
// The holder of every shipped record: the maker of the stored replays, whose
// runs the records hold, named by the first letters of the no-replay tag
// that the replay file uses for a map without a run.
inline constexpr const char* kRecordHolder = "VIM";
// The demonstration on map 0: its winning moves, with information pages
// opened on the way (make_maps prints it from the map source).
inline constexpr const char* kDemonstration = "A11112233110033332222111111110033001111B33332211223333223333";

}  // namespace zolp::tools
