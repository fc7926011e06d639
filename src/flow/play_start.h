// Entering play: once per entry from the menu, at the start of every map and
// at every restart of a run.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// Zoom 2, the play frame rate, no information page shown yet, and the board
// frame set to draw the figure and the panel; then the map start (MapStart).
EntryPoint play_start(Game& g);

// The play time starts from 0; then the map restart (MapRestart).
EntryPoint map_start(Game& g);

// A new run of map `map` with the clock running on: the run's counters and
// move string cleared, the figure at rest facing down, the stored replay read
// when one is watched or edited, the map loaded; then the first play frame
// (FrameHead).
EntryPoint map_restart(Game& g);

// No move under way: standing, no slide pending, no pixel offset, no sinking.
void put_figure_at_rest(State& s);

}  // namespace zolp
