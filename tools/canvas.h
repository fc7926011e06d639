// Drawing on a rectangle of a picture: the primitives that the sheet and
// picture painters are built from. Pure black is the transparent colour of
// every sprite, so ink is never written as (0, 0, 0).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/image.h"

namespace zolp::tools {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {static_cast<int>(std::lround(a.r + (b.r - a.r) * t)),
            static_cast<int>(std::lround(a.g + (b.g - a.g) * t)),
            static_cast<int>(std::lround(a.b + (b.b - a.b) * t))};
}
inline Rgb scale(Rgb c, double f) {
    return {std::clamp(static_cast<int>(std::lround(c.r * f)), 0, 255),
            std::clamp(static_cast<int>(std::lround(c.g * f)), 0, 255),
            std::clamp(static_cast<int>(std::lround(c.b * f)), 0, 255)};
}
inline Rgb lighten(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }

// A small deterministic hash for textures: the same cell always looks the same.
inline std::uint32_t hash3(int x, int y, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
inline double noise01(int x, int y, int salt) { return (hash3(x, y, salt) & 0xFFFF) / 65535.0; }

// A view of `w` x `h` pixels of a picture, at (ox, oy); drawing outside it (or
// outside the picture) is dropped, so a painter never spills into a neighbour.
class Canvas {
public:
    Canvas(render::Image& img, int ox, int oy, int w, int h) : img_(img), ox_(ox), oy_(oy), w_(w), h_(h) {}

    int width() const { return w_; }
    int height() const { return h_; }

    bool inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && ox_ + x >= 0 && oy_ + y >= 0 && ox_ + x < img_.w &&
               oy_ + y < img_.h;
    }

    void set(int x, int y, Rgb c) {
        if (!inside(x, y)) return;
        if (c.r == 0 && c.g == 0 && c.b == 0) c = {1, 1, 1};
        img_.at(ox_ + x, oy_ + y) = 0xFF000000u | (static_cast<std::uint32_t>(c.r & 0xFF) << 16) |
                                    (static_cast<std::uint32_t>(c.g & 0xFF) << 8) | static_cast<std::uint32_t>(c.b & 0xFF);
    }
    Rgb get(int x, int y) const {
        if (!inside(x, y)) return {};
        const render::Pixel p = img_.at(ox_ + x, oy_ + y);
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    bool filled(int x, int y) const {
        const Rgb c = get(x, y);
        return c.r || c.g || c.b;
    }

    void rect(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    void hline(int x0, int x1, int y, Rgb c) {
        for (int i = std::min(x0, x1); i <= std::max(x0, x1); ++i) set(i, y, c);
    }
    void vline(int x, int y0, int y1, Rgb c) {
        for (int j = std::min(y0, y1); j <= std::max(y0, y1); ++j) set(x, j, c);
    }
    void line(int x0, int y0, int x1, int y1, Rgb c) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
    // Filled ellipse with centre and radii in pixels (fractions allowed).
    void ellipse(double cx, double cy, double rx, double ry, Rgb c) {
        for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
            for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                if (u * u + v * v <= 1.0) set(x, y, c);
            }
    }
    // Filled polygon (even-odd rule, sampled at pixel centres).
    void polygon(const std::vector<std::pair<double, double>>& pts, Rgb c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (in_polygon(pts, x + 0.5, y + 0.5)) set(x, y, c);
    }
    static bool in_polygon(const std::vector<std::pair<double, double>>& pts, double px, double py) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    }
    // A dark rim round everything drawn so far: every empty pixel next to ink
    // (4-neighbourhood) takes colour `c`.
    void outline(Rgb c) {
        std::vector<std::pair<int, int>> rim;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (!filled(x, y) &&
                    (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                    rim.emplace_back(x, y);
        for (const auto& [x, y] : rim) set(x, y, c);
    }

private:
    render::Image& img_;
    int ox_, oy_, w_, h_;
};

}  // namespace zolp::tools
