// The title picture, 320 x 240: a night sky over hills and a farmyard paved
// with the game's own tiles. The title sprites are drawn over the upper area
// (x 8..293, y 4..129), so the sky stays calm there: only faint stars.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "art_creatures.h"
#include "art_floor.h"
#include "art_palette.h"
#include "platform/render/image.h"

namespace zolp::tools::art {

inline void sky(Canvas& c) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, mix({6, 6, 30}, {64, 30, 92}, y / 180.0));
    std::uint32_t seed = 20240611u;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 190; ++i) {
        const int x = static_cast<int>(next() >> 8) % 320, y = static_cast<int>(next() >> 8) % 160;
        const bool calm = x >= 4 && x <= 297 && y <= 133;
        const int b = calm ? 60 + static_cast<int>(next() >> 8) % 40 : 120 + static_cast<int>(next() >> 8) % 136;
        const Rgb star = mix(c.get(x, y), {b, b, std::min(255, b + 30)}, 0.9);
        c.set(x, y, star);
        if (!calm && b > 230) {
            const Rgb glow = mix(c.get(x, y), star, 0.5);
            c.set(x - 1, y, glow), c.set(x + 1, y, glow), c.set(x, y - 1, glow), c.set(x, y + 1, glow);
        }
    }
    // A crescent moon in the corner beside the title.
    for (int y = 16; y < 40; ++y)
        for (int x = 294; x < 320; ++x) {
            const double d1 = std::hypot(x - 306.5, y - 27.5), d2 = std::hypot(x - 310.5, y - 24.5);
            if (d1 <= 9.5 && d2 > 8.5) c.set(x, y, mix({255, 246, 200}, {220, 200, 150}, (x - 297) / 12.0));
        }
}

inline void hills(Canvas& c) {
    for (int x = 0; x < 320; ++x) {
        const int far = static_cast<int>(158 + 9 * std::sin(x / 41.0) + 5 * std::sin(x / 17.0 + 1));
        for (int y = far; y < 240; ++y) c.set(x, y, mix({54, 44, 104}, {40, 34, 80}, (y - far) / 30.0));
        const int near = static_cast<int>(176 + 7 * std::sin(x / 29.0 + 2) + 3 * std::sin(x / 11.0));
        for (int y = near; y < 240; ++y) c.set(x, y, mix({44, 86, 70}, {28, 58, 50}, (y - near) / 24.0));
    }
}

// A small saucer low over the hills with a faint beam.
inline void distant_saucer(Canvas& c) {
    for (int y = 148; y < 176; ++y) {
        const double half = 3 + (y - 148) * 0.35;
        for (int x = static_cast<int>(252 - half); x <= static_cast<int>(252 + half); ++x)
            c.set(x, y, mix(c.get(x, y), {170, 255, 190}, 0.25));
    }
    c.ellipse(252, 145, 13, 3.2, {190, 196, 214});
    c.hline(240, 264, 146, {110, 116, 140});
    c.ellipse(252, 141.5, 5, 3.5, {130, 210, 235});
    for (const int x : {243, 249, 255, 261}) c.set(x, 147, {255, 240, 140});
}

inline void barn(Canvas& c) {
    const Rgb red{170, 50, 44}, red_dark{120, 32, 34}, trim{236, 226, 210}, roof{70, 50, 60};
    const int base = 186;  // the yard's first row of tiles hides what lies lower
    c.rect(14, base - 48, 56, 48, red);
    for (int x = 18; x < 70; x += 6) c.vline(x, base - 48, base - 1, red_dark);
    c.polygon({{8, base - 46.0}, {42, base - 72.0}, {76, base - 46.0}}, roof);
    c.polygon({{14, base - 46.0}, {42, base - 67.0}, {70, base - 46.0}}, scale(roof, 1.3));
    const int door = base - 28;
    c.rect(32, door, 20, 26, red_dark);
    c.hline(32, 51, door, trim), c.vline(32, door, base - 3, trim), c.vline(51, door, base - 3, trim);
    c.hline(32, 51, base - 3, trim);
    c.line(32, door, 51, base - 3, trim), c.line(51, door, 32, base - 3, trim);
    c.rect(38, base - 58, 8, 7, {255, 220, 120});
    c.hline(38, 45, base - 55, red_dark), c.vline(41, base - 58, base - 52, red_dark);
}

// Paints a sprite on its own, then lays its ink over the picture, so that
// its dark rim is drawn as on a sheet.
template <class Paint>
void stamp(render::Image& img, int x, int y, int w, int h, Paint paint) {
    render::Image sprite(w, h, 0xFF000000u);
    Canvas c(sprite, 0, 0, w, h);
    paint(c);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if ((sprite.at(i, j) & 0xFFFFFFu) != 0 && x + i < img.w && y + j < img.h) img.at(x + i, y + j) = sprite.at(i, j);
}

// The foreground: rows of slabs, a paved path among grass, and the game's
// egg, nest, chick and hen standing on it.
inline void yard(render::Image& img) {
    const auto tile_at = [&](int col, int row) { return Canvas(img, col * 20, 184 + row * 12, 20, 16); };
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 16; ++col) {
            Canvas t = tile_at(col, row);
            const bool path = std::abs(col - 9 + row) <= 1 || row == 3;
            if (path) floor_slab(t, col * 7 + row);
            else slab(t, 0, 15, scale(pal::kGrass, 0.7), {78, 60, 42}, 0.25, col * 5 + row);
        }
    Canvas egg_cell = tile_at(11, 3);
    egg_shape(egg_cell, 10, 10, 4.2, 5.4);
    Canvas egg_cell2 = tile_at(4, 3);
    egg_shape(egg_cell2, 10, 10, 4.2, 5.4);
    stamp(img, 13 * 20, 184 + 2 * 12 - 8, 20, 24, [](Canvas& t) { chick_body(t, 0, 0, 0, false); });
    stamp(img, 14 * 20, 184 + 3 * 12 - 8, 20, 24, [](Canvas& t) { chick_body(t, 0, 0, 1, true); });
    stamp(img, 6 * 20, 184 + 2 * 12 - 8, 20, 24, [](Canvas& t) { hen(t, 0); });
    stamp(img, 9 * 20, 184 + 1 * 12 - 14, 20, 24, [](Canvas& t) { figure(t, 16); });
}

inline render::Image backdrop() {
    render::Image img(320, 240, 0xFF000000u);
    Canvas all(img, 0, 0, 320, 240);
    sky(all);
    hills(all);
    distant_saucer(all);
    barn(all);
    yard(img);
    return img;
}

}  // namespace zolp::tools::art
