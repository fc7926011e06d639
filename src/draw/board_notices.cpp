/*
 * Shows a map-save message through show_save_notice, or a fixed text that stays on screen until a
 * key is pressed.
 */
#include "board/board_notices.h"

#include "draw/frame_presentation.h"
#include "draw/save_notice.h"
#include "draw/text.h"

namespace zolp {

void show_map_save_notice(Game& g, const std::string& message) { show_save_notice(g, message, 32); }

void show_page_letter_notice(Game& g) {
    DisegnaTESTO(g, "Aggiungo info", 0, 100, 20, 1);
    mostraschermo(g);
    g.rt.wait_key();
}

}  // namespace zolp
