// Renderer state, draw targets, capture, lines and rectangles. The sprite
// drawing calls live in sprite_draw.cpp.
#include "platform/render/renderer.h"

#include <algorithm>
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
void with_paint(Blend mode, Pixel colour, F&& f) {
    if (mode.kind == Blend::Kind::Opaque) {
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

// Bresenham walk between (a1, b1) and (a2, b2) along the major axis a, both
// ends included. It always runs from the lower a, where the minor coordinate
// at step i is b1 + i * db / da rounded half up, so a line covers the same
// pixels whichever end it is given from. Only the steps whose a lies in
// [0, a_end) are visited, however far out the ends lie; plot(a, b) gets
// them and tests b itself.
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
    // At the first visited step, (2 first db + da) / (2 da) in parts small
    // enough for 64 bits: first db = q da + r.
    const std::int64_t twice_da = 2 * da;
    const std::uint64_t product = static_cast<std::uint64_t>(first) * static_cast<std::uint64_t>(db);
    const auto q = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(da));
    const auto r = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(da));
    std::int64_t k = q + (2 * r + da) / twice_da, rest = (2 * r + da) % twice_da;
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

Image& Renderer::target() {
    if (target_id_ >= 0) return sprites_[static_cast<std::size_t>(surfaces_[target_id_].sprite)].picture;
    settle_black();
    return screen_;
}

const Image& Renderer::target() const {
    if (target_id_ >= 0) return sprites_[static_cast<std::size_t>(surfaces_[target_id_].sprite)].picture;
    settle_black();
    return screen_;
}

void Renderer::settle_black() const {
    if (!black_owed_) return;
    black_owed_ = false;
    if (well_formed(screen_))
        fill(screen_, 0, static_cast<std::size_t>(screen_.w), 0, static_cast<std::size_t>(screen_.h), kOpaque);
}

// A surface's own size: its picture is made that size when drawing into it
// begins.
int Renderer::target_width() const { return target_id_ >= 0 ? surfaces_[target_id_].w : screen_.w; }
int Renderer::target_height() const { return target_id_ >= 0 ? surfaces_[target_id_].h : screen_.h; }

Image* Renderer::picture_to_change(int n, bool premultiplied) {
    if (n < 0 || n >= kMaxSprites) return nullptr;
    ++pictures_changed_;
    if (static_cast<std::size_t>(n) >= sprites_.size()) sprites_.resize(static_cast<std::size_t>(n) + 1);
    Slot& s = sprites_[n];
    s.spans_ready = false;
    s.premultiplied = premultiplied;
    return &s.picture;
}

void Renderer::note_size(const Image& img) {
    widest_ = std::max(widest_, img.w);
    tallest_ = std::max(tallest_, img.h);
}

void Renderer::set_sprite(int n, Image img) {
    release_held();
    draw_line_run();
    Image* s = picture_to_change(n);
    if (!s) return;
    *s = well_formed(img) ? std::move(img) : Image{};
    note_size(*s);
}

const Image* Renderer::sprite(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= sprites_.size()) return nullptr;
    const Image& s = sprites_[n].picture;
    return s.px.empty() ? nullptr : &s;
}

void Renderer::capture_sprite(int n, int x, int y, int w, int h) {
    if (holding_) {
        capture_held(n, x, y, w, h);
        return;
    }
    capture_now(n, x, y, w, h);
}

void Renderer::capture_now(int n, int x, int y, int w, int h) {
    draw_line_run();
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return;
    if (n < 0 || n >= kMaxSprites) return;
    // Into a picture of its own first: the rectangle may come from the
    // very picture that it replaces (a surface capturing into its sprite).
    Image out(w, h);
    SpriteSpans runs;
    const Image& from = target();
    const Pixel key = transparent_ & kRgb;
    // The runs of drawn pixels are found on the way: every captured pixel
    // is either clear or opaque.
    for (int j = 0; j < h; ++j) {
        runs.begin_row();
        const std::int64_t fy = std::int64_t{y} + j;
        if (fy < 0 || fy >= from.h) continue;
        const std::int64_t x0 = std::max<std::int64_t>(x, 0);
        const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + w, from.w);
        Pixel* row = &out.px[static_cast<std::size_t>(j) * w];
        const Pixel* in = &from.px[static_cast<std::size_t>(fy) * from.w];
        int run = -1;  // where the current run of opaque pixels began
        for (std::int64_t fx = x0; fx < x1; ++fx) {
            const Pixel p = in[fx];
            const auto col = static_cast<int>(fx - x);
            if ((p & kRgb) == key || (p >> 24) == 0) {
                row[col] = p & kRgb;
                if (run >= 0) runs.add_solid(run, col);
                run = -1;
            } else {
                row[col] = p | kOpaque;
                if (run < 0) run = col;
            }
        }
        if (run >= 0) runs.add_solid(run, static_cast<int>(x1 - x));
    }
    runs.finish();
    Image* s = picture_to_change(n);
    *s = std::move(out);
    note_size(*s);
    Slot& slot = sprites_[static_cast<std::size_t>(n)];
    slot.spans = std::move(runs);
    slot.spans_ready = true;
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
    if (blend_.kind != Blend::Kind::Opaque) return false;
    out = target_id_ < 0 ? colour : (colour & kRgb);
    return true;
}

