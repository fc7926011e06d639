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

// Makes surface 0, w x h pixels, over sprite n, fills the rectangle
// (x, y, rw, rh) of it with `packed`, and draws on the screen again.
inline void paint_surface(Renderer& r, int n, int w, int h, int x, int y, int rw, int rh, int packed) {
    r.create_offscreen(0, n, w, h);
    r.set_draw_target(0);
    r.draw_rect(x, y, rw, rh, packed);
    r.set_draw_target(-1);
}

}  // namespace zolp::render
