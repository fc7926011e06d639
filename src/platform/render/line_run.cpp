// Runs of see-through upright lines on the screen, drawn column by column.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/render/blend.h"
#include "platform/render/renderer.h"

namespace zolp::render {

namespace {

// Room for the lines of a run, kept from one run to the next: a curtain
// of a few lines per column fits.
constexpr std::size_t kLineRunRoom = 4096;

constexpr std::size_t kChannelValues = 256;
constexpr std::size_t kTableSize = 4 * kChannelValues;

// A pixel whose four channels all hold `value`.
constexpr Pixel grey(std::uint32_t value) { return value * 0x01010101u; }

// The pixel p as table t turns it: each channel's result looked up in that
// channel's quarter of the table, which holds it in place.
inline Pixel look_up(const Pixel* t, Pixel p) {
    return t[p & 0xFFu] | t[kChannelValues + ((p >> 8) & 0xFFu)] | t[2 * kChannelValues + ((p >> 16) & 0xFFu)] |
           t[3 * kChannelValues + (p >> 24)];
}

// Fills the tables from `first` (counted from 0: the table of one blend)
// up to `last`, each holding one more blend of `colour` than the one
// before. A blender works on each channel by itself, so blending a pixel
// whose channels all hold one value gives every channel's results at once.
template <class Op>
void make_tables(const Op& op, Pixel colour, Pixel* tables, int first, int last) {
    for (std::uint32_t v = 0; v < kChannelValues; ++v) {
        Pixel p = first == 0 ? grey(v) : look_up(tables + static_cast<std::size_t>(first - 1) * kTableSize, grey(v));
        for (int t = first; t < last; ++t) {
            op(p, colour);
            Pixel* const out = tables + static_cast<std::size_t>(t) * kTableSize;
            for (std::uint32_t c = 0; c < 4; ++c) out[c * kChannelValues + v] = p & (0xFFu << (8 * c));
        }
    }
}

// Sorts a column's few events in place.
void sort_small(int* first, int* last) {
    for (int* i = first + 1; i < last; ++i) {
        const int v = *i;
        int* j = i;
        for (; j > first && *(j - 1) > v; --j) *j = *(j - 1);
        *j = v;
    }
}

// Two pixels side by side, read and written as one.
using PixelPair = std::uint64_t;

// Blends `rows` units of pixels (a pixel, or a pair) from d down, `stride`
// pixels apart, by `blended`: a unit equal to the one above takes its
// result. Two rows a round, so that the loop's own work is shared.
template <class Unit, class Blended>
void blend_down(Pixel* d, std::size_t rows, std::size_t stride, const Blended& blended) {
    Unit in, out;
    std::memcpy(&in, d, sizeof in);
    out = blended(in);
    const auto blend_unit = [&](Pixel* at) {
        Unit p;
        std::memcpy(&p, at, sizeof p);
        if (p != in) {
            in = p;
            out = blended(p);
        }
        std::memcpy(at, &out, sizeof out);
    };
    for (const Pixel* const last = d + (rows & ~std::size_t{1}) * stride; d != last; d += 2 * stride) {
        blend_unit(d);
        blend_unit(d + stride);
    }
    if (rows % 2 != 0) blend_unit(d);
}

// Blends the block of `columns` by `rows` pixels from d (rows `stride`
// pixels apart) by `blended`, two columns at a time.
template <class Blended>
void blend_block(Pixel* d, std::size_t columns, std::size_t rows, std::size_t stride, const Blended& blended) {
    const auto blended_pair = [&](PixelPair p) {
        Pixel two[2];
        std::memcpy(two, &p, sizeof two);
        const Pixel left = blended(two[0]);
        two[1] = two[1] == two[0] ? left : blended(two[1]);
        two[0] = left;
        std::memcpy(&p, two, sizeof two);
        return p;
    };
    std::size_t c = 0;
    for (; c + 1 < columns; c += 2) blend_down<PixelPair>(d + c, rows, stride, blended_pair);
    if (c < columns) blend_down<Pixel>(d + c, rows, stride, blended);
}

}  // namespace

bool Renderer::add_to_line_run(int x, int y1, int y2, int packed, Pixel colour) {
    if (target_id_ >= 0 || blend_.kind == Blend::Kind::Opaque) {
        draw_line_run();
        return false;
    }
    if (!line_run_.empty() && (colour != line_run_colour_ || !(blend_ == line_run_blend_))) draw_line_run_now();
    if (line_run_.capacity() < kLineRunRoom) line_run_.reserve(kLineRunRoom);
    line_run_colour_ = colour;
    line_run_blend_ = blend_;
    line_run_begun_ = true;
    line_run_packed_ = packed;
    line_run_transparent_ = transparent_;
    append_to_line_run(x, y1, y2);
    return true;
}

const Pixel* Renderer::line_run_tables(int times) {
    if (run_tables_colour_ != line_run_colour_ || !(run_tables_blend_ == line_run_blend_)) {
        run_tables_colour_ = line_run_colour_;
        run_tables_blend_ = line_run_blend_;
        run_tables_made_ = 0;
    }
    static_assert(kLineRunTableSize == kTableSize);
    Pixel* const tables = run_tables_.data();
    if (times > run_tables_made_) {
        blend::with_mode(line_run_blend_,
                         [&](auto op) { make_tables(op, line_run_colour_, tables, run_tables_made_, times); });
        run_tables_made_ = times;
    }
    return tables;
}

int Renderer::column_events(std::size_t x, int* tops, int* ends) const {
    const RunLine* lines = run_by_column_.data() + column_first(x);
    const int m = run_column_start_[x] - column_first(x);
    for (int i = 0; i < m; ++i) {
        tops[i] = lines[i].top;
        ends[i] = lines[i].bottom + 1;
    }
    sort_small(tops, tops + m);
    sort_small(ends, ends + m);
    return m;
}

bool Renderer::same_column_lines(std::size_t x, std::size_t other) const {
    const int m = run_column_start_[x] - column_first(x);
    if (run_column_start_[other] - column_first(other) != m) return false;
    const RunLine* a = run_by_column_.data() + column_first(x);
    const RunLine* b = run_by_column_.data() + column_first(other);
    for (int i = 0; i < m; ++i)
        if (a[i].top != b[i].top || a[i].bottom != b[i].bottom) return false;
    return true;
}

void Renderer::draw_line_run_now() {
    settle_black();
    const auto w = static_cast<std::size_t>(screen_.w);
    // The lines by column (a counting sort: they mostly come column by column).
    run_column_start_.assign(w + 1, 0);
    for (const RunLine& l : line_run_) ++run_column_start_[static_cast<std::size_t>(l.x) + 1];
    int most = 0;  // lines in one column
    for (std::size_t c = 1; c <= w; ++c) {
        most = std::max(most, run_column_start_[c]);
        run_column_start_[c] += run_column_start_[c - 1];
    }
    run_by_column_.resize(line_run_.size());
    // Placed at each column's start, which moves on to the next column's:
    // column x's lines end up from column_first(x) up to
    // run_column_start_[x], in the order they came.
    for (const RunLine& l : line_run_)
        run_by_column_[static_cast<std::size_t>(run_column_start_[static_cast<std::size_t>(l.x)]++)] = l;

    // Where the count of covering lines changes down a column: the lines'
    // top rows (+1) and the rows below their bottoms (-1), each in order.
    run_events_.resize(2 * static_cast<std::size_t>(most));
    int* const tops = run_events_.data();
    int* const ends = tops + most;
    // A pixel covered n times is blended by the table of n, after as many
    // rounds of the largest table as it takes to get there. The tables are
    // made as counts call for them.
    const Pixel* tables = nullptr;
    int tables_ready = 0;
    for (std::size_t x = 0; x < w;) {
        // The columns from x up to x_end have the same lines.
        std::size_t x_end = x + 1;
        while (x_end < w && same_column_lines(x, x_end)) ++x_end;
        const int m = column_events(x, tops, ends);
        int times = 0, from = 0;
        for (int t = 0, e = 0; e < m;) {
            const int row = t < m && tops[t] <= ends[e] ? tops[t] : ends[e];
            if (times > 0 && row > from) {
                const int needed = std::min(times, kTabledTimes);
                if (needed > tables_ready) tables = line_run_tables(tables_ready = needed);
                Pixel* const d = &screen_.px[static_cast<std::size_t>(from) * w + x];
                const std::size_t columns = x_end - x, rows = static_cast<std::size_t>(row - from);
                const Pixel* const table = tables + static_cast<std::size_t>((times - 1) % kTabledTimes) * kTableSize;
                if (times <= kTabledTimes) {
                    blend_block(d, columns, rows, w, [table](Pixel p) { return look_up(table, p); });
                } else {
                    const Pixel* const largest = tables + (kTabledTimes - 1) * kTableSize;
                    blend_block(d, columns, rows, w, [table, largest, times](Pixel p) {
                        for (int left = times; left > kTabledTimes; left -= kTabledTimes) p = look_up(largest, p);
                        return look_up(table, p);
                    });
                }
            }
            for (; t < m && tops[t] == row; ++t) ++times;
            for (; e < m && ends[e] == row; ++e) --times;
            from = row;
        }
        x = x_end;
    }
    line_run_.clear();
}

}  // namespace zolp::render
