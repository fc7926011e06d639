// Painters of the floor-level pieces: 20 x 16 tiles, a top face of 12 rows
// and a front face of 4.
#pragma once

#include <cmath>

#include "art_palette.h"

namespace zolp::tools::art {

inline void floor(Canvas& c, int) { floor_slab(c); }

// The inside of a pit: the far wall lit from above, a dark bottom and
// the side walls narrowing down.
inline void pit(Canvas& c, int from_row) {
    for (int y = from_row; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            const int d = y - from_row;
            Rgb col = d < 5 ? mix(scale(pal::kEarth, 1.1), scale(pal::kEarth, 0.62), d / 4.0)
                            : mix({34, 26, 38}, pal::kPit, (d - 5) / 8.0);
            const int side = std::max(0, 3 - d / 3);
            if (x < side) col = mix(col, pal::kEarth, 0.45);
            if (x >= 20 - side) col = mix(col, scale(pal::kEarth, 0.5), 0.45);
            c.set(x, y, col);
        }
    if (from_row == 0) c.hline(0, 19, 0, scale(pal::kStoneTop, 0.8));
}

inline void hole(Canvas& c, int) { pit(c, 0); }

// Frame 0: a cracked slab; frame 1: it gives a little; frames 2..7: it
// sinks into the pit, darkening.
inline void sink(Canvas& c, int frame) {
    static constexpr int kDrop[8] = {0, 1, 3, 5, 7, 9, 11, 13};
    const int drop = kDrop[frame];
    if (drop > 0) pit(c, 0);
    const double dim = 1.0 - 0.07 * frame;
    slab(c, drop, 15, scale(pal::kStoneTop, 0.94 * dim), scale(pal::kStoneFront, 0.94 * dim), 0.12, 5);
    const Rgb crack = scale(pal::kStoneFront, 0.7 * dim);
    static constexpr int kCrack[][2] = {{3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 5}, {8, 5}, {9, 6}, {10, 6},
                                        {11, 7}, {12, 7}, {13, 8}, {9, 7}, {8, 8}, {14, 4}, {15, 3}, {13, 5}};
    for (const auto& p : kCrack)
        if (p[1] + drop < 16) c.set(p[0], p[1] + drop, crack);
}

inline void water_surface(Canvas& c) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            Rgb col;
            if (y < 2) col = mix(scale(pal::kEarth, 0.9), scale(pal::kEarth, 0.6), y);
            else col = mix(pal::kWater, scale(pal::kWater, 0.7), (y - 2) / 13.0);
            if (y >= 12) col = scale(col, 0.85);
            c.set(x, y, col);
        }
    // Ripples.
    static constexpr int kRipples[][3] = {{3, 4, 4}, {12, 6, 5}, {6, 9, 4}, {14, 11, 3}, {1, 13, 3}};
    for (const auto& r : kRipples) c.hline(r[0], r[0] + r[2] - 1, r[1], pal::kWaterLight);
}

inline void water(Canvas& c, int) { water_surface(c); }

inline void nest(Canvas& c, int) {
    floor_slab(c);
    ground_shadow(c, 10, 7, 7, 4);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const double u = (x + 0.5 - 10) / 7.0, v = (y + 0.5 - 6.5) / 4.2;
            const double d = u * u + v * v;
            if (d <= 1.0 && d >= 0.38) {
                const Rgb straw = (hash3(x, y, 3) & 3) ? Rgb{214, 170, 84} : Rgb{168, 118, 52};
                c.set(x, y, v < 0 ? lighten(straw, 0.15) : straw);
            } else if (d < 0.38) {
                c.set(x, y, {120, 84, 40});
            }
        }
}

inline void socket(Canvas& c, int) {
    floor_slab(c);
    c.rect(6, 3, 8, 6, scale(pal::kStoneFront, 0.55));
    c.hline(6, 13, 3, scale(pal::kStoneFront, 0.4));
    c.vline(6, 3, 8, scale(pal::kStoneFront, 0.45));
    c.hline(6, 13, 9, lighten(pal::kStoneTop, 0.3));
    c.vline(14, 3, 9, lighten(pal::kStoneTop, 0.2));
}

