#include "draw/frame_presentation.h"

#include <cmath>

namespace zolp {

namespace {

// rgb(1, 1, 1): black is the transparent colour and would not show.
constexpr Number kScanlineColour = 65793;
constexpr int kLastRow = 239;
constexpr int kLastColumn = 319;
constexpr Number kBarFrameColour = 46080;  // rgb(0, 180, 0)
constexpr Number kBarColour = 63488;       // rgb(0, 248, 0)

void draw_scanlines(Game& g) {
    g.rt.set_blend_mode(-g.s.vecchiatv / 100);
    for (int row = 1; row <= kLastRow; row += 2) g.rt.draw_line(0, row, kLastColumn, row, kScanlineColour);
    g.rt.set_blend_mode(0);
}

void draw_volume_bar(Game& g) {
    State& s = g.s;
    s.tasvol2 -= 1;
    // A stereo setting other than 0 or 1 leaves volumemax 0: there is no
    // volume to show, so only the frame is drawn (rather than 0 / 0).
    s.vovo = s.volumemax != 0 ? std::trunc(s.volumebase * 100 / s.volumemax) : 0;
    g.rt.set_blend_mode(0);
    g.rt.draw_rect(108, 14, 104, 12, kBarFrameColour);
    if (s.vovo > 0) g.rt.draw_rect(110, 16, s.vovo, 8, kBarColour);
}

}  // namespace

void mostraschermo(Game& g) {
    if (g.s.vecchiatv > 0) draw_scanlines(g);
    if (g.s.tasvol2 > 0) draw_volume_bar(g);
    g.rt.present_frame();
}

void Cls(Game& g) { g.rt.draw_rect(0, 0, 320, 240, g.s.coloresfondo); }

}  // namespace zolp