void Renderer::draw_unjoined_line(int x1, int y1, int x2, int y2, int packed) {
    if (held(Held::Op::Line, packed, x1, y1, x2, y2)) return;
    Pixel colour;
    if (!shape_pixel(packed, colour)) return;
    if (x1 == x2 ? add_to_line_run(x1, y1, y2, packed, colour) : (draw_line_run(), false)) return;
    const std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    Image& t = target();
    if (ax == bx || ay == by) {
        // Upright or level: its pixels in a row or a column, each once.
        const std::int64_t lx = std::max<std::int64_t>(std::min(ax, bx), 0);
        const std::int64_t hx = std::min<std::int64_t>(std::max(ax, bx), std::int64_t{t.w} - 1);
        const std::int64_t ly = std::max<std::int64_t>(std::min(ay, by), 0);
        const std::int64_t hy = std::min<std::int64_t>(std::max(ay, by), std::int64_t{t.h} - 1);
        if (lx > hx || ly > hy) return;
        with_paint(blend_, colour, [&](auto paint) {
            Pixel* d = &t.px[static_cast<std::size_t>(ly) * t.w + static_cast<std::size_t>(lx)];
            if (lx == hx) {
                for (std::int64_t row = ly; row <= hy; ++row, d += t.w) paint(*d);
            } else {
                for (std::int64_t col = 0; col <= hx - lx; ++col) paint(d[col]);
            }
        });
        return;
    }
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
    if (held(Held::Op::Rect, packed, x, y, w, h)) return;
    draw_line_run();
    if (w <= 0 || h <= 0) return;
    Pixel colour;
    if (!shape_pixel(packed, colour)) return;
    // An opaque rectangle over the whole screen leaves nothing of an owed black.
    if (blend_.kind == Blend::Kind::Opaque && target_id_ < 0 && x <= 0 && y <= 0 &&
        std::int64_t{x} + w >= screen_.w && std::int64_t{y} + h >= screen_.h)
        black_owed_ = false;
    Image& t = target();
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), x1 = std::min<std::int64_t>(std::int64_t{x} + w, t.w);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0), y1 = std::min<std::int64_t>(std::int64_t{y} + h, t.h);
    if (x0 >= x1 || y0 >= y1) return;
    if (blend_.kind == Blend::Kind::Opaque) {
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
    if (held(Held::Op::Clear)) return;
    draw_line_run();
    if (target_id_ < 0) {
        black_owed_ = true;
        return;
    }
    Image& t = target();
    if (well_formed(t)) fill(t, 0, static_cast<std::size_t>(t.w), 0, static_cast<std::size_t>(t.h), kOpaque);
}

void Renderer::blit_background(const Image& img) {
    release_held();
    draw_line_run();
    settle_black();
    if (!well_formed(img)) return;
    const int w = std::min(img.w, screen_.w), h = std::min(img.h, screen_.h);
    for (int row = 0; row < h; ++row) {
        const Pixel* s = &img.px[static_cast<std::size_t>(row) * img.w];
        Pixel* d = &screen_.px[static_cast<std::size_t>(row) * screen_.w];
        for (int col = 0; col < w; ++col) d[col] = s[col] | kOpaque;
    }
}

void Renderer::clear_to_background(const Image& img) {
    release_held();
    draw_line_run();
    black_owed_ = false;  // every pixel is written below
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
    release_held();
    draw_line_run();
    if (id < 0 || id >= kMaxSurfaces || w <= 0 || h <= 0) return;
    Image* picture = picture_to_change(sprite, true);
    if (!picture) return;
    w = std::min(w, kMaxPictureSide);
    h = std::min(h, kMaxPictureSide);
    *picture = Image(w, h);
    note_size(*picture);
    surfaces_[id] = Surface{true, sprite, w, h};
}

void Renderer::set_draw_target(int id) {
    if (id >= 0 && (id >= kMaxSurfaces || !surfaces_[id].exists)) return;
    if (held(Held::Op::Target, id)) {
        target_id_ = id < 0 ? -1 : id;  // its picture is made ready when the drawing is done
        return;
    }
    draw_line_run();
    // The surface left behind has changed its sprite's picture.
    if (target_id_ >= 0) sprites_[static_cast<std::size_t>(surfaces_[target_id_].sprite)].spans_ready = false;
    target_id_ = id < 0 ? -1 : id;
    if (target_id_ < 0) return;
    // Drawing goes into the sprite's picture; should the sprite have been
    // given another picture since, the surface starts afresh at its size.
    const Surface& s = surfaces_[target_id_];
    Image* picture = picture_to_change(s.sprite, true);
    if (picture->w != s.w || picture->h != s.h || picture->px.size() != static_cast<std::size_t>(s.w) * s.h) {
        *picture = Image(s.w, s.h);
        note_size(*picture);
    }
}

}  // namespace zolp::render