// An egg standing on a top face with its foot at row `foot`.
inline void egg_shape(Canvas& c, double cx, double foot, double rx, double ry) {
    const double cy = foot - ry;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double u = (x + 0.5 - cx) / rx;
            const double v = (y + 0.5 - cy) / ry;
            const double k = v < 0 ? 1.0 + 0.18 * v : 1.0;  // narrower towards the top
            if ((u / k) * (u / k) + v * v > 1.0) continue;
            const double light = std::clamp(0.55 - 0.55 * u - 0.45 * v, 0.0, 1.0);
            c.set(x, y, mix(scale(pal::kEggShell, 0.72), lighten(pal::kEggShell, 0.5), light));
        }
}

inline void egg(Canvas& c, int) {
    floor_slab(c);
    ground_shadow(c, 11, 9, 5, 2.2);
    egg_shape(c, 10, 10, 4.2, 5.4);
    c.set(8, 3, {255, 255, 255});
}

// A glowing ring portal; the two frames show the rings at two phases.
inline void exit_portal(Canvas& c, int frame) {
    slab(c, 0, 15, {126, 110, 150}, {84, 70, 104}, 0.06, 9);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const double u = (x + 0.5 - 10) / 9.0, v = (y + 0.5 - 6) / 5.6;
            const double d = std::sqrt(u * u + v * v);
            if (d > 1.0) continue;
            const double ring = 0.5 + 0.5 * std::cos((d * 3.2 - frame * 0.5) * 2 * M_PI);
            const Rgb col = mix({120, 40, 170}, {150, 255, 250}, ring * (1.0 - 0.4 * d));
            c.set(x, y, col);
        }
    c.ellipse(10, 6, 1.6, 1.2, {255, 255, 255});
}

// The closed sides of a booth shape, on screen: top, right, bottom, left.
inline constexpr const char* kBoothSides[10] = {"1001", "1100", "0110", "0011", "1010",
                                                "0101", "0001", "1000", "0100", "0010"};

inline void booth(Canvas& c, int shape) {
    slab(c, 0, 15, pal::kMetalTop, pal::kMetalFront, 0.04, 11);
    // Rivets in the corners and a tread plate pattern.
    for (int y = 3; y < 10; y += 3)
        for (int x = 4 + (y / 3 % 2) * 2; x < 17; x += 4) c.set(x, y, lighten(pal::kMetalTop, 0.35));
    const Rgb rail{176, 48, 56}, rail_lit{236, 104, 96}, rail_dark{112, 28, 40};
    const char* sides = kBoothSides[shape];
    if (sides[0] == '1') c.hline(0, 19, 0, rail_lit), c.hline(0, 19, 1, rail);
    if (sides[2] == '1') {
        c.hline(0, 19, 10, rail_lit), c.hline(0, 19, 11, rail);
        c.hline(0, 19, 12, rail_dark), c.hline(0, 19, 13, rail_dark);
    }
    if (sides[3] == '1') c.vline(0, 0, 11, rail_lit), c.vline(1, 0, 11, rail), c.vline(0, 12, 15, rail_dark);
    if (sides[1] == '1') c.vline(18, 0, 11, rail), c.vline(19, 0, 11, rail_dark), c.vline(19, 12, 15, rail_dark);
}

// Frame 4 * direction + phase: chevrons pointing up, right, down or left,
// moving on by 2 px a phase, on a steel chute.
inline void slide(Canvas& c, int frame) {
    const int dir = frame / 4, p = frame % 4;
    slab(c, 0, 15, {132, 150, 174}, {80, 92, 118}, 0.03, 13);
    const Rgb ink{255, 196, 60}, ink_dark{214, 130, 36};
    const auto mod8 = [](double v) { return v - 8.0 * std::floor(v / 8.0); };
    for (int y = 1; y < 11; ++y)
        for (int x = 2; x < 18; ++x) {
            const double ax = std::abs(x - 9.5) * 0.6, ay = std::abs(y - 5.5);
            double m = 0;
            switch (dir) {
                case 0: m = mod8(y + 2 * p - ax); break;
                case 1: m = mod8(x - 2 * p + ay); break;
                case 2: m = mod8(y - 2 * p + ax); break;
                default: m = mod8(x + 2 * p - ay); break;
            }
            if (m < 1.0) c.set(x, y, ink);
            else if (m < 2.0) c.set(x, y, ink_dark);
        }
    // Side rails along the direction of travel.
    const Rgb rail{196, 206, 222};
    if (dir % 2 == 0) c.vline(1, 0, 11, rail), c.vline(18, 0, 11, scale(rail, 0.8));
    else c.hline(0, 19, 1, rail), c.hline(0, 19, 10, scale(rail, 0.8));
}

