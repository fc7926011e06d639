// A sprite's rows as runs of drawn pixels, so that natural-size drawing
// skips transparent pixels without looking at them and copies or blends
// fully opaque runs without testing alpha per pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/image.h"

namespace zolp::render {

struct SpriteSpans {
    struct Span {
        int begin = 0;  // columns [begin, end)
        int end = 0;
        bool solid = false;  // every pixel has alpha 255; else each has 1..254
    };
    std::vector<Span> spans;
    std::vector<std::uint32_t> row_first;  // row r's spans are [row_first[r], row_first[r + 1])
    // The rows [top, bottom) hold every span; empty when the picture is
    // wholly transparent.
    int top = 0;
    int bottom = 0;

    // The picture's rows with every pixel twice side by side, [0] as they
    // are and [1] mirrored, for drawing the sprite at twice its width: made
    // on first use, and gone with the runs when the picture changes. Never
    // changed once made, so a copy of the runs shares them.
    std::shared_ptr<const Pixel[]> doubled[2];

    void build(const Image& img);
    // The runs of only the pixels in columns [x0, x1) and rows [y0, y1),
    // inside the picture; every other pixel counts as clear and is not read.
    void build(const Image& img, int x0, int x1, int y0, int y1);

    // Built a row at a time, left to right: begin_row() before each row's
    // spans, finish() after the last row.
    void begin_row() { row_first.push_back(static_cast<std::uint32_t>(spans.size())); }
    void add(int begin, int end, bool solid);
    void add_solid(int begin, int end) { add(begin, end, true); }
    void finish() { row_first.push_back(static_cast<std::uint32_t>(spans.size())); }
};

}  // namespace zolp::render
