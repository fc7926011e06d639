/*
 * Shows a save notice: a veil over the whole screen at the current zoom, then the message in large
 * letters, then the finished frame, and returns only after a key press.
 */
#include "draw/save_notice.h"

#include "draw/frame_presentation.h"
#include "draw/text.h"

namespace zolp {

namespace {

constexpr Number kVeilBlend = static_cast<Number>(-0.25);
constexpr Number kVeilColour = 14557248;  // red 64, green 32, blue 222
constexpr Number kNoticeY = 100;
constexpr Number kAdvance = 16;
constexpr Number kZoom = static_cast<Number>(1.5);

}  // namespace

void draw_save_message(Game& g, const std::string& message, Number x, Number y) {
    DisegnaTESTO(g, message, x, y, kAdvance, kZoom);
}

void show_save_notice(Game& g, const std::string& message, Number x) {
    State& s = g.s;
    g.rt.set_blend_mode(kVeilBlend);
    // The veil covers 320 by 240 pixels scaled by zoom, so at zoom 2 it spans 640 by 480.
    g.rt.draw_rect(0, 0, s.zoom * 320, s.zoom * 240, kVeilColour);
    // Resetting the blend mode before the text keeps kVeilBlend to the veil alone.
    g.rt.set_blend_mode(0);
    draw_save_message(g, message, x, kNoticeY);
    mostraschermo(g);
    g.rt.wait_key();
}

}  // namespace zolp
