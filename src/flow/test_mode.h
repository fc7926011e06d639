// The keys of test mode during play: the play mode from the map start, the
// switch into the editor, stepping through every map of the set, the walls.
#pragma once

#include <optional>

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// B with a direction: watch the stored replay, play plainly or record a new
// replay (an empty one to start with), by the board direction; then the map
// start. B alone, or no B, changes nothing.
std::optional<EntryPoint> choose_play_mode(Game& g);

// Select with Start: the editor goes on and the same map starts afresh in it.
std::optional<EntryPoint> switch_to_editor(Game& g);

// Select with a direction: another map (any up to the last of the set) in
// plain play without a replay, from the map start.
std::optional<EntryPoint> step_to_another_map(Game& g);

// X with Y: the walls on or off; both flags are cleared so that the
// frame-rate keys leave the frame rate alone.
void toggle_walls(Game& g);

}  // namespace zolp
