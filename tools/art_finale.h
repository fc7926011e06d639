// Painters of the title letters and of the finale's saucer and ray.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "art_palette.h"

namespace zolp::tools::art {

// A big letter from a shape test: gold, bevelled, with a dark extrusion
// towards the lower right and a dark rim.
inline void big_letter(Canvas& c, const std::function<bool(double, double)>& inside) {
    const int w = c.width(), h = c.height();
    std::vector<char> mask(static_cast<std::size_t>(w) * h, 0);
    const auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && mask[y * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[y * w + x] = inside(x + 0.5, y + 0.5);
    const int depth = 5;
    for (int d = depth; d >= 1; --d)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (in(x - d, y - d)) c.set(x, y, mix({196, 86, 36}, {120, 44, 28}, d / static_cast<double>(depth)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y)) continue;
            Rgb col = mix({255, 240, 72}, {255, 128, 16}, static_cast<double>(y) / h);
            // Bevel: lit where the edge faces the upper left, shaded where it
            // faces the lower right.
            for (int k = 1; k <= 3; ++k) {
                if (!in(x - k, y - k)) {
                    col = lighten(col, 0.6 - 0.15 * k);
                    break;
                }
                if (!in(x + k, y + k)) {
                    col = scale(col, 0.66 + 0.09 * k);
                    break;
                }
            }
            c.set(x, y, col);
        }
    c.outline(pal::kOutline);
}

// Frames 0..3: Z, O (an egg), L, P, each filling its title cell.
inline void title(Canvas& c, int frame) {
    switch (frame) {
        case 0:
            big_letter(c, [](double x, double y) {
                if (x < 3 || x > 55 || y < 4 || y > 113) return false;
                if (y < 25 || y > 92) return true;
                const double t = (y - 25) / 67.0;  // the diagonal from top right to bottom left
                const double mid = 55 - 20 - t * 32;
                return x > mid - 2 && x < mid + 22;
            });
            break;
        case 1:
            big_letter(c, [](double x, double y) {
                const auto egg = [](double x, double y, double cx, double cy, double rx, double ry) {
                    double v = (y - cy) / ry;
                    const double k = v < 0 ? 1.0 + 0.16 * v : 1.0;
                    const double u = (x - cx) / (rx * k);
                    return u * u + v * v <= 1.0;
                };
                return egg(x, y, 39, 64, 36, 56) && !egg(x, y, 39, 66, 17, 34);
            });
            break;
        case 2:
            big_letter(c, [](double x, double y) {
                return (x > 4 && x < 26 && y > 4 && y < 84) || (x > 4 && x < 58 && y > 63 && y < 84);
            });
            break;
        default:
            big_letter(c, [](double x, double y) {
                const auto bowl = [](double x, double y, double rx, double ry, double x0, double y0, double y1) {
                    const double cy = (y0 + y1) / 2;
                    if (x < x0) return y > y0 && y < y1;
                    const double u = (x - x0) / rx, v = (y - cy) / ry;
                    return u * u + v * v <= 1.0;
                };
                const bool stem = x > 4 && x < 26 && y > 4 && y < 113;
                const bool outer = x > 4 && bowl(x, y, 26, 31, 38, 4, 66);
                const bool hole = x > 26 && bowl(x, y, 8, 12, 38, 23, 47);
                return (stem || outer) && !hole;
            });
            break;
    }
}

// The saucer's body, 62 x 30; frames 0..3 move the light along its rim.
inline void ufo(Canvas& c, int frame) {
    // Underside emitter.
    c.ellipse(31, 23.5, 9, 5, {90, 220, 150});
    c.ellipse(31, 22.5, 6, 3, {200, 255, 210});
    for (int y = 8; y < 24; ++y)
        for (int x = 0; x < 62; ++x) {
            const double u = (x + 0.5 - 31) / 30.5, v = (y + 0.5 - 16) / 7.5;
            if (u * u + v * v > 1.0) continue;
            Rgb col = mix({236, 240, 250}, {96, 104, 132}, (v + 1) / 2);
            if (y >= 17) col = mix({120, 128, 156}, {70, 74, 100}, (y - 17) / 6.0);
            c.set(x, y, col);
        }
    c.hline(4, 57, 16, {60, 64, 88});
    for (int i = 0; i < 8; ++i) {
        const int x = 6 + i * 7;
        const bool on = i % 4 == frame;
        c.rect(x, 18, 2, 2, on ? Rgb{255, 250, 150} : Rgb{200, 90, 60});
        if (on) c.set(x - 1, 18, {255, 200, 80}), c.set(x + 2, 19, {255, 200, 80});
    }
    c.outline(pal::kOutline);
}

// The dome, 22 x 17, sitting on the body; the pilot inside waves (frame 1).
inline void ufo_top(Canvas& c, int frame) {
    c.ellipse(11, 16, 10.5, 14, {120, 200, 230});
    c.rect(0, 16, 22, 1, {150, 156, 180});
    // The pilot.
    const Rgb green{110, 220, 90}, dark{40, 110, 50};
    c.ellipse(11, 10, 4, 4, green);
    c.rect(8, 13, 6, 3, green);
    c.set(9, 9, {20, 20, 30}), c.set(12, 9, {20, 20, 30});
    c.vline(9, 4, 6, dark), c.vline(13, 4, 6, dark);
    c.set(9, 3, {255, 80, 80}), c.set(13, 3, {255, 80, 80});
    if (frame == 1) c.line(14, 13, 17, 8, green), c.set(17, 7, green);
    else c.line(14, 13, 16, 15, green);
    // Glass shine over it all.
    c.set(5, 7, {230, 250, 255}), c.set(6, 5, {230, 250, 255}), c.set(7, 4, {230, 250, 255});
    c.outline(pal::kOutline);
}

// The ray, in segments of 44 x 14 one under the other: frame 4 * segment +
// 2 * shimmer + (0 behind the figures, 1 in front of them).
inline void ray(Canvas& c, int frame) {
    const int segment = frame / 4, shimmer = frame / 2 % 2;
    const bool front = frame % 2 == 1;
    for (int y = 0; y < 14; ++y) {
        const int t = segment * 12 + y;  // rows below the saucer
        const double half = 6 + 15.5 * t / 49.0;
        for (int x = 0; x < 44; ++x) {
            const double d = std::abs(x + 0.5 - 22) / half;
            if (d > 1.0) continue;
            if (front) {
                if (d > 0.9) c.set(x, y, {220, 255, 210});
                else if (hash3(x, t, shimmer) % 23 == 0) c.set(x, y, {255, 255, 255});
                continue;
            }
            const double band = 0.5 + 0.5 * std::sin((t + 4 * shimmer) * 0.8);
            const Rgb col = mix({210, 255, 200}, {80, 190, 120}, d * d);
            c.set(x, y, scale(col, 0.82 + 0.18 * band));
        }
    }
}

}  // namespace zolp::tools::art
