// Saves that tell the player when they did not reach the disk. The records,
// the replays and the player file are put line by line to the line store,
// which writes a file back only when it turns to another file; these write
// it back at once, where the save happens, so that the screen can say so.
// What did not reach the disk stays in the line store and is tried again at
// every later write-back.
#pragma once

#include "state/game.h"

namespace zolp {

enum class SavedData { Records, Name, Options };

// The notice of a failed save of `what`, in the language in force.
std::string save_failure_text(const State& s, SavedData what);

// Writes back what the line store holds; when it does not all reach the
// disk, draws the notice of `what` at the top of the picture being built,
// which the caller presents (the level end's records, waiting for a key).
void save_or_draw_failure(Game& g, SavedData what);

// Writes back what the line store holds; when it does not all reach the
// disk, shows the notice of `what` over a veil, as the editor shows a map
// that was not saved, and waits for a key.
void save_or_show_failure(Game& g, SavedData what);

// The same as the program ends: the runtime's end write-back, whose answer
// the exit status keeps (the line store's error when something is lost).
void save_at_the_end_or_show_failure(Game& g, SavedData what);

}  // namespace zolp
