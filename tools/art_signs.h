// The panel's signs, 40 x 28: the compass dial, the glass drawn over its
// needle, and four arrows pointing up, right, down and left. The arrows also
// serve the readme and the information pages, which show only columns 0..29
// (and of the down arrow rows 0..19), so everything sits round (14, 10).
#pragma once

#include <cmath>

#include "art_palette.h"

namespace zolp::tools::art {

inline constexpr double kDialX = 14.5, kDialY = 10.5;

inline void dial(Canvas& c) {
    for (int y = 0; y < 22; ++y)
        for (int x = 3; x < 27; ++x) {
            const double dx = x + 0.5 - kDialX, dy = y + 0.5 - kDialY;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 10.5) continue;
            if (d > 8.8) c.set(x, y, dx + dy < 0 ? Rgb{250, 214, 120} : Rgb{170, 110, 40});
            else c.set(x, y, mix({36, 44, 92}, {20, 22, 52}, (dx + dy + 12) / 24));
        }
    // Ticks at the four sides.
    const Rgb tick{230, 230, 240};
    c.vline(14, 2, 3, tick), c.vline(14, 17, 18, tick);
    c.hline(6, 7, 10, tick), c.hline(21, 22, 10, tick);
}

inline void glass_over_dial(Canvas& c) {
    c.rect(14, 10, 2, 2, {250, 214, 120});
    c.set(14, 10, {255, 250, 220});
    const Rgb gleam{214, 226, 255};
    for (int i = 0; i < 4; ++i) c.set(8 + i, 5 - i / 2, gleam);
    c.set(7, 6, gleam);
}

// Arrow pointing in direction `dir` (0 up, 1 right, 2 down, 3 left).
inline void arrow(Canvas& c, int dir) {
    const double ux[4] = {0, 1, 0, -1}, uy[4] = {-1, 0, 1, 0};
    const double fx = ux[dir], fy = uy[dir];  // forward
    const double sx = -fy, sy = fx;           // sideways
    const auto at = [&](double f, double s) { return std::pair{kDialX + fx * f + sx * s, kDialY + fy * f + sy * s}; };
    const Rgb head{255, 92, 64}, shaft{232, 232, 244};
    c.polygon({at(7.5, 0), at(1.5, 5.5), at(1.5, -5.5)}, head);
    c.polygon({at(2, 1.6), at(2, -1.6), at(-7, -1.6), at(-7, 1.6)}, shaft);
    c.outline(pal::kOutline);
}

// Frames: 0 dial, 1 glass, 2..5 arrows up, right, down, left.
inline void varie(Canvas& c, int frame) {
    if (frame == 0) dial(c);
    else if (frame == 1) glass_over_dial(c);
    else arrow(c, frame - 2);
}

}  // namespace zolp::tools::art
