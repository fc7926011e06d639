// The renderer's calls made from the game's numbers, as the runtime makes
// them: for the renderer tests, which think in blend modes, scale factors
// and angles.
#pragma once

#include "platform/number.h"
#include "platform/render/renderer.h"
#include "platform/runtime_conversions.h"

namespace zolp::render {

inline void set_blend_mode(Renderer& r, Number mode) { r.set_blend(blend_of(mode)); }

inline void draw_scaled(Renderer& r, int n, int x, int y, Number sx, Number sy) {
    const Image* picture = r.sprite(n);
    Stretch across, down;
    if (picture && stretch_of(x, picture->w, sx, across) && stretch_of(y, picture->h, sy, down))
        r.draw_sprite_scaled(n, across, down);
}

inline void draw_rotated(Renderer& r, int n, int x, int y, Number degrees) {
    r.draw_sprite_rotated(n, x, y, turn_of(degrees));
}

}  // namespace zolp::render
