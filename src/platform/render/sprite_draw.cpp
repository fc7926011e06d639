// Drawing sprites: at natural size, scaled about their centre, and turned
// about their centre. Scaled and turned sprites are drawn by inverse
// mapping: every covered target pixel that is visible looks up its source
// pixel, so the cost follows the visible area whatever the factor or angle.
// Sprites at natural size, and scaled ones without filtering, walk the
// sprite's runs of drawn pixels and never visit a transparent one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/render/blend.h"
#include "platform/render/renderer.h"

namespace zolp::render {

namespace {

// Scale factors beyond this are taken as this (no visible difference).
constexpr double kMaxScale = 1e9;

double sane_factor(double f) {
    if (std::isnan(f)) return 0;
    return std::clamp(f, -kMaxScale, kMaxScale);
}

// Bilinear mix of four pixels, fx and fy the 0..255 weights of the right and
// lower ones. Colours are weighted by their alpha, so transparent pixels do
// not darken the edges they blend into.
Pixel mix4(Pixel p00, Pixel p10, Pixel p01, Pixel p11, std::uint32_t fx, std::uint32_t fy) {
    const std::uint32_t w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    const Pixel p[4] = {p00, p10, p01, p11};
    if ((p00 & p10 & p01 & p11) >> 24 == 255) {
        std::uint32_t r = 0, g = 0, b = 0;
        for (int i = 0; i < 4; ++i) {
            r += w[i] * ((p[i] >> 16) & 0xFF);
            g += w[i] * ((p[i] >> 8) & 0xFF);
            b += w[i] * (p[i] & 0xFF);
        }
        return 0xFF000000u | (((r + 32768) >> 16) << 16) | (((g + 32768) >> 16) << 8) | ((b + 32768) >> 16);
    }
    std::uint64_t total = 0, r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t wa = std::uint64_t{w[i]} * (p[i] >> 24);
        total += wa;
        r += wa * ((p[i] >> 16) & 0xFF);
        g += wa * ((p[i] >> 8) & 0xFF);
        b += wa * (p[i] & 0xFF);
    }
    const std::uint64_t alpha = (total + 32768) >> 16;
    if (alpha == 0) return 0;
    const std::uint64_t half = total / 2;
    return static_cast<Pixel>((alpha << 24) | (((r + half) / total) << 16) | (((g + half) / total) << 8) |
                              ((b + half) / total));
}

// The same for a premultiplied picture, whose colours are already weighted
// by their alpha: every channel is mixed alike.
Pixel mix4_premultiplied(Pixel p00, Pixel p10, Pixel p01, Pixel p11, std::uint32_t fx, std::uint32_t fy) {
    const std::uint32_t w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    const Pixel p[4] = {p00, p10, p01, p11};
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int i = 0; i < 4; ++i) sum += w[i] * ((p[i] >> shift) & 0xFF);
        out |= ((sum + 32768) >> 16) << shift;
    }
    return out;
}

// Mixes four pixels of a picture, premultiplied or not.
using Mixer = Pixel (*)(Pixel, Pixel, Pixel, Pixel, std::uint32_t, std::uint32_t);
Mixer mixer_for(bool premultiplied) { return premultiplied ? mix4_premultiplied : mix4; }

// Stretched sides up to this length keep a map of the whole side, which
// every later sprite of the same size and factor reuses; longer ones map
// only their visible part, afresh on every call.
constexpr double kLongestKeptSide = 4096;

// Fits `map` to the visible target pixels [lo, hi) of `axis`; returns where
// target pixel lo stands in the map's window.
int fit_map(AxisMap& map, const ScaledAxis& axis, int lo, int hi) {
    const auto first = static_cast<std::int64_t>(lo - axis.pos);
    const auto end = static_cast<std::int64_t>(hi - axis.pos);
    std::int64_t from = 0, to = static_cast<std::int64_t>(axis.size);
    if (axis.size > kLongestKeptSide) from = first, to = end;
    if (!map.fits(axis, from, to)) map.build(axis, from, to);
    return static_cast<int>(first - from);
}

// Copies the source pixels s[map[i]] to d[i].
void gather(Pixel* d, const Pixel* s, const int* map, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) d[i] = s[map[i]];
}

// Copies each source pixel to two target pixels side by side: the source
// row's pixels from u on, stepping by `step` (1, or -1 when mirrored).
// `odd` when d[0] is the second of its pair.
void gather_doubled(Pixel* d, std::size_t n, const Pixel* row, int u, int step, bool odd) {
    std::size_t i = 0;
    if (odd) {
        d[i++] = row[u];
        u += step;
    }
    for (; i + 4 <= n; i += 4, u += 2 * step) {
        const Pixel a = row[u], b = row[u + step];
        d[i] = a;
        d[i + 1] = a;
        d[i + 2] = b;
        d[i + 3] = b;
    }
    for (; i < n; i += 2, u += step) {
        d[i] = row[u];
        if (i + 1 < n) d[i + 1] = row[u];
    }
}

