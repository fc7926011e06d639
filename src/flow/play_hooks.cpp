/*
 * Each hook forwards to its test-mode, editor or information-page routine and returns that
 * routine's result unchanged, so the play frame reaches those modes through these names.
 */
#include "flow/play_hooks.h"

#include "flow/editor.h"
#include "flow/info_pages.h"
#include "flow/test_mode.h"

namespace zolp {

std::optional<EntryPoint> test_mode_play_mode_keys(Game& g) { return choose_play_mode(g); }

std::optional<EntryPoint> test_mode_editor_switch(Game& g) { return switch_to_editor(g); }

std::optional<EntryPoint> test_mode_map_step(Game& g) { return step_to_another_map(g); }

std::optional<EntryPoint> editor_keys(Game& g) { return editor_branch(g); }

void test_mode_walls_key(Game& g) { toggle_walls(g); }

void editor_cursor_step(Game& g) { move_cursor(g); }

void show_information_page(Game& g) { TestoINTRO(g); }

}  // namespace zolp
