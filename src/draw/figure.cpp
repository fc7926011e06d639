/*
 * Draws the figure's own cell layer during the board pass. DisegnaPERSONAGGIO turns the figure's
 * grid cell into a point from the borders Margini set, then draws either the editor's cursor box
 * or the figure. The figure's frame comes from its facing and move, or is replaced by a blink, a
 * slide cycle or an exit cycle. It is then offset from the figure's first sprite and drawn through
 * DisegnaSPRITE with a fixed lift.
 */
#include "draw/figure.h"

#include <cmath>

#include "draw/board_sprite.h"
#include "draw/cell_look.h"
#include "board/map_lookup.h"
#include "board/sound_effects.h"

namespace zolp {

namespace {

constexpr Number kFigureLift = -14;
constexpr Number kCursorBlend = static_cast<Number>(-0.5);
constexpr Number kCursorWidth = 20;
constexpr Number kCursorHeight = 16;

// Frame offsets from the first figure sprite.
constexpr Number kBlinkFrames = 39;       // + facing
constexpr Number kSpecialFrames = 32;     // + a digit of the cycles below
constexpr char kSlideCycle[] = "32211123";
constexpr char kExitCycle[] = "55664465";

constexpr Number kSlideSound = 7;
constexpr Number kExitSound = 10;

// Digit `position` (truncated) of an eight-frame cycle; 0 beyond it.
Number cycle_digit(const char (&cycle)[9], Number position) {
    const int at = to_int(position);
    return at >= 0 && at < 8 ? static_cast<Number>(cycle[at] - '0') : 0;
}

// The editor's cursor: a box that changes colour with animazione.
void draw_cursor(Game& g) {
    State& s = g.s;
    s.z = s.mappafissa == 0 ? s.zoom : 1;
    // exam records the mode just set, so the next DisegnaSPRITE call compares against the mode
    // actually in force.
    s.exam = kCursorBlend;
    g.rt.set_blend_mode(kCursorBlend);
    // Red wraps within 0 to 255 (animazione 1 gives 285 mod 256 = 29), while blue grows 30 per
    // count above it.
    const Number red = std::fmod(255 + 30 * s.animazione, static_cast<Number>(256));
    const Number blue = 30 * s.animazione;
    g.rt.draw_rect(s.z * s.zxp, s.z * s.zyp, kCursorWidth * s.z, kCursorHeight * s.z, red + blue * 65536);
}

void draw_figure(Game& g) {
    State& s = g.s;
    const char kind = letter_of(s.tipo_Str);
    s.pers = PezzoSPRITE(g, s.chgioca);
    s.ani = 8 * s.giocdir;
    // Each facing owns 8 frames, and turbo doubles the step: giocdir 2, movimento 3, turbo 1 gives
    // frame 16 + 6 = 22.
    if (s.movimento > -1) s.ani = 8 * s.giocdir + s.movimento * (1 + s.turbo);
    if (s.movimento == -1 && s.giocdir > 0 && s.animazione == 0 && g.rt.random_int(10) == 5)
        s.ani = s.giocdir + kBlinkFrames;
    if (kind == 'G' && s.movimento == -1) {
        // E.g. animazione 3 picks digit 1 of the slide cycle, so frame 33.
        s.ani = cycle_digit(kSlideCycle, s.animazione) + kSpecialFrames;
        SuonaEFFETTO(g, kSlideSound, 1);
    }
    if (kind == 'X' && s.finelivello > 0) {
        // finelivello only counts here once above 0, so it tallies frames spent on the open exit.
        s.finelivello += 1;
        s.ani = cycle_digit(kExitCycle, s.animazione) + kSpecialFrames;
        if (s.suonofine == 0) {
            SuonaEFFETTO(g, kExitSound, 0);
            s.suonofine = 1;
        }
    }
    s.pers += s.ani;
    if (s.mappafissa == 1) {  // the figure walks across the still board
        // Only the fixed view moves the figure itself; the scrolling view keeps it in place.
        s.zxp += (s.turbo + 1) * s.movx;
        s.zyp += (s.turbo + 1) * s.movy;
    }
    // On a sinking cell the figure bobs: 2, 2, 1, 1, 0, 0, 1, 1 pixels down.
    if (letter_of(s.tipo2_Str) == 'A') s.zyp += std::abs(std::trunc(s.animazione * static_cast<Number>(0.5)) - 2);
    DisegnaSPRITE(g, 0, s.pers, s.zxp, s.zyp, kFigureLift);
}

}  // namespace

void DisegnaPERSONAGGIO(Game& g) {
    State& s = g.s;
    // Called for every cell, but draws only for the figure's own cell during play.
    if (s.xr != s.giocx || s.yr != s.giocy || s.sceltamenu != -1) return;
    // E.g. xg 3 with bordox 24 gives zxp 84.
    s.zxp = kCellWidth * s.xg + s.bordox;
    s.zyp = kCellHeight * s.yg + s.bordoy;
    if (s.editor != 0)
        draw_cursor(g);
    else
        draw_figure(g);
}

}  // namespace zolp
