// The replay's characters in place of the direction keys.
#pragma once

#include "state/game.h"

namespace zolp {

// On a key frame while a replay is watched: in the demonstration on map 0 the
// configured demonstration replaces the stored replay until its first move;
// the character at rep becomes tasdir (a digit a board direction, which the
// move then takes, advancing rep; past the end, or without a replay, no
// move). A letter opens its information page instead and moves rep on.
void replay_feed(Game& g);

}  // namespace zolp
