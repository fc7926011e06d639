// Renderer state, draw targets, capture, lines and rectangles. The sprite
// drawing calls live in sprite_draw.cpp.
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/render/blend.h"

namespace zolp::render {

namespace {

constexpr Pixel kOpaque = 0xFF000000u;
constexpr Pixel kRgb = 0x00FFFFFFu;

bool well_formed(const Image& img) {
    return img.w > 0 && img.h > 0 && img.px.size() == static_cast<std::size_t>(img.w) * img.h;
}

// Calls f with a callable that paints one target pixel in `colour`: a plain
// store in opaque mode, the blender of the mode otherwise.
template <class F>
void with_paint(double mode, Pixel colour, F&& f) {
    if (mode == 0) {
        f([colour](Pixel& d) { d = colour; });
        return;
    }
    blend::with_mode(mode, [&](auto op) { f([op, colour](Pixel& d) { op(d, colour); }); });
}

// Stores `colour` in the pixels [x0, x1) x [y0, y1) of `t` (not empty, and
// inside it): the first row pixel by pixel, the others as copies of it.
void fill(Image& t, std::size_t x0, std::size_t x1, std::size_t y0, std::size_t y1, Pixel colour) {
    const auto tw = static_cast<std::size_t>(t.w);
    Pixel* first = &t.px[y0 * tw + x0];
    std::fill(first, first + (x1 - x0), colour);
    for (std::size_t row = y0 + 1; row < y1; ++row) std::memcpy(&t.px[row * tw + x0], first, (x1 - x0) * sizeof(Pixel));
}

// Lines whose ends lie further out than this are first cut to a square of
// this size, so that the walk below works in small numbers. Within the
// target the cut line differs from the uncut one by less than a pixel.
constexpr double kFar = 1 << 20;

// Cuts the segment to the square |x|, |y| <= kFar (Liang-Barsky). False when
// nothing of it lies inside.
bool cut_to_far_square(std::int64_t& x1, std::int64_t& y1, std::int64_t& x2, std::int64_t& y2) {
    const double fx = static_cast<double>(x1), fy = static_cast<double>(y1);
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {fx + kFar, kFar - fx, fy + kFar, kFar - fy};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) return false;
    x2 = std::llround(fx + t1 * dx);
    y2 = std::llround(fy + t1 * dy);
    x1 = std::llround(fx + t0 * dx);
    y1 = std::llround(fy + t0 * dy);
    return true;
}

// Bresenham walk between (a1, b1) and (a2, b2) along the major axis a, both
// ends included. It always runs from the lower a, where the minor coordinate
// at step i is b1 + i * db / da rounded half up, so a line covers the same
// pixels whichever end it is given from. Only the steps whose a lies in
// [0, a_end) are visited; plot(a, b) gets them and tests b itself.
template <class Plot>
void walk_line(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, std::int64_t a_end, Plot&& plot) {
    if (a2 < a1) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const std::int64_t da = a2 - a1, db = std::llabs(b2 - b1);
    const std::int64_t sb = b2 >= b1 ? 1 : -1;
    const std::int64_t first = std::max<std::int64_t>(0, -a1);
    const std::int64_t last = std::min(da, a_end - 1 - a1);
    if (first > last) return;
    if (da == 0) {
        plot(a1, b1);
        return;
    }
    const std::int64_t twice_da = 2 * da;
    const std::int64_t start = 2 * first * db + da;
    std::int64_t k = start / twice_da, rest = start % twice_da;
    for (std::int64_t i = first; i <= last; ++i) {
        plot(a1 + i, b1 + sb * k);
        rest += 2 * db;
        if (rest >= twice_da) {
            rest -= twice_da;
            ++k;
        }
    }
}

}  // namespace

Renderer::Renderer() : screen_(kWidth, kHeight, kOpaque), surfaces_(kMaxSurfaces) {}

void Renderer::set_blend_mode(double mode) { blend_ = std::isnan(mode) ? 0 : mode; }

Image& Renderer::target() { return target_id_ >= 0 ? surfaces_[target_id_].picture : screen_; }

Image* Renderer::picture_to_change(int n, bool premultiplied) {
    if (n < 0 || n >= kMaxSprites) return nullptr;
    if (static_cast<std::size_t>(n) >= sprites_.size()) sprites_.resize(static_cast<std::size_t>(n) + 1);
    Slot& s = sprites_[n];
    s.spans_ready = false;
    s.premultiplied = premultiplied;
    return &s.picture;
}

void Renderer::set_sprite(int n, Image img) {
    Image* s = picture_to_change(n);
    if (!s) return;
    *s = well_formed(img) ? std::move(img) : Image{};
}

const Image* Renderer::sprite(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= sprites_.size()) return nullptr;
    const Image& s = sprites_[n].picture;
    return s.px.empty() ? nullptr : &s;
}