// Blends the fully opaque source pixels s[map[i]] onto d[i], keeping d's
// old pixels in `before`. Along the row the last result serves while both
// of its inputs repeat, as they do where an enlarged sprite lies over an
// enlarged picture.
template <class Op>
void blend_row(const Op& op, Pixel* d, const Pixel* s, const int* map, std::size_t n, Pixel* before) {
    std::memcpy(before, d, n * sizeof(Pixel));
    Pixel last_old = ~d[0], last_src = 0, last = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel old = d[i], src = s[map[i]];
        if (old != last_old || src != last_src) {
            last_old = old;
            last_src = src;
            last = op.over(old, src);
        }
        d[i] = last;
    }
}

// The same for a row below one that showed the same source pixels over
// the old pixels now in `before`, and holds its results in `above`:
// wherever a pixel is the one above was, its result is the one above.
template <class Op>
void blend_row_below(const Op& op, Pixel* d, const Pixel* s, const int* map, std::size_t n, Pixel* before,
                     const Pixel* above) {
    if (std::memcmp(d, before, n * sizeof(Pixel)) == 0) {
        std::memcpy(d, above, n * sizeof(Pixel));
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Pixel old = d[i];
        d[i] = old == before[i] ? above[i] : op.over(old, s[map[i]]);
        before[i] = old;
    }
}

// Quarter turns are taken exactly; other angles through cos and sin.
void turn_of(double degrees, double& c, double& s) {
    if (degrees == 90) {
        c = 0, s = 1;
    } else if (degrees == 180) {
        c = -1, s = 0;
    } else if (degrees == 270) {
        c = 0, s = -1;
    } else {
        const double rad = degrees * (3.14159265358979323846 / 180);
        c = std::cos(rad), s = std::sin(rad);
    }
}

constexpr std::int64_t kOne = 65536;  // 16.16 fixed point
constexpr double kOneF = kOne;

// Rounds a / b down, b > 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Narrows the steps [lo, hi] to those i with 0 <= start + i * step < end.
void keep_inside(std::int64_t start, std::int64_t step, std::int64_t end, std::int64_t& lo, std::int64_t& hi) {
    if (step == 0) {
        if (start < 0 || start >= end) hi = lo - 1;
    } else if (step > 0) {
        lo = std::max(lo, -floor_div(start, step));
        hi = std::min(hi, floor_div(end - 1 - start, step));
    } else {
        lo = std::max(lo, -floor_div(end - 1 - start, -step));
        hi = std::min(hi, floor_div(start, -step));
    }
}

}  // namespace

const Renderer::Slot& Renderer::slot_for_drawing(int n) {
    Slot& slot = sprites_[static_cast<std::size_t>(n)];
    if (!slot.spans_ready) {
        slot.spans.build(slot.picture);
        slot.spans_ready = true;
    }
    return slot;
}

void Renderer::draw_sprite(int n, int x, int y) {
    if (!sprite(n)) return;
    const Image& s = sprites_[static_cast<std::size_t>(n)].picture;
    Image& t = target();
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), x1 = std::min<std::int64_t>(std::int64_t{x} + s.w, t.w);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0), y1 = std::min<std::int64_t>(std::int64_t{y} + s.h, t.h);
    if (x0 >= x1 || y0 >= y1) return;
    const Slot& slot = slot_for_drawing(n);
    // Visible source columns [first, end).
    const auto first = static_cast<int>(x0 - x), end = static_cast<int>(x1 - x);
    const SpriteSpans& runs = slot.spans;
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        for (std::int64_t row = y0; row < y1; ++row) {
            const auto v = static_cast<std::size_t>(row - y);
            const Pixel* src = &s.px[v * s.w];
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * t.w + static_cast<std::size_t>(x0)];
            for (std::uint32_t i = runs.row_first[v]; i < runs.row_first[v + 1]; ++i) {
                const SpriteSpans::Span& span = runs.spans[i];
                const int a = std::max(span.begin, first), b = std::min(span.end, end);
                if (a >= b) continue;
                Pixel* d = dst + (a - first);
                if (span.solid) {
                    op.solid(d, src + a, static_cast<std::size_t>(b - a));
                } else {
                    for (int u = a; u < b; ++u) op(d[u - a], src[u]);
                }
            }
        }
    });
}

