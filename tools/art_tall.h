// Painters of the pieces that rise above the floor: booth glass, flickering
// fire bowls and crystals, the gem and the bell, walls, trees, raised gates
// and blocks. Each stands on the cell's top face, whose rows within the
// sprite follow from the height the drawing gives the piece's class.
#pragma once

#include <cmath>

#include "art_palette.h"

namespace zolp::tools::art {

// Booth glass, 20 x 26: the booth's top face lies on rows 13..24 and every
// pane rises 13 px above its edge. Frames 0..5: far side, right rear half,
// right front half, near side, left front half, left rear half.
inline void glass(Canvas& c, int frame) {
    const Rgb frame_col{226, 246, 255}, fill{168, 214, 240}, streak{255, 255, 255};
    const auto pane = [&](int x0, int y0, int w, int h) {
        c.rect(x0, y0, w, h, fill);
        c.hline(x0, x0 + w - 1, y0, frame_col);
        c.hline(x0, x0 + w - 1, y0 + h - 1, frame_col);
        c.vline(x0, y0, y0 + h - 1, frame_col);
        c.vline(x0 + w - 1, y0, y0 + h - 1, frame_col);
        for (int i = 0; i < h - 2; ++i) {
            const int x = x0 + 3 + i, y = y0 + h - 2 - i;
            if (x < x0 + w - 1 && w > 6) c.set(x, y, streak), c.set(x + 2, y, streak);
        }
    };
    switch (frame) {
        case 0: pane(0, 0, 20, 14); break;
        case 1: pane(17, 0, 3, 19); break;
        case 2: pane(17, 6, 3, 19); break;
        case 3: pane(0, 11, 20, 14); break;
        case 4: pane(0, 6, 3, 19); break;
        default: pane(0, 0, 3, 19); break;
    }
}

// A stone bowl standing on the top face (foot at row 18 of a 20 x 26 cell).
inline void bowl(Canvas& c) {
    ground_shadow(c, 10.5, 19.5, 6, 2);
    c.rect(8, 16, 4, 3, {96, 90, 100});
    for (int y = 11; y < 16; ++y) {
        const int half = 5 - (y - 11) / 2;
        for (int x = 10 - half; x < 10 + half; ++x)
            c.set(x, y, x < 10 ? Rgb{150, 144, 156} : Rgb{112, 106, 120});
    }
    c.hline(4, 15, 11, {190, 184, 196});
}

// Frames 0 and 1: two shapes of the flame.
inline void fire(Canvas& c, int frame) {
    bowl(c);
    const Rgb outer{236, 70, 30}, mid{255, 150, 40}, core{255, 236, 140};
    const double sway = frame == 0 ? -0.8 : 0.8;
    for (int y = 1; y < 11; ++y)
        for (int x = 4; x < 16; ++x) {
            const double t = (y - 1) / 9.0;  // 0 at the tip, 1 at the bowl
            const double cx = 10 + sway * (1 - t) * 2;
            const double half = 0.6 + 4.6 * std::sqrt(t);
            const double d = std::abs(x + 0.5 - cx) / half;
            if (d > 1.0) continue;
            c.set(x, y, d < 0.35 && t > 0.3 ? core : d < 0.7 ? mid : outer);
        }
    if (frame == 1) c.set(6, 2, mid), c.set(14, 4, outer);
    else c.set(13, 1, mid), c.set(5, 5, outer);
}

// Frames 0 and 1: the crystal dim and glowing.
inline void crystal(Canvas& c, int frame) {
    ground_shadow(c, 10.5, 19, 7, 2);
    const Rgb light = frame ? Rgb{240, 200, 255} : Rgb{206, 150, 240};
    const Rgb dark = frame ? Rgb{170, 90, 220} : Rgb{120, 60, 170};
    const auto prism = [&](double cx, int top, int bottom, double half) {
        for (int y = top; y <= bottom; ++y) {
            const double w = y < top + half ? (y - top + 1) : half;
            for (int x = static_cast<int>(cx - w); x < static_cast<int>(cx + w); ++x)
                c.set(x, y, x < cx ? light : dark);
        }
    };
    prism(10, 1, 17, 3.5);
    prism(5, 9, 19, 2.5);
    prism(15, 7, 19, 2.5);
    if (frame) {
        static constexpr int kSparks[][2] = {{3, 4}, {17, 2}, {10, 0}, {2, 12}, {18, 10}};
        for (const auto& p : kSparks) c.set(p[0], p[1], {255, 255, 255});
    }
}

// A small stone pedestal with its foot at row `foot`.
inline void pedestal(Canvas& c, int foot) {
    ground_shadow(c, 10.5, foot + 1.0, 6, 2);
    c.rect(5, foot - 7, 10, 4, {196, 188, 200});
    c.hline(5, 14, foot - 7, {226, 220, 230});
    c.rect(5, foot - 3, 10, 4, {124, 116, 132});
    c.vline(14, foot - 7, foot, {100, 94, 110});
}

inline void gem(Canvas& c, int) {
    pedestal(c, 20);
    const Rgb lit{255, 140, 170}, body{226, 40, 86}, dark{140, 16, 56};
    for (int y = 3; y <= 13; ++y) {
        const int half = y <= 6 ? 2 + (y - 3) : 5 - (y - 6) * 5 / 7;
        for (int x = 10 - half; x < 10 + half; ++x)
            c.set(x, y, y <= 6 ? (x < 10 ? lit : body) : (x < 10 ? body : dark));
    }
    c.hline(7, 12, 6, lit);
    c.set(8, 4, {255, 255, 255});
    c.set(15, 2, {255, 255, 220}), c.set(16, 1, {255, 255, 220}), c.set(14, 1, {255, 255, 220});
}

// A bell hung in a low wooden frame, which leaves most of the cell behind
// it in sight.
inline void bell(Canvas& c, int) {
    ground_shadow(c, 10.5, 21, 8, 2);
    const Rgb post = pal::kWood, post_dark = pal::kWoodDark;
    c.rect(2, 8, 2, 13, post), c.vline(2, 8, 20, lighten(post, 0.25));
    c.rect(16, 8, 2, 13, post_dark);
    c.rect(1, 6, 18, 2, post), c.hline(1, 18, 6, lighten(post, 0.3));
    const Rgb gold{246, 196, 60}, gold_lit{255, 240, 170}, gold_dark{176, 120, 30};
    c.set(10, 8, {60, 50, 50});
    for (int y = 9; y <= 17; ++y) {
        const double t = (y - 9) / 8.0;
        const int half = static_cast<int>(2 + 3.5 * t * t + (y == 17 ? 1 : 0));
        for (int x = 10 - half; x < 10 + half; ++x) {
            const double u = (x + 0.5 - 10) / half;
            c.set(x, y, u < -0.4 ? gold_lit : u < 0.45 ? gold : gold_dark);
        }
    }
    c.ellipse(10, 18.5, 1.2, 1.2, gold_dark);
}

// The obstacles (walls, trees, raised gates, blocks) stay low, so that what
// stands on the cell behind one stays in sight: each rises kObstacleRise px
// above the floor, its cell's upper rows left transparent. A block rising h
// px with a top face of depth d, standing on a cell's near edge, is drawn
// from 12 + 4 - h - d rows above the cell's bottom; every obstacle keeps
// h + d within 12 + kObstacleRise, the extent of a full-depth block.
inline constexpr int kObstacleRise = 3;
// The first row of an obstacle's drawing in a cell `height` rows tall whose
// bottom row lines up with a floor tile's.
constexpr int obstacle_top(int height) { return height - 16 - kObstacleRise; }

// Stone wall, 20 x 32: a low block over the whole cell, its top face of
// flagstones on rows 13..24 and two courses of bricks on its front, 25..31.
inline void wall(Canvas& c, int) {
    const int top = obstacle_top(c.height()), front = top + 12;
    slab(c, top, c.height() - 1, pal::kWallTop, pal::kWallFront, 0.10, 31);
    const Rgb joint = scale(pal::kWallTop, 0.9);
    c.hline(1, 18, top + 6, joint);
    c.vline(9, top + 1, top + 5, joint);
    c.vline(15, top + 7, top + 10, joint), c.vline(4, top + 7, top + 10, joint);
    c.hline(0, 19, front + 3, pal::kMortar);
    for (int course = 0; course < 2; ++course) {
        const int y0 = front + course * 4;
        for (int x = course * 5 + 2; x < 20; x += 10) c.vline(x, y0, y0 + 2, pal::kMortar);
    }
    c.hline(0, 19, front, lighten(pal::kWallFront, 0.2));
}

// A small round tree on its own patch of grass (class M draws no floor
// under it); the crown stays within a low wall's height.
inline void tree(Canvas& c, int) {
    const int top = obstacle_top(c.height());
    slab(c, c.height() - 16, c.height() - 1, pal::kGrass, {98, 76, 50}, 0.18, 37);
    ground_shadow(c, 10.5, top + 12.5, 8, 3);
    c.rect(9, top + 10, 2, 4, {110, 70, 40});
    c.vline(9, top + 10, top + 13, {150, 100, 60});
    const Rgb leaf = pal::kLeaf, leaf_lit{120, 196, 90}, leaf_dark{36, 96, 52};
    const double cy = top + 6.5;
    const double blobs[][3] = {{10, cy, 6.5}, {5, cy + 2, 4.5}, {15, cy + 2, 4.5}, {10, cy - 2.5, 4}};
    for (int y = top; y < top + 12; ++y)
        for (int x = 0; x < 20; ++x)
            for (const auto& b : blobs) {
                const double dx = x + 0.5 - b[0], dy = y + 0.5 - b[1];
                if (dx * dx + dy * dy > b[2] * b[2]) continue;
                const double light = -(dx + dy) / (2 * b[2]);
                Rgb col = light > 0.25 ? leaf_lit : light < -0.3 ? leaf_dark : leaf;
                if (hash3(x, y, 41) % 7 == 0) col = scale(col, 0.82);
                c.set(x, y, col);
                break;
            }
}

// A raised gate: a grille in the gate's colour standing on the near edge of
// a metal floor, which shows between its bars.
inline void gate_up(Canvas& c, int colour) {
    const Rgb col = pal::kSwitchColour[colour];
    const int top = obstacle_top(c.height()), floor = c.height() - 16;
    slab(c, floor, c.height() - 1, pal::kMetalTop, pal::kMetalFront, 0.04, 43);
    const int bottom = floor + 11;
    for (int x = 2; x < 18; x += 4) {
        c.vline(x, top + 2, bottom, col);
        c.vline(x + 1, top + 2, bottom, scale(col, 0.7));
    }
    c.rect(0, top, 2, bottom - top + 1, scale(col, 0.55)), c.vline(0, top, bottom, lighten(col, 0.2));
    c.rect(18, top, 2, bottom - top + 1, scale(col, 0.45));
    c.hline(0, 19, top, lighten(col, 0.35)), c.hline(0, 19, top + 1, col);
    c.hline(2, 17, top + 7, lighten(col, 0.2)), c.hline(2, 17, top + 8, scale(col, 0.7));
}

// A block standing on the near edge of its cell (class B draws a floor
// under it): a top face of 5 rows and a front of 10.
inline void block_shape(Canvas& c, Rgb top_col, Rgb front_col, double grain, int salt) {
    const int top = obstacle_top(c.height()), front = top + 5, bottom = front + 9;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool on_top = y < front;
            Rgb col = scale(on_top ? top_col : front_col, 1.0 + grain * (noise01(x, y, salt) - 0.5));
            if (y == top) col = lighten(col, 0.35);
            else if (x == 0) col = lighten(col, 0.15);
            else if (x == 19 || y == bottom) col = scale(col, 0.84);
            c.set(x, y, col);
        }
}

