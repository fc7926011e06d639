/*
 * Each function reads this frame's key flags in State and changes the zoom, the rotation, the view
 * or the rate. The two that return true tell the caller to end the frame.
 */
#include "flow/play_view_keys.h"

#include <cmath>

#include "draw/board_sprite.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

constexpr Number kRateStep = 10;
constexpr Number kLowestRate = 10;
constexpr Number kHighestRate = 99;

}  // namespace

bool zoom_key(State& s) {
    if (s.mappafissa != 0 || s.tasa == 0 || s.tassta == 0) return false;
    // fabs(3 - zoom) swaps the values: 2 gives 1 and 1 gives 2.
    s.zoom = std::fabs(3 - s.zoom);
    return true;
}

bool whole_picture_turn(State& s) {
    if (s.tasb == 0 || s.tastlr == 0) return false;
    // A video of 0 becomes 180, and 180 becomes 0.
    s.video = std::fabs(180 - s.video);
    if (s.tasl != 0) s.rotazione = GiroLIMITI(s.rotazione + 2, 0, 3);
    return true;
}

void frame_rate_keys(Game& g) {
    State& s = g.s;
    if (s.tasy != 0) s.lfps = s.lfps + kRateStep;
    if (s.tasx != 0) s.lfps = s.lfps - kRateStep;
    if (s.tasy == 0 && s.tasx == 0) return;
    s.lfps = GiroLIMITI(s.lfps, kLowestRate, kHighestRate);
    g.rt.set_frame_rate(s.lfps);
}

void view_turn(State& s) {
    if (s.tastlr == 0) return;
    s.rotazione = GiroLIMITI(s.rotazione + s.tastlr, 0, 3);
    s.giocdir = GiroLIMITI(s.giocdir + s.tastlr, 0, 3);
}

void fixed_view_key(Game& g) {
    State& s = g.s;
    if (s.tassta == 0) return;
    // mappafissa is flipped between 0 and 1 before Margini runs, so Margini sees the new view.
    s.mappafissa = std::fabs(1 - s.mappafissa);
    Margini(g);
}

}  // namespace zolp
