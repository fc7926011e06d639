// The places in the play frame that belong to test mode, the map editor and
// the information pages. A hook that returns an entry point ends the frame
// there; nothing means the frame goes on.
#pragma once

#include <optional>

#include "flow/entry_points.h"
#include "state/game.h"

namespace zolp {

// Test mode, B with a direction: watch, plain play or record, from the map start.
std::optional<EntryPoint> test_mode_play_mode_keys(Game& g);

// Test mode, Select with Start: the editor on, from the map start.
std::optional<EntryPoint> test_mode_editor_switch(Game& g);

// Test mode in plain play, Select with a direction: another map, from the map start.
std::optional<EntryPoint> test_mode_map_step(Game& g);

// The editor's keys: scroll, pick, place, save, piece strip, map choice, way out.
std::optional<EntryPoint> editor_keys(Game& g);

// Test mode, X with Y: the walls on or off, and both flags cleared.
void test_mode_walls_key(Game& g);

// The editor: the cursor steps in the direction of the key.
void editor_cursor_step(Game& g);

// Information page number tasdir over the board, until a key is pressed.
void show_information_page(Game& g);

}  // namespace zolp