// A block of ice, 20 x 36.
inline void ice(Canvas& c, int) {
    block_shape(c, {214, 244, 255}, {120, 190, 230}, 0.04, 47);
    const int front = obstacle_top(c.height()) + 5;
    const Rgb shine{245, 255, 255};
    for (int i = 0; i < 6; ++i) c.set(3 + i, front + 7 - i, shine), c.set(4 + i, front + 7 - i, shine);
    for (int i = 0; i < 3; ++i) c.set(12 + i, front + 8 - i, shine);
    c.hline(1, 18, front, {236, 252, 255});
}

// A crate, 20 x 36: planks on top, a framed front with a brace.
inline void crate(Canvas& c, int) {
    block_shape(c, pal::kWood, scale(pal::kWood, 0.85), 0.12, 53);
    const int top = obstacle_top(c.height()), front = top + 5;
    const Rgb dark = pal::kWoodDark, frame = lighten(pal::kWood, 0.15);
    c.hline(1, 18, top + 2, scale(pal::kWood, 0.75));
    c.rect(0, front, 20, 2, frame), c.rect(0, front + 8, 20, 2, frame);
    c.rect(0, front, 2, 10, frame), c.rect(18, front, 2, 10, frame);
    c.hline(0, 19, front + 9, dark);
    for (int i = 0; i < 7; ++i) {
        const int x = 3 + i * 2;
        c.set(x, front + 7 - i, frame), c.set(x + 1, front + 7 - i, frame);
        c.set(x, front + 8 - i, dark);
    }
}

}  // namespace zolp::tools::art
