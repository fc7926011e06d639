// Drawing sprites: at natural size, scaled about their centre, and turned
// about their centre. Scaled and turned sprites are drawn by inverse
// mapping: every covered target pixel that is visible looks up its source
// pixel, so the cost follows the visible area whatever the factor or angle.
// Sprites at natural size, and scaled ones without filtering, walk the
// sprite's runs of drawn pixels and never visit a transparent one.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/render/blend.h"
#include "platform/render/renderer.h"

namespace zolp::render {

namespace {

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
// only their visible part.
constexpr std::int64_t kLongestKeptSide = 4096;

// The map of `axis` covering its visible target pixels [lo, hi), and where
// target pixel lo stands in the map's window.
const AxisMap& map_for(AxisMaps& maps, const ScaledAxis& axis, int lo, int hi, int& offset) {
    const std::int64_t first = lo - axis.pos, end = hi - axis.pos;
    std::int64_t from = 0, to = axis.size;
    if (axis.size > kLongestKeptSide) from = first, to = end;
    offset = static_cast<int>(first - from);
    return maps.get(axis, from, to);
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

// The rows of `picture` with each pixel twice side by side, mirrored or
// not, kept with its runs: a sprite drawn at twice its width copies them.
const Pixel* doubled_rows(SpriteSpans& runs, const Image& picture, bool mirror) {
    std::shared_ptr<const Pixel[]>& kept = runs.doubled[mirror ? 1 : 0];
    if (!kept) {
        const auto w = static_cast<std::size_t>(picture.w), h = static_cast<std::size_t>(picture.h);
        // Every pixel is written below: no need to clear them first.
        const std::shared_ptr<Pixel[]> rows = std::make_shared_for_overwrite<Pixel[]>(2 * w * h);
        for (std::size_t v = 0; v < h; ++v)
            gather_doubled(&rows[2 * w * v], 2 * w, &picture.px[w * v], mirror ? picture.w - 1 : 0, mirror ? -1 : 1,
                           false);
        kept = rows;
    }
    return kept.get();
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

constexpr std::int64_t kOne = 65536;  // 16.16 fixed point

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

bool is_quarter_turn(const Turn& t) {
    return (t.cos == 0 && (t.sin == kOne || t.sin == -kOne)) || (t.sin == 0 && t.cos == -kOne);
}

// n source pixels read backwards from `from` onto a target row by a
// blender that stores opaque pixels as they are: groups of eight fully
// opaque ones are copied, read and written as four pairs with each pair's
// halves swapped; the rest go through the blender.
template <class Op>
void opaque_row(Pixel* dst, const Pixel* from, std::int64_t n, const Op& op) {
    constexpr std::int64_t kGroup = 8;
    constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
    std::int64_t i = 0;
    for (; i + kGroup <= n; i += kGroup) {
        std::uint64_t q[kGroup / 2];
        std::memcpy(q, from - i - (kGroup - 1), sizeof q);  // the group in memory order
        if ((q[0] & q[1] & q[2] & q[3] & kAlphas) == kAlphas) {
            const std::uint64_t r[kGroup / 2] = {std::rotr(q[3], 32), std::rotr(q[2], 32), std::rotr(q[1], 32),
                                                 std::rotr(q[0], 32)};
            std::memcpy(dst + i, r, sizeof r);
        } else {
            for (std::int64_t k = 0; k < kGroup; ++k) op(dst[i + k], from[-(i + k)]);
        }
    }
    for (; i < n; ++i) op(dst[i], from[-i]);
}

// The target rows of one unfiltered scaled sprite: each shows a source
// row, and each run of drawn pixels of that row lands on one run of
// target pixels.
struct ScaledRows {
    Pixel* dst = nullptr;  // the first row's first visible pixel
    std::size_t tw = 0;    // target pixels from a row to the next
    int count = 0;         // rows
    const int* rows = nullptr;  // the source row of each
    const Pixel* px = nullptr;  // the source picture and its row length
    std::size_t sw = 0;
    const SpriteSpans* runs = nullptr;
    const AxisMap* columns = nullptr;  // the columns' map, the row's first
    int column_offset = 0;             // visible pixel at column_offset in
    int width = 0;                     // it, and the visible pixels
    const int* cols = nullptr;         // the source column of each of them
    bool doubled = false;              // twice the width: each source pixel
    int step = 1;                      // twice, rightwards or leftwards
    const Pixel* wide = nullptr;  // kept doubled rows, at the first visible
    std::size_t wide_w = 0;       // pixel, and their length
};

// The visible target pixels [lo, hi) of a row that show the source run
// `span`; false when there are none.
bool visible_run(const ScaledRows& r, const SpriteSpans::Span& span, int& lo, int& hi) {
    r.columns->stretched(span.begin, span.end, lo, hi);
    lo = std::max(lo - r.column_offset, 0);
    hi = std::min(hi - r.column_offset, r.width);
    return lo < hi;
}

// Target row k's source row, its pixels and its runs [first, end).
struct RowRuns {
    std::size_t v;
    const Pixel* src;
    const SpriteSpans::Span* first;
    const SpriteSpans::Span* end;
};
RowRuns row_runs(const ScaledRows& r, int k) {
    const auto v = static_cast<std::size_t>(r.rows[k]);
    const SpriteSpans::Span* spans = r.runs->spans.data();
    const std::uint32_t* row_first = r.runs->row_first.data();
    return {v, r.px + v * r.sw, spans + row_first[v], spans + row_first[v + 1]};
}

// The rows by a blender that stores opaque pixels as they are: a solid run
// is a copy of the row above where that showed the same source row, or of
// the kept doubled row, or else gathered from the source row.
template <class Op>
void opaque_rows(const ScaledRows& r, const Op& op) {
    int above = -1;  // source row of the target row above
    Pixel* dst = r.dst;
    for (int k = 0; k < r.count; ++k, dst += r.tw) {
        const auto [v, src, first, end] = row_runs(r, k);
        const Pixel* copy = static_cast<int>(v) == above ? dst - r.tw : r.wide ? r.wide + v * r.wide_w : nullptr;
        const SpriteSpans::Span* span = first;
        above = static_cast<int>(v);
        if (!copy && !r.doubled) {
            // Every pixel looked up, as a sprite drawn smaller mostly is:
            // a loop of its own, with no call in it.
            for (; span != end; ++span) {
                int lo, hi;
                if (!visible_run(r, *span, lo, hi)) continue;
                if (span->solid) {
                    gather(dst + lo, src, r.cols + lo, static_cast<std::size_t>(hi - lo));
                } else {
                    for (int c = lo; c < hi; ++c) op(dst[c], src[r.cols[c]]);
                }
            }
            continue;
        }
        for (; span != end; ++span) {
            int lo, hi;
            if (!visible_run(r, *span, lo, hi)) continue;
            const auto count = static_cast<std::size_t>(hi - lo);
            if (!span->solid) {
                for (int c = lo; c < hi; ++c) op(dst[c], src[r.cols[c]]);
            } else if (copy) {
                std::memcpy(dst + lo, copy + lo, count * sizeof(Pixel));
            } else if (r.doubled) {
                gather_doubled(dst + lo, count, src, r.cols[lo], r.step, ((lo + r.column_offset) & 1) != 0);
            } else {
                gather(dst + lo, src, r.cols + lo, count);
            }
        }
    }
}

// The rows by any other blender; `before` has room for a row.
template <class Op>
void blended_rows(const ScaledRows& r, const Op& op, Pixel* before) {
    int above = -1;  // source row of the target row above
    Pixel* dst = r.dst;
    for (int k = 0; k < r.count; ++k, dst += r.tw) {
        const auto [v, src, first, end] = row_runs(r, k);
        const bool repeat = static_cast<int>(v) == above;
        for (const SpriteSpans::Span* span = first; span != end; ++span) {
            int lo, hi;
            if (!visible_run(r, *span, lo, hi)) continue;
            const auto count = static_cast<std::size_t>(hi - lo);
            if (!span->solid) {
                for (int c = lo; c < hi; ++c) op(dst[c], src[r.cols[c]]);
            } else if (repeat) {
                blend_row_below(op, dst + lo, src, r.cols + lo, count, before + lo, dst + lo - r.tw);
            } else {
                blend_row(op, dst + lo, src, r.cols + lo, count, before + lo);
            }
        }
        above = static_cast<int>(v);
    }
}

}  // namespace

Renderer::Slot& Renderer::source_slot(int n, const Part& read, bool runs) {
    Slot& slot = sprites_[static_cast<std::size_t>(n)];
    if (target_id_ < 0 || &slot.picture != &target()) return slot;
    const Image& from = slot.picture;
    Image& copy = own_copy_.picture;
    copy.w = from.w;
    copy.h = from.h;
    copy.px.resize(from.px.size());
    const auto width = static_cast<std::size_t>(read.x1 - read.x0);
    for (int row = read.y0; row < read.y1; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(from.w) +
                               static_cast<std::size_t>(read.x0);
        std::memcpy(&copy.px[at], &from.px[at], width * sizeof(Pixel));
    }
    own_copy_.premultiplied = slot.premultiplied;
    own_copy_.spans_ready = runs;
    if (runs) own_copy_.spans.build(copy, read.x0, read.x1, read.y0, read.y1);
    return own_copy_;
}

SpriteSpans& Renderer::spans_of(Slot& slot) {
    if (!slot.spans_ready) {
        slot.spans.build(slot.picture);
        slot.spans_ready = true;
    }
    return slot.spans;
}

void Renderer::draw_sprite(int n, int x, int y) {
    if (held(Held::Op::Sprite, n, x, y)) return;
    draw_line_run();
    const Image* picture = sprite(n);
    if (!picture) return;
    Image& t = target();
    // The target pixels [x0, x1) x [y0, y1) that the picture covers.
    const std::int64_t x0 = std::max<std::int64_t>(x, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + picture->w, t.w);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{y} + picture->h, t.h);
    if (x0 >= x1 || y0 >= y1) return;
    // Visible source columns [first, end).
    const auto first = static_cast<int>(x0 - x), end = static_cast<int>(x1 - x);
    Slot& slot = source_slot(n, {first, end, static_cast<int>(y0 - y), static_cast<int>(y1 - y)}, true);
    const Image& s = slot.picture;
    const SpriteSpans& runs = spans_of(slot);
    // Only the rows that hold drawn pixels are visited.
    const std::int64_t first_row = std::max<std::int64_t>(y0, std::int64_t{y} + runs.top);
    const std::int64_t end_row = std::min<std::int64_t>(y1, std::int64_t{y} + runs.bottom);
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        for (std::int64_t row = first_row; row < end_row; ++row) {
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

void Renderer::draw_sprite_scaled(int n, const Stretch& sx, const Stretch& sy) {
    if (holding_) {
        Held call(Held::Op::Scaled, n);
        call.across = sx;
        call.down = sy;
        held(call);
        return;
    }
    draw_line_run();
    const Image* picture = sprite(n);
    if (!picture) return;
    // A side stretched to its own length, not mirrored, is the sprite at
    // natural size where that side starts.
    if (!sx.mirror && !sy.mirror && sx.size == picture->w && sy.size == picture->h) {
        if (sx.pos >= INT32_MIN && sx.pos <= INT32_MAX && sy.pos >= INT32_MIN && sy.pos <= INT32_MAX)
            draw_sprite(n, static_cast<int>(sx.pos), static_cast<int>(sy.pos));
        return;
    }
    Image& t = target();
    ScaledAxis ax, ay;
    int x0, x1, y0, y1;
    if (!scaled_axis(sx, picture->w, t.w, ax, x0, x1) || !scaled_axis(sy, picture->h, t.h, ay, y0, y1)) return;

    if (filtering_) {
        draw_filtered(source_slot(n, whole(*picture), false), t, ax, ay, x0, x1, y0, y1);
        return;
    }

    // Unfiltered: each run of drawn source pixels becomes one run of target
    // pixels per row, so transparent parts cost nothing. A target row that
    // shows the same source row as the row above takes what it can from
    // that row: in opaque mode its fully opaque runs whole.
    int column_offset, row_offset;
    const AxisMap& column_map = map_for(axis_maps_, ax, x0, x1, column_offset);
    const AxisMap& row_map = map_for(axis_maps_, ay, y0, y1, row_offset);
    // The source pixels that the visible target pixels show: each map runs
    // one way, so its ends bound them.
    const int* visible_cols = column_map.source() + column_offset;
    const int* visible_rows = row_map.source() + row_offset;
    const int last_col = x1 - x0 - 1, last_row = y1 - y0 - 1;
    const Part read{std::min(visible_cols[0], visible_cols[last_col]),
                    std::max(visible_cols[0], visible_cols[last_col]) + 1,
                    std::min(visible_rows[0], visible_rows[last_row]),
                    std::max(visible_rows[0], visible_rows[last_row]) + 1};
    Slot& slot = source_slot(n, read, true);
    const bool from_copy = &slot == &own_copy_;
    const Image* s = &slot.picture;
    SpriteSpans& runs = spans_of(slot);
    int first_row, end_row;  // the stretched rows that show drawn source rows
    row_map.stretched(runs.top, runs.bottom, first_row, end_row);
    first_row = std::max(first_row - row_offset, 0) + y0;
    end_row = std::min(end_row - row_offset, y1 - y0) + y0;
    if (first_row >= end_row) return;
    ScaledRows r;
    r.dst = &t.px[static_cast<std::size_t>(first_row) * t.w + static_cast<std::size_t>(x0)];
    r.tw = static_cast<std::size_t>(t.w);
    r.count = end_row - first_row;
    r.rows = row_map.source() + row_offset + (first_row - y0);
    r.px = s->px.data();
    r.sw = static_cast<std::size_t>(s->w);
    r.runs = &runs;
    r.columns = &column_map;
    r.column_offset = column_offset;
    r.width = x1 - x0;
    r.cols = column_map.source() + column_offset;
    r.doubled = column_map.doubles();
    r.step = ax.mirror ? -1 : 1;
    // Drawn at twice its width and opaquely, a sprite's solid runs are copies
    // of its doubled rows, kept unless it is drawn from a copy of itself.
    if (r.doubled && blend_.kind == Blend::Kind::Opaque && !from_copy) {
        r.wide = doubled_rows(runs, *s, ax.mirror) + column_offset;
        r.wide_w = 2 * r.sw;
    }
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        if constexpr (blend::kStoresOpaque<decltype(op)>) {
            opaque_rows(r, op);
        } else {
            row_before_.resize(static_cast<std::size_t>(r.width));
            blended_rows(r, op, row_before_.data());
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
    ax.linear_run(x0 - ax.pos, static_cast<int>(width), columns_.data(), column_weights_.data());
    const Pixel* px = s.px.data();
    const int* cols = columns_.data();
    const int* col_weights = column_weights_.data();
    const auto sw = static_cast<std::size_t>(s.w);
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        for (int row = y0; row < y1; ++row) {
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * t.w + x0];
            int fy;
            const int v = ay.linear(row - ay.pos, fy);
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

void Renderer::draw_sprite_rotated(int n, int x, int y, const Turn& turn) {
    if (holding_) {
        Held call(Held::Op::Rotated, n, x, y);
        call.turn = turn;
        held(call);
        return;
    }
    draw_line_run();
    const Image* picture = sprite(n);
    if (!picture) return;
    if (turn.cos == kOne && turn.sin == 0) {
        draw_sprite(n, x, y);
        return;
    }
    const Slot& slot = source_slot(n, whole(*picture), false);
    const Image* s = &slot.picture;

    // Twice the centre, and twice the turned sprite's half extents in 16.16:
    // its bounding box about the centre, clipped.
    Image& t = target();
    const std::int64_t c = turn.cos, sn = turn.sin;
    const std::int64_t w = s->w, h = s->h;
    const std::int64_t cx2 = 2 * std::int64_t{x} + w, cy2 = 2 * std::int64_t{y} + h;
    const std::int64_t ex = std::abs(c) * w + std::abs(sn) * h, ey = std::abs(sn) * w + std::abs(c) * h;
    const std::int64_t x0 = std::max<std::int64_t>(floor_div(cx2 * kOne - ex, 2 * kOne), 0);
    const std::int64_t x1 = std::min<std::int64_t>(-floor_div(-(cx2 * kOne + ex), 2 * kOne), t.w);
    const std::int64_t y0 = std::max<std::int64_t>(floor_div(cy2 * kOne - ey, 2 * kOne), 0);
    const std::int64_t y1 = std::min<std::int64_t>(-floor_div(-(cy2 * kOne + ey), 2 * kOne), t.h);
    if (x0 >= x1 || y0 >= y1) return;

    // Target pixel centre (px, py), taken relative to the centre, turns back
    // clockwise onto the source position (u, v), in 16.16 fixed point; along
    // a row u grows by cos and v by sin.
    const std::int64_t max_u = (w - 1) << 16, max_v = (h - 1) << 16;
    const Pixel* px = s->px.data();
    // Nearest: the pixel under (u, v). Filtering: between the four pixel
    // centres around it, kept inside the sprite.
    const Mixer mix = mixer_for(slot.premultiplied);
    const auto filtered = [&](std::int64_t u, std::int64_t v) {
        const std::int64_t fu = std::clamp<std::int64_t>(u - kOne / 2, 0, max_u);
        const std::int64_t fv = std::clamp<std::int64_t>(v - kOne / 2, 0, max_v);
        const std::int64_t lu = fu >> 16, lv = fv >> 16;
        const std::int64_t ru = lu + 1 < w ? lu + 1 : lu, bv = lv + 1 < h ? lv + 1 : lv;
        return mix(px[lv * w + lu], px[lv * w + ru], px[bv * w + lu], px[bv * w + ru],
                   static_cast<std::uint32_t>((fu >> 8) & 0xFF), static_cast<std::uint32_t>((fv >> 8) & 0xFF));
    };
    const bool quarter = is_quarter_turn(turn) && !filtering_;
    blend::with_mode(blend_, slot.premultiplied, [&](auto op) {
        for (std::int64_t row = y0; row < y1; ++row) {
            const std::int64_t dx2 = 2 * x0 + 1 - cx2, dy2 = 2 * row + 1 - cy2;
            const std::int64_t u0 = floor_div(w * kOne + dx2 * c - dy2 * sn + 1, 2);
            const std::int64_t v0 = floor_div(h * kOne + dx2 * sn + dy2 * c + 1, 2);
            // The steps along the row that land inside the sprite.
            std::int64_t lo = 0, hi = x1 - x0 - 1;
            keep_inside(u0, c, w << 16, lo, hi);
            keep_inside(v0, sn, h << 16, lo, hi);
            if (lo > hi) continue;
            std::int64_t u = u0 + lo * c, v = v0 + lo * sn;
            Pixel* dst = &t.px[static_cast<std::size_t>(row) * t.w + static_cast<std::size_t>(x0)];
            if (quarter) {
                // A quarter turn walks a source row or column, backwards or
                // forwards: one whole step of the index at a time.
                const Pixel* from = px + (v >> 16) * w + (u >> 16);
                const std::int64_t stride = (sn >> 16) * w + (c >> 16);
                if constexpr (blend::kStoresOpaque<decltype(op)>) {
                    if (stride == -1) {  // the half turn: a source row backwards
                        opaque_row(dst + lo, from, hi - lo + 1, op);
                        continue;
                    }
                }
                for (std::int64_t i = lo; i <= hi; ++i, from += stride) op(dst[i], *from);
            } else if (filtering_) {
                for (std::int64_t i = lo; i <= hi; ++i, u += c, v += sn) op(dst[i], filtered(u, v));
            } else {
                for (std::int64_t i = lo; i <= hi; ++i, u += c, v += sn) op(dst[i], px[(v >> 16) * w + (u >> 16)]);
            }
        }
    });
}

}  // namespace zolp::render
