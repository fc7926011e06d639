// Runs of see-through upright lines on the screen, drawn column by column.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/render/blend.h"
#include "platform/render/renderer.h"

namespace zolp::render {

bool Renderer::add_to_line_run(int x, int y1, int y2, Pixel colour) {
    if (target_id_ >= 0 || blend_.kind == Blend::Kind::Opaque) {
        draw_line_run();
        return false;
    }
    if (!line_run_.empty() && (colour != line_run_colour_ || !(blend_ == line_run_blend_))) draw_line_run_now();
    line_run_colour_ = colour;
    line_run_blend_ = blend_;
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), screen_.h - 1);
    if (x >= 0 && x < screen_.w && top <= bottom) line_run_.push_back({x, top, bottom});
    return true;
}

namespace {

// Sorts a column's few events in place.
void sort_small(int* first, int* last) {
    for (int* i = first + 1; i < last; ++i) {
        const int v = *i;
        int* j = i;
        for (; j > first && *(j - 1) > v; --j) *j = *(j - 1);
        *j = v;
    }
}

}  // namespace

void Renderer::draw_line_run_now() {
    settle_black();
    const auto w = static_cast<std::size_t>(screen_.w);
    // The lines by column (a counting sort: they mostly come column by column).
    run_column_start_.assign(w + 1, 0);
    for (const RunLine& l : line_run_) ++run_column_start_[static_cast<std::size_t>(l.x) + 1];
    for (std::size_t c = 1; c <= w; ++c) run_column_start_[c] += run_column_start_[c - 1];
    run_by_column_.resize(line_run_.size());
    // Placed at each column's start, which moves on to the next column's.
    for (const RunLine& l : line_run_)
        run_by_column_[static_cast<std::size_t>(run_column_start_[static_cast<std::size_t>(l.x)]++)] = l;
    const Pixel colour = line_run_colour_;
    blend::with_mode(line_run_blend_, [&](auto op) {
        // A pixel blended once per line covering it; the last few results
        // are remembered, as the same colours come again and again.
        constexpr int kRememberedBits = 10;
        constexpr int kRemembered = 1 << kRememberedBits;
        Pixel seen[kRemembered], result[kRemembered];
        int seen_times[kRemembered] = {};
        const auto blended = [&](Pixel p, int times) {
            const std::uint32_t slot = ((p + static_cast<std::uint32_t>(times)) * 0x9E3779B1u) >> (32 - kRememberedBits);
            if (seen_times[slot] == times && seen[slot] == p) return result[slot];
            Pixel out = p;
            for (int k = 0; k < times; ++k) op(out, colour);
            seen[slot] = p;
            seen_times[slot] = times;
            result[slot] = out;
            return out;
        };
        for (std::size_t x = 0; x < w; ++x) {
            const auto first = static_cast<std::size_t>(x == 0 ? 0 : run_column_start_[x - 1]);
            const auto last = static_cast<std::size_t>(run_column_start_[x]);
            if (first == last) continue;
            // Where the count of covering lines changes: the lines' top rows
            // (+1) and the rows below their bottoms (-1), each in order.
            const std::size_t m = last - first;
            run_events_.resize(2 * m);
            int* const tops = run_events_.data();
            int* const ends = tops + m;
            for (std::size_t i = 0; i < m; ++i) {
                tops[i] = run_by_column_[first + i].top;
                ends[i] = run_by_column_[first + i].bottom + 1;
            }
            sort_small(tops, tops + m);
            sort_small(ends, ends + m);
            int times = 0, from = 0;
            for (std::size_t t = 0, e = 0; e < m;) {
                const int row = t < m && tops[t] <= ends[e] ? tops[t] : ends[e];
                if (times > 0 && row > from) {
                    // Rows [from, row) of this column, each covered `times` times.
                    Pixel* d = &screen_.px[static_cast<std::size_t>(from) * w + x];
                    Pixel in = *d, out = blended(in, times);
                    for (int r = from; r < row; ++r, d += w) {
                        if (*d != in) {
                            in = *d;
                            out = blended(in, times);
                        }
                        *d = out;
                    }
                }
                for (; t < m && tops[t] == row; ++t) ++times;
                for (; e < m && ends[e] == row; ++e) --times;
                from = row;
            }
        }
    });
    line_run_.clear();
}

}  // namespace zolp::render
