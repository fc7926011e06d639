/*
 * Computes one centred rectangle by whole-number division, and falls back to a fractional scale
 * only when the output is narrower or shorter than the picture.
 */
#include "platform/sdl/picture_area.h"

#include <algorithm>

namespace zolp {

PictureArea picture_area(int output_w, int output_h, int picture_w, int picture_h) {
    if (output_w <= 0 || output_h <= 0 || picture_w <= 0 || picture_h <= 0) return {};
    // For a 1000 x 700 output and a 320 x 240 picture, min(3, 2) = 2 gives 640 x 480 placed at
    // (180, 110).
    const int factor = std::min(output_w / picture_w, output_h / picture_h);
    int w = picture_w * factor;
    int h = picture_h * factor;
    if (factor == 0) {
        // Shrunk: the side that fits worse sets the scale.
        const double scale = std::min(static_cast<double>(output_w) / picture_w,
                                      static_cast<double>(output_h) / picture_h);
        w = std::max(1, static_cast<int>(picture_w * scale));
        h = std::max(1, static_cast<int>(picture_h * scale));
    }
    return {(output_w - w) / 2, (output_h - h) / 2, w, h};
}

}  // namespace zolp
