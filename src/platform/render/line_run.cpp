// Runs of see-through upright lines on the screen, drawn column by column.
#include <algorithm>
#include <cstddef>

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
        // A pixel blended once per line covering it.
        const auto blended = [op, colour](Pixel p, int times) {
            for (int k = 0; k < times; ++k) op(p, colour);
            return p;
        };
        for (std::size_t x = 0; x < w; ++x) {
            const auto first = static_cast<std::size_t>(x == 0 ? 0 : run_column_start_[x - 1]);
            const auto last = static_cast<std::size_t>(run_column_start_[x]);
            if (first == last) continue;
            // Where the count of covering lines changes: a line's top row
            // (odd, +1) and the row below its bottom (even, -1), in order.
            run_events_.clear();
            for (std::size_t i = first; i < last; ++i) {
                run_events_.push_back(run_by_column_[i].top * 2 + 1);
                run_events_.push_back((run_by_column_[i].bottom + 1) * 2);
            }
            sort_small(run_events_.data(), run_events_.data() + run_events_.size());
            int times = 0, from = 0;
            for (std::size_t e = 0; e < run_events_.size();) {
                const int row = run_events_[e] >> 1;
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
                for (; e < run_events_.size() && (run_events_[e] >> 1) == row; ++e) times += (run_events_[e] & 1) ? 1 : -1;
                from = row;
            }
        }
    });
    line_run_.clear();
}

}  // namespace zolp::render
