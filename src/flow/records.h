// The map set's records file and replay file, and the records of a won map.
#pragma once

#include <string>

#include "state/game.h"

namespace zolp {

// "Media/Zolp-" + map set + "-punti." + text extension: line n holds the
// records of map n.
std::string records_file_path(const State& s);

// "Media/Zolp-" + map set + "-memo." + text extension: line n holds the
// replay of map n, or the no-replay tag.
std::string replay_file_path(const State& s);

// The map's records from the records line in a_Str, read at their fixed
// columns: rpassi_Str, rpunti_Str, rtempo_Str and their holders rn1_Str,
// rn2_Str, rn3_Str.
void read_map_records(State& s);

// The finished run's figures as the records hold them, four characters
// each: gpassi_Str from passi, gpunti_Str from punti (at most 9999), and
// gtempo_Str, minutes then seconds, from the t1 and t2 that the information
// panel computed from the final clock.
void take_run_figures(Game& g);

// The records line of map `map` from rpassi_Str, rpunti_Str, rtempo_Str and
// their holders, each holder exactly three characters.
std::string records_line(Game& g);

// Holds the finished ordinary run against the records of map `map`: draws the
// final board, and for every record that falls (fewest steps, most points,
// shortest time, compared byte-wise as fixed-width digit texts) its message;
// a new fewest-steps record also stores the run's moves as the map's replay.
// A record whose field a missing or cut line does not reach falls to any run;
// points above 9999, which the field cannot hold, count as 9999. When a
// record fell, writes the map's records line, saves the records and the
// replays at once (saying so on the frame when they do not reach the disk),
// shows the frame and waits for a key; otherwise presents nothing.
void compare_with_records(Game& g);

}  // namespace zolp