void Renderer::draw_sprite_scaled(int n, int x, int y, double sx, double sy) {
    const Image* s = sprite(n);
    if (!s) return;
    sx = sane_factor(sx);
    sy = sane_factor(sy);
    if (sx == 1 && sy == 1) {
        draw_sprite(n, x, y);
        return;
    }
    Image& t = target();
    ScaledAxis ax, ay;
    int x0, x1, y0, y1;
    if (!scaled_axis(x, s->w, sx, t.w, ax, x0, x1) || !scaled_axis(y, s->h, sy, t.h, ay, y0, y1)) return;

    if (filtering_) {
        draw_filtered(sprites_[static_cast<std::size_t>(n)], t, ax, ay, x0, x1, y0, y1);
        return;
    }

    // Unfiltered: each run of drawn source pixels becomes one run of target
    // pixels per row, so transparent parts cost nothing. A target row that
    // shows the same source row as the row above takes what it can from
    // that row: in opaque mode its fully opaque runs whole.
    const Slot& slot = slot_for_drawing(n);
    const SpriteSpans& runs = slot.spans;
    const int column_offset = fit_map(column_map_, ax, x0, x1);
    const int row_offset = fit_map(row_map_, ay, y0, y1);
    int first_row, end_row;  // the stretched rows that show drawn source rows
    row_map_.stretched(runs.top, runs.bottom, first_row, end_row);
    first_row = std::max(first_row - row_offset, 0) + y0;
    end_row = std::min(end_row - row_offset, y1 - y0) + y0;
    const int* cols = column_map_.source() + column_offset;
    const int* rows = row_map_.source() + row_offset;
    const int width = x1 - x0;
    const bool doubled = column_map_.doubles();
    const int step = ax.mirror ? -1 : 1;
    const Pixel* px = s->px.data();
    const auto sw = static_cast<std::size_t>(s->w), tw = static_cast<std::size_t>(t.w);
    row_before_.resize(static_cast<std::size_t>(width));
    Pixel* const before = row_before_.data();
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        constexpr bool opaque = blend::kStoresOpaque<decltype(op)>;
        int above = -1;  // source row of the target row above, in this call
        for (int row = first_row; row < end_row; ++row) {
            const int v = rows[row - y0];
            const Pixel* src = px + static_cast<std::size_t>(v) * sw;
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * tw + static_cast<std::size_t>(x0)];
            const bool repeat = v == above;
            for (std::uint32_t i = runs.row_first[static_cast<std::size_t>(v)];
                 i < runs.row_first[static_cast<std::size_t>(v) + 1]; ++i) {
                const SpriteSpans::Span& span = runs.spans[i];
                int lo, hi;
                column_map_.stretched(span.begin, span.end, lo, hi);
                lo = std::max(lo - column_offset, 0);
                hi = std::min(hi - column_offset, width);
                if (lo >= hi) continue;
                const auto count = static_cast<std::size_t>(hi - lo);
                if (!span.solid) {
                    for (int c = lo; c < hi; ++c) op(dst[c], src[cols[c]]);
                } else if constexpr (opaque) {
                    if (repeat) {
                        std::memcpy(dst + lo, dst + lo - tw, count * sizeof(Pixel));
                    } else if (doubled) {
                        gather_doubled(dst + lo, count, src, cols[lo], step, ((lo + column_offset) & 1) != 0);
                    } else {
                        gather(dst + lo, src, cols + lo, count);
                    }
                } else if (repeat) {
                    blend_row_below(op, dst + lo, src, cols + lo, count, before + lo, dst + lo - tw);
                } else {
                    blend_row(op, dst + lo, src, cols + lo, count, before + lo);
                }
            }
            above = v;
        }
    });
}

void Renderer::draw_filtered(const Slot& slot, Image& t, const ScaledAxis& ax, const ScaledAxis& ay, int x0, int x1,
                             int y0, int y1) {
    const Image& s = slot.picture;
    const Mixer mix = mixer_for(slot.premultiplied);
    const auto width = static_cast<std::size_t>(x1 - x0);
    columns_.resize(width);
    column_weights_.resize(width);
    for (int c = x0; c < x1; ++c) {
        const auto i = static_cast<std::size_t>(c - x0);
        columns_[i] = ax.linear(c, column_weights_[i]);
    }
    const Pixel* px = s.px.data();
    const int* cols = columns_.data();
    const int* col_weights = column_weights_.data();
    const auto sw = static_cast<std::size_t>(s.w);
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        for (int row = y0; row < y1; ++row) {
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * t.w + x0];
            int fy;
            const int v = ay.linear(row, fy);
            const Pixel* top = px + static_cast<std::size_t>(v) * sw;
            const Pixel* bottom = v + 1 < s.h ? top + sw : top;
            for (std::size_t i = 0; i < width; ++i) {
                const int u = cols[i], right = u + 1 < s.w ? u + 1 : u;
                op(dst[i], mix(top[u], top[right], bottom[u], bottom[right],
                                static_cast<std::uint32_t>(col_weights[i]), static_cast<std::uint32_t>(fy)));
            }
        }
    });
}