void Renderer::capture_sprite(int n, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return;
    Image* s = picture_to_change(n);
    if (!s) return;
    if (s->w != w || s->h != h) *s = Image(w, h);
    const Image& from = target();
    const Pixel key = transparent_ & kRgb;
    for (int j = 0; j < h; ++j) {
        Pixel* out = &s->px[static_cast<std::size_t>(j) * w];
        std::fill(out, out + w, 0);
        const std::int64_t fy = std::int64_t{y} + j;
        if (fy < 0 || fy >= from.h) continue;
        const std::int64_t x0 = std::max<std::int64_t>(x, 0);
        const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + w, from.w);
        for (std::int64_t fx = x0; fx < x1; ++fx) {
            const Pixel p = from.px[static_cast<std::size_t>(fy) * from.w + fx];
            const bool clear = (p & kRgb) == key || (p >> 24) == 0;
            out[fx - x] = clear ? (p & kRgb) : (p | kOpaque);
        }
    }
}

bool Renderer::shape_pixel(int packed, Pixel& out) {
    const Pixel colour = pixel_from_packed(packed);
    if (colour != transparent_) {
        out = colour;
        return true;
    }
    // The transparent colour is drawn with alpha 0: in opaque mode it is
    // stored (the screen stays opaque, a surface gets a see-through hole),
    // in the other modes it changes nothing.
    if (blend_ != 0) return false;
    out = target_id_ < 0 ? colour : (colour & kRgb);
    return true;
}

void Renderer::draw_line(int x1, int y1, int x2, int y2, int packed) {
    Pixel colour;
    if (!shape_pixel(packed, colour)) return;
    std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    if (!cut_to_far_square(ax, ay, bx, by)) return;
    Image& t = target();
    with_paint(blend_, colour, [&](auto paint) {
        if (std::llabs(bx - ax) >= std::llabs(by - ay)) {
            walk_line(ax, ay, bx, by, t.w, [&](std::int64_t x, std::int64_t y) {
                if (y >= 0 && y < t.h) paint(t.px[static_cast<std::size_t>(y) * t.w + x]);
            });
        } else {
            walk_line(ay, ax, by, bx, t.h, [&](std::int64_t y, std::int64_t x) {
                if (x >= 0 && x < t.w) paint(t.px[static_cast<std::size_t>(y) * t.w + x]);
            });
        }
    });
}

void Renderer::draw_rect(int x, int y, int w, int h, int packed) {
    if (w <= 0 || h <= 0) return;
    Pixel colour;
    if (!shape_pixel(packed, colour)) return;
    Image& t = target();
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), x1 = std::min<std::int64_t>(std::int64_t{x} + w, t.w);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0), y1 = std::min<std::int64_t>(std::int64_t{y} + h, t.h);
    if (x0 >= x1 || y0 >= y1) return;
    if (blend_ == 0) {
        fill(t, static_cast<std::size_t>(x0), static_cast<std::size_t>(x1), static_cast<std::size_t>(y0),
             static_cast<std::size_t>(y1), colour);
        return;
    }
    with_paint(blend_, colour, [&](auto paint) {
        for (std::int64_t row = y0; row < y1; ++row) {
            Pixel* d = &t.px[static_cast<std::size_t>(row) * t.w];
            for (std::int64_t col = x0; col < x1; ++col) paint(d[col]);
        }
    });
}

void Renderer::clear_to_black() {
    Image& t = target();
    if (well_formed(t)) fill(t, 0, static_cast<std::size_t>(t.w), 0, static_cast<std::size_t>(t.h), kOpaque);
}

void Renderer::blit_background(const Image& img) {
    if (!well_formed(img)) return;
    const int w = std::min(img.w, screen_.w), h = std::min(img.h, screen_.h);
    for (int row = 0; row < h; ++row) {
        const Pixel* s = &img.px[static_cast<std::size_t>(row) * img.w];
        Pixel* d = &screen_.px[static_cast<std::size_t>(row) * screen_.w];
        for (int col = 0; col < w; ++col) d[col] = s[col] | kOpaque;
    }
}

void Renderer::clear_to_background(const Image& img) {
    if (!well_formed(img)) {
        fill(screen_, 0, static_cast<std::size_t>(screen_.w), 0, static_cast<std::size_t>(screen_.h), kOpaque);
        return;
    }
    blit_background(img);
    // Black where the picture does not reach: right of it, then below it.
    const auto sw = static_cast<std::size_t>(screen_.w), sh = static_cast<std::size_t>(screen_.h);
    const auto w = std::min(static_cast<std::size_t>(img.w), sw), h = std::min(static_cast<std::size_t>(img.h), sh);
    if (w < sw) fill(screen_, w, sw, 0, h, kOpaque);
    if (h < sh) fill(screen_, 0, sw, h, sh, kOpaque);
}

void Renderer::create_offscreen(int id, int sprite, int w, int h) {
    if (id < 0 || id >= kMaxSurfaces || w <= 0 || h <= 0) return;
    Image* picture = picture_to_change(sprite);
    if (!picture) return;
    w = std::min(w, kMaxPictureSide);
    h = std::min(h, kMaxPictureSide);
    *picture = Image(w, h);
    surfaces_[id] = Surface{true, sprite, Image(w, h)};
}

void Renderer::store_active_surface() {
    if (target_id_ < 0) return;
    const Surface& s = surfaces_[target_id_];
    if (Image* picture = picture_to_change(s.sprite, true)) *picture = s.picture;
}

void Renderer::set_draw_target(int id) {
    if (id >= 0 && (id >= kMaxSurfaces || !surfaces_[id].exists)) return;
    store_active_surface();
    target_id_ = id < 0 ? -1 : id;
}

}  // namespace zolp::render
