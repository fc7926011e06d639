// Software renderer: one 320 x 240 screen, numbered sprites, off-screen
// surfaces, and the blend modes of the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/image.h"
#include "platform/render/scaled_axis.h"
#include "platform/render/sprite_spans.h"

namespace zolp::render {

class Renderer {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    static constexpr int kMaxSprites = 65536;  // higher numbers are ignored
    static constexpr int kMaxSurfaces = 16;
    // Largest side of a captured sprite or an off-screen surface.
    static constexpr int kMaxPictureSide = 2048;

    Renderer();

    // The back buffer that present shows.
    const Image& screen() const { return screen_; }
    Image& screen() { return screen_; }

    // 0 opaque; negative translucent with alpha min(1, |mode|); positive
    // additive with strength min(1, mode).
    void set_blend_mode(double mode);
    double blend_mode() const { return blend_; }
    void set_filtering(bool bilinear) { filtering_ = bilinear; }
    // The packed colour that capture makes transparent, and that lines and
    // rectangles draw with alpha 0.
    void set_transparent_color(int packed) { transparent_ = pixel_from_packed(packed); }

    // Sprite slots. Numbers outside 0..kMaxSprites-1 or without a picture are
    // ignored by every drawing call.
    void set_sprite(int n, Image img);
    const Image* sprite(int n) const;
    // Copies a rectangle of the current target (clipped) into sprite n; pixels
    // of the transparent colour become transparent. Sizes of 0 or less: ignored.
    void capture_sprite(int n, int x, int y, int w, int h);

    void draw_sprite(int n, int x, int y);
    // Stretched by sx, sy and centred where the unscaled sprite would stand;
    // negative factors mirror.
    void draw_sprite_scaled(int n, int x, int y, double sx, double sy);
    // Natural size, turned counter-clockwise by degrees about the sprite's
    // centre; (x, y) is where its unturned top-left would stand.
    void draw_sprite_rotated(int n, int x, int y, double degrees);
    void draw_line(int x1, int y1, int x2, int y2, int packed);  // both ends drawn
    void draw_rect(int x, int y, int w, int h, int packed);      // filled

    // Fills the current target with opaque black.
    void clear_to_black();
    // Copies a picture opaquely to the top-left of the screen (the background).
    void blit_background(const Image& img);
    // The screen as clear_to_black then blit_background leave it, in one pass.
    void clear_to_background(const Image& img);

    // Off-screen surface `id` whose picture is sprite `sprite`, w x h pixels.
    void create_offscreen(int id, int sprite, int w, int h);
    // id >= 0: draw into that surface; negative: back to the screen, the
    // surface's sprite then holding what was drawn.
    void set_draw_target(int id);
    int draw_target() const { return target_id_; }

private:
    struct Surface {
        bool exists = false;
        int sprite = 0;
        Image picture;
    };
    // A sprite's picture and, once it has been drawn without filtering, its
    // runs of drawn pixels (made again after every change of the picture).
    // A surface's picture holds its colours multiplied by their alpha.
    struct Slot {
        Image picture;
        SpriteSpans spans;
        bool spans_ready = false;
        bool premultiplied = false;
    };
    Image& target();
    // The picture of sprite n for changing it, the slot made on first use;
    // nullptr for numbers out of range. `premultiplied` when it is to hold
    // a surface's picture.
    Image* picture_to_change(int n, bool premultiplied = false);
    // Copies the surface being drawn into, if any, to its sprite.
    void store_active_surface();
    // The colour of a line or rectangle as it is stored on the target, and
    // whether it is drawn at all in the current mode.
    bool shape_pixel(int packed, Pixel& out);
    // Slot n (a sprite with a picture) made ready for drawing: its runs
    // built if they are not.
    const Slot& slot_for_drawing(int n);
    // The visible target pixels [x0, x1) x [y0, y1) of a scaled sprite,
    // each mixed from the four source pixels around its centre.
    void draw_filtered(const Slot& s, Image& t, const ScaledAxis& ax, const ScaledAxis& ay, int x0, int x1, int y0,
                       int y1);

    Image screen_;
    std::vector<Slot> sprites_;  // grows to the highest number used
    std::vector<Surface> surfaces_;
    // Per target column: the source column and its weight of the filtered
    // scaled sprite being drawn. Kept to spare an allocation per call.
    std::vector<int> columns_;
    std::vector<int> column_weights_;
    // The unfiltered mappings of the last scaled sprite's axes, kept while
    // the following sprites have the same size and factors.
    AxisMap column_map_;
    AxisMap row_map_;
    // A target row's pixels as they were before a scaled sprite blended
    // onto them.
    std::vector<Pixel> row_before_;
    int target_id_ = -1;
    double blend_ = 0;
    bool filtering_ = false;
    Pixel transparent_ = 0xFF000000u;
};

}  // namespace zolp::render
