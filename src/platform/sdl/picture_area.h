// Where the 320 x 240 picture goes on an output of any size.
#pragma once

namespace zolp {

struct PictureArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureArea&) const = default;
};

// The picture scaled by the largest whole factor that fits the output,
// centred, so that its pixels stay sharp and square. An output smaller than
// the picture gets it shrunk to fit, aspect kept, rather than cut off; an
// empty output gets an empty area.
PictureArea picture_area(int output_w, int output_h, int picture_w, int picture_h);

}  // namespace zolp