// Frames 0, 1: the lever thrown left or right; 2..9: the four coloured
// switches, up (even) and pressed down (odd).
inline void switch_piece(Canvas& c, int frame) {
    floor_slab(c, 17);
    if (frame < 2) {
        // A low base; the stick leans left (red knob) or right (green knob).
        c.rect(5, 7, 10, 4, {70, 74, 92});
        c.hline(5, 14, 7, {120, 126, 150});
        c.rect(5, 11, 10, 2, {44, 46, 60});
        c.rect(8, 8, 4, 2, {40, 40, 52});
        const int dx = frame == 0 ? -1 : 1;
        const Rgb knob = frame == 0 ? Rgb{230, 60, 50} : Rgb{80, 200, 90};
        for (int i = 0; i < 6; ++i) {
            const int x = 10 + dx * (4 * i / 5) - (dx < 0 ? 1 : 0);
            c.set(x, 8 - i, {214, 214, 224}), c.set(x + 1, 8 - i, {150, 150, 166});
        }
        c.ellipse(10 + dx * 4 + 0.5, 2, 2, 1.8, knob);
        c.set(10 + dx * 4 - 1, 1, lighten(knob, 0.6));
        return;
    }
    // The housing of a push switch.
    c.rect(5, 4, 10, 7, {70, 74, 92});
    c.hline(5, 14, 4, {120, 126, 150});
    c.rect(5, 11, 10, 2, {44, 46, 60});
    const Rgb col = pal::kSwitchColour[(frame - 2) / 2];
    const bool up = frame % 2 == 0;
    if (up) {
        c.rect(7, 6, 6, 3, scale(col, 0.6));
        c.ellipse(10, 5.5, 3.4, 2.4, col);
        c.hline(8, 10, 4, lighten(col, 0.55));
    } else {
        c.ellipse(10, 7.5, 3.4, 2.2, scale(col, 0.65));
        c.hline(8, 11, 7, scale(col, 0.8));
    }
}

// A lowered gate: its coloured bars lie flat in a slot in the floor.
inline void gate_down(Canvas& c, int colour) {
    floor_slab(c, 19);
    const Rgb col = pal::kSwitchColour[colour];
    c.rect(2, 2, 16, 8, {52, 44, 48});
    for (int x = 3; x < 17; x += 3) c.vline(x, 3, 8, scale(col, 0.75));
    c.hline(3, 16, 5, scale(col, 0.6));
    c.hline(2, 17, 10, lighten(pal::kStoneTop, 0.25));
}

// Frame 0: a plank bridge over water; 1: the water with the bridge's posts.
inline void bridge(Canvas& c, int frame) {
    water_surface(c);
    const Rgb post{110, 70, 40};
    if (frame == 1) {
        for (const int x : {1, 17}) c.rect(x, 1, 2, 3, post), c.set(x, 1, lighten(post, 0.3));
        for (const int x : {1, 17}) c.rect(x, 9, 2, 4, post), c.set(x, 9, lighten(post, 0.3));
        return;
    }
    for (int y = 1; y < 12; ++y)
        for (int x = 1; x < 19; ++x) {
            Rgb col = scale(pal::kWood, 0.95 + 0.1 * noise01(x, y, 21));
            if (y % 3 == 0) col = pal::kWoodDark;
            c.set(x, y, col);
        }
    c.rect(1, 12, 18, 2, pal::kWoodDark);
    c.vline(1, 1, 13, post), c.vline(18, 1, 13, scale(post, 0.8));
}

}  // namespace zolp::tools::art
