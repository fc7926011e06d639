#include "flow/play_hooks.h"

namespace zolp {

std::optional<EntryPoint> test_mode_play_mode_keys(Game&) { return std::nullopt; }

std::optional<EntryPoint> test_mode_editor_switch(Game&) { return std::nullopt; }

std::optional<EntryPoint> test_mode_map_step(Game&) { return std::nullopt; }

std::optional<EntryPoint> editor_keys(Game&) { return std::nullopt; }

void test_mode_walls_key(Game&) {}

void editor_cursor_step(Game&) {}

void show_information_page(Game&) {}

}  // namespace zolp
