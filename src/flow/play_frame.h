// One play frame, the same for ordinary play, the demonstration, watching,
// recording and the map editor.
#pragma once

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// Draws and presents the board; a passed limit shows its message, waits for
// a key and returns to the menu (MenuLoop). Then the frame counter and the
// clock move on, the keys or the replay are read on key frames, the view,
// mode and frame-rate keys act, and the rules of a move run once. Returns
// FrameHead for the next frame, LevelEnd once the figure has stood long
// enough on the open exit, or the entry point that a key leads to: the map
// restart or the menu loop for Select, the menu set-up for Select with Start,
// and where the keys of test mode and of the editor lead.
EntryPoint frame_head(Game& g);

}  // namespace zolp