void Renderer::draw_sprite_rotated(int n, int x, int y, double degrees) {
    const Image* s = sprite(n);
    if (!s) return;
    double turn = std::fmod(degrees, 360.0);
    if (std::isnan(turn)) turn = 0;
    if (turn < 0) turn += 360;
    if (turn == 0 || turn == 360) {
        draw_sprite(n, x, y);
        return;
    }
    double c, sn;
    turn_of(turn, c, sn);

    // The turned sprite's bounding box about the centre, clipped.
    Image& t = target();
    const double cx = x + s->w / 2.0, cy = y + s->h / 2.0;
    const double ex = (std::fabs(c) * s->w + std::fabs(sn) * s->h) / 2;
    const double ey = (std::fabs(sn) * s->w + std::fabs(c) * s->h) / 2;
    const double left = std::max(std::floor(cx - ex), 0.0), right = std::min(std::ceil(cx + ex), static_cast<double>(t.w));
    const double top = std::max(std::floor(cy - ey), 0.0), bottom = std::min(std::ceil(cy + ey), static_cast<double>(t.h));
    if (left >= right || top >= bottom) return;
    const int x0 = static_cast<int>(left), x1 = static_cast<int>(right);
    const int y0 = static_cast<int>(top), y1 = static_cast<int>(bottom);

    // Target pixel centre (px, py), taken relative to the centre, turns back
    // clockwise onto the source position (u, v), in 16.16 fixed point.
    const auto du = static_cast<std::int64_t>(std::llround(c * kOneF));
    const auto dv = static_cast<std::int64_t>(std::llround(sn * kOneF));
    const auto w = static_cast<std::uint64_t>(s->w), h = static_cast<std::uint64_t>(s->h);
    const std::int64_t max_u = static_cast<std::int64_t>(w - 1) << 16, max_v = static_cast<std::int64_t>(h - 1) << 16;
    const Pixel* px = s->px.data();
    const bool premultiplied = sprites_[static_cast<std::size_t>(n)].premultiplied;
    const Mixer mix = mixer_for(premultiplied);
    // Nearest: the pixel under (u, v). Filtering: between the four pixel
    // centres around it, kept inside the sprite.
    const auto nearest = [&](std::int64_t u, std::int64_t v) {
        return px[static_cast<std::uint64_t>(v >> 16) * w + static_cast<std::uint64_t>(u >> 16)];
    };
    const auto filtered = [&](std::int64_t u, std::int64_t v) {
        const std::int64_t fu = std::clamp<std::int64_t>(u - kOne / 2, 0, max_u);
        const std::int64_t fv = std::clamp<std::int64_t>(v - kOne / 2, 0, max_v);
        const auto lu = static_cast<std::uint64_t>(fu >> 16), lv = static_cast<std::uint64_t>(fv >> 16);
        const std::uint64_t ru = lu + 1 < w ? lu + 1 : lu, bv = lv + 1 < h ? lv + 1 : lv;
        return mix(px[lv * w + lu], px[lv * w + ru], px[bv * w + lu], px[bv * w + ru],
                    static_cast<std::uint32_t>((fu >> 8) & 0xFF), static_cast<std::uint32_t>((fv >> 8) & 0xFF));
    };
    const auto draw = [&](auto op, auto sample) {
        for (int row = y0; row < y1; ++row) {
            const double dx = x0 + 0.5 - cx, dy = row + 0.5 - cy;
            const std::int64_t u0 = std::llround((s->w / 2.0 + dx * c - dy * sn) * kOneF);
            const std::int64_t v0 = std::llround((s->h / 2.0 + dx * sn + dy * c) * kOneF);
            // The steps along the row that land inside the sprite.
            std::int64_t lo = 0, hi = x1 - x0 - 1;
            keep_inside(u0, du, static_cast<std::int64_t>(w) << 16, lo, hi);
            keep_inside(v0, dv, static_cast<std::int64_t>(h) << 16, lo, hi);
            std::int64_t u = u0 + lo * du, v = v0 + lo * dv;
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * t.w + x0];
            for (std::int64_t i = lo; i <= hi; ++i, u += du, v += dv) op(dst[i], sample(u, v));
        }
    };
    blend::with_mode(blend_, premultiplied, [&](auto op) {
        if (filtering_) {
            draw(op, filtered);
        } else {
            draw(op, nearest);
        }
    });
}

}  // namespace zolp::render
