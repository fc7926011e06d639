#include "board/board_notices.h"

#include "draw/frame_presentation.h"
#include "draw/text.h"

namespace zolp {

namespace {

constexpr Number kSavedVeilBlend = static_cast<Number>(-0.25);
constexpr Number kSavedVeilColour = 14557248;  // red 64, green 32, blue 222

}  // namespace

void show_map_save_notice(Game& g, const std::string& message) {
    State& s = g.s;
    g.rt.set_blend_mode(kSavedVeilBlend);
    g.rt.draw_rect(0, 0, s.zoom * 320, s.zoom * 240, kSavedVeilColour);
    g.rt.set_blend_mode(0);
    DisegnaTESTO(g, message, 32, 100, 16, static_cast<Number>(1.5));
    mostraschermo(g);
    g.rt.wait_key();
}

void show_page_letter_notice(Game& g) {
    DisegnaTESTO(g, "Aggiungo info", 0, 100, 20, 1);
    mostraschermo(g);
    g.rt.wait_key();
}

}  // namespace zolp
