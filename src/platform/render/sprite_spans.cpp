/*
 * Splits each row of the chosen rectangle into runs of pixels with the same alpha class and keeps
 * the runs that are not clear; every image row is opened, even outside [y0, y1), so row_first
 * stays indexed by image row.
 */
#include "platform/render/sprite_spans.h"

namespace zolp::render {

namespace {

// 0 transparent, 1 fully opaque, 2 partly transparent.
int kind_of(Pixel p) {
    const Pixel a = p >> 24;
    return a == 0 ? 0 : a == 255 ? 1 : 2;
}

}  // namespace

void SpriteSpans::add(int begin, int end, bool solid) {
    // The row begin_row opened last, since row_first holds one entry per opened row.
    const int row = static_cast<int>(row_first.size()) - 1;
    if (spans.empty()) top = row;
    bottom = row + 1;
    spans.push_back({begin, end, solid});
}

void SpriteSpans::build(const Image& img) { build(img, 0, img.w, 0, img.h); }

void SpriteSpans::build(const Image& img, int x0, int x1, int y0, int y1) {
    spans.clear();
    row_first.clear();
    doubled[0].reset();
    doubled[1].reset();
    top = bottom = 0;
    for (int y = 0; y < img.h; ++y) {
        begin_row();
        if (y < y0 || y >= y1) continue;
        const Pixel* row = &img.px[static_cast<std::size_t>(y) * img.w];
        for (int x = x0; x < x1;) {
            const int kind = kind_of(row[x]);
            // Alphas 255, 255, 128 from x = 0 stop end at 2, giving the solid run [0, 2).
            int end = x + 1;
            while (end < x1 && kind_of(row[end]) == kind) ++end;
            if (kind != 0) add(x, end, kind == 1);
            x = end;
        }
    }
    finish();
}

}  // namespace zolp::render
