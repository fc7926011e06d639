// The end of a won map: what the finished run means, and where play goes next.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// A recording is stored as the map's replay and watched at once (MapStart);
// a watched replay, the demonstration included, returns to the menu
// (MenuSetUp); an ordinary run is held against the map's records, then, like
// a recording without moves, goes on to the next map (NextMap).
EntryPoint level_end(Game& g);

// The next map, in ordinary play outside test mode: writes the progress to
// the player file when the new map is at or beyond the highest map last read
// and still in the set, then plays it (MapStart), or after the last map
// clears the screen for the finale (Finale).
EntryPoint next_map(Game& g);

}  // namespace zolp
