// Software renderer: one 320 x 240 screen, numbered sprites, off-screen
// surfaces, and the blend modes of the game. Every parameter and every step
// is a whole number (the handheld has no floating-point unit).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/draw_params.h"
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

    // The back buffer that present shows (held drawing and a pending run of
    // lines are drawn first; the const view shows them not yet).
    const Image& screen() const {
        settle_black();
        return screen_;
    }
    Image& screen() {
        release_held();
        draw_line_run();
        settle_black();
        return screen_;
    }

    void set_blend(Blend mode);
    Blend blend() const { return blend_; }
    void set_filtering(bool bilinear);
    // The packed colour that capture makes transparent, and that lines and
    // rectangles draw with alpha 0.
    void set_transparent_color(int packed);

    // A picture drawn to be captured, kept: the drawing calls from here up to
    // the capture that ends them are held back. If they are the very calls
    // that made the picture captured last time this way, from the same state
    // and with no sprite changed since, the capture keeps that picture and
    // nothing is drawn, provided that each target they draw into or capture
    // from is wholly covered before (cleared, or filled opaquely) and so owes
    // nothing to earlier pixels; otherwise they are drawn, then captured.
    // Either way the drawing state (mode, filtering, target) ends as the
    // calls leave it, but the target's pixels are only drawn in the second
    // case: the caller clears the target after the capture. Any other call
    // that changes pixels draws what is held first.
    void hold_until_capture();

    // Sprite slots. Numbers outside 0..kMaxSprites-1 or without a picture are
    // ignored by every drawing call.
    void set_sprite(int n, Image img);
    const Image* sprite(int n) const;
    // Copies a rectangle of the current target (clipped) into sprite n; pixels
    // of the transparent colour become transparent. Sizes of 0 or less: ignored.
    void capture_sprite(int n, int x, int y, int w, int h);

    void draw_sprite(int n, int x, int y);
    // Stretched along each side as that side's Stretch says.
    void draw_sprite_scaled(int n, const Stretch& x, const Stretch& y);
    // Natural size, turned about the sprite's centre; (x, y) is where its
    // unturned top-left would stand.
    void draw_sprite_rotated(int n, int x, int y, const Turn& turn);
    // Both ends drawn. Upright lines mostly come one after another in one
    // colour and mode, each joining the run of lines the one before joined.
    void draw_line(int x1, int y1, int x2, int y2, int packed) {
        if (x1 == x2 && joins_line_run(packed)) {
            append_to_line_run(x1, y1, y2);
        } else {
            draw_unjoined_line(x1, y1, x2, y2, packed);
        }
    }
    void draw_rect(int x, int y, int w, int h, int packed);      // filled

    // Fills the current target with opaque black. The screen's pixels are
    // only filled when something next reads or draws them, and not at all
    // when an opaque rectangle covers the whole screen first, as the game's
    // frames begin.
    void clear_to_black();
    // Copies a picture opaquely to the top-left of the screen (the background).
    void blit_background(const Image& img);
    // The screen as clear_to_black then blit_background leave it, in one pass.
    void clear_to_background(const Image& img);

    // Off-screen surface `id` whose picture is sprite `sprite`, w x h pixels.
    // The surface draws straight into that sprite's picture.
    void create_offscreen(int id, int sprite, int w, int h);
    // id >= 0: draw into that surface; negative: back to the screen, the
    // surface's sprite then holding what was drawn.
    void set_draw_target(int id);
    int draw_target() const { return target_id_; }

    // The size of the current target, and the largest sides any sprite has
    // had: a sprite drawn wholly beyond them cannot show.
    int target_width() const;
    int target_height() const;
    int widest_sprite() const { return widest_; }
    int tallest_sprite() const { return tallest_; }

private:
    // A drawing call held back, and the drawing state when holding began.
    struct Held {
        enum class Op : std::uint8_t { Blend, Filtering, Transparent, Target, Clear, Sprite, Scaled, Rotated, Line, Rect, Capture };
        explicit Held(Op o, int n_ = 0, int x_ = 0, int y_ = 0, int w_ = 0, int h_ = 0)
            : op(o), n(n_), x(x_), y(y_), w(w_), h(h_) {}
        Op op;
        int n, x, y, w, h;  // sprite, id or colour; place; size or a line's end
        Stretch across, down;
        Turn turn;
        Blend blend;
        bool operator==(const Held&) const = default;
    };
    struct HeldStart {
        Blend blend;
        bool filtering = false;
        Pixel transparent = 0;
        int target = -1;
        bool operator==(const HeldStart&) const = default;
    };
    // Records a call while holding; true when it was held. The second form
    // makes the record only then.
    bool held(const Held& call) {
        if (!holding_) return false;
        held_.push_back(call);
        return true;
    }
    template <class... Args>
    bool held(Held::Op op, Args... args) {
        if (!holding_) return false;
        held_.emplace_back(op, args...);
        return true;
    }
    // Draws what is held, from the state holding began in, and stops holding.
    void release_held();

    // See-through upright lines of one colour and mode drawn on the screen
    // one after another are kept as a run and drawn together before any
    // other call that draws or reads pixels. Each pixel of the run gets the
    // mode's blend once for every line covering it, as drawing the lines one
    // by one gives (the same blend of the same colour, so their order does
    // not matter), but it is read and written once, and equal pixels down a
    // column are blended once. What a count of blends makes of each value
    // of each channel is looked up in tables, made once per colour and mode.
    struct RunLine {
        int x, top, bottom;  // on the screen, top <= bottom
    };
    // Adds the line from (x, y1) to (x, y2) in `packed`, drawn as `colour`,
    // to the run, or draws the run when the line is not for it; false when
    // the line is to be drawn by itself.
    bool add_to_line_run(int x, int y1, int y2, int packed, Pixel colour);
    // Whether an upright line in `packed` joins the run as the last line
    // added did: nothing held, drawn on the screen, the same mode, colour
    // and transparent colour.
    bool joins_line_run(int packed) const {
        return line_run_begun_ && !holding_ && target_id_ < 0 && packed == line_run_packed_ &&
               blend_ == line_run_blend_ && transparent_ == line_run_transparent_;
    }
    // Puts what lies on the screen of the line from (x, y1) to (x, y2) into
    // the run.
    void append_to_line_run(int x, int y1, int y2) {
        const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), screen_.h - 1);
        if (x >= 0 && x < screen_.w && top <= bottom) line_run_.push_back({x, top, bottom});
    }
    // A line that does not join the run as the last line added did.
    void draw_unjoined_line(int x1, int y1, int x2, int y2, int packed);
    void draw_line_run() {
        if (!line_run_.empty()) draw_line_run_now();
    }
    void draw_line_run_now();
    // The tables of the run's colour and mode blended 1 to kTabledTimes
    // times, one after another, made up to `times` if they are not: each 256
    // results per channel, every result in its place within the pixel.
    static constexpr int kTabledTimes = 8;
    static constexpr std::size_t kLineRunTableSize = 4 * 256;  // a result per value of each channel
    const Pixel* line_run_tables(int times);
    // Where the run's lines of column x begin, once they are sorted by column.
    int column_first(std::size_t x) const { return x == 0 ? 0 : run_column_start_[x - 1]; }
    // The rows where column x of the run begins lines (tops) and ends them
    // (the rows below), each in order; the count of lines.
    int column_events(std::size_t x, int* tops, int* ends) const;
    // Whether column `other` has lines from and to the same rows as column x.
    bool same_column_lines(std::size_t x, std::size_t other) const;
    // Ends holding at the capture of sprite n: keeps the picture of the last
    // such capture when nothing differs, else draws and captures.
    void capture_held(int n, int x, int y, int w, int h);
    void capture_now(int n, int x, int y, int w, int h);
    // Whether the held calls, captured into sprite n, make the same picture
    // whatever the pixels were before they began: each target is wholly
    // covered (cleared, or filled opaquely) before anything is drawn into it
    // or read from it, and so is the one captured. A picture kept must not
    // hang on pixels left over from an earlier one.
    bool held_from_scratch(int n) const;

    struct Surface {
        bool exists = false;
        int sprite = 0;
        int w = 0, h = 0;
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
    const Image& target() const;
    // The picture of sprite n for changing it, the slot made on first use;
    // nullptr for numbers out of range. `premultiplied` when it is to hold
    // a surface's picture.
    Image* picture_to_change(int n, bool premultiplied = false);
    void note_size(const Image& img);
    // The colour of a line or rectangle as it is stored on the target, and
    // whether it is drawn at all in the current mode.
    bool shape_pixel(int packed, Pixel& out);
    // The part of a sprite's picture that a drawing call reads: columns
    // [x0, x1) and rows [y0, y1).
    struct Part {
        int x0, x1, y0, y1;
    };
    static Part whole(const Image& picture) { return {0, picture.w, 0, picture.h}; }
    // The slot of sprite n (which has a picture) to draw from. When that is
    // the picture being drawn into, the call draws from own_copy_ instead,
    // which then holds the pixels of `read` as they stood (its other pixels
    // are left from earlier copies and are not to be read) and, when
    // `runs`, their runs of drawn pixels.
    Slot& source_slot(int n, const Part& read, bool runs);
    // Its runs of drawn pixels, built if they are not.
    static SpriteSpans& spans_of(Slot& slot);
    // The visible target pixels [x0, x1) x [y0, y1) of a scaled sprite,
    // each mixed from the four source pixels around its centre.
    void draw_filtered(const Slot& s, Image& t, const ScaledAxis& ax, const ScaledAxis& ay, int x0, int x1, int y0,
                       int y1);

    // Fills the screen with the black that clear_to_black left owing.
    void settle_black() const;

    // The screen; while black_owed_ it is black whatever its pixels hold.
    mutable Image screen_;
    mutable bool black_owed_ = false;
    std::vector<Slot> sprites_;  // grows to the highest number used
    // The copy that a sprite drawn into its own picture is drawn from: only
    // the part that the drawing reads is copied, into room kept from one
    // such drawing to the next (a board whose cells show the picture they
    // are drawn into draws it once a cell).
    Slot own_copy_;
    std::vector<Surface> surfaces_;
    // Per target column: the source column and its weight of the filtered
    // scaled sprite being drawn. Kept to spare an allocation per call.
    std::vector<int> columns_;
    std::vector<int> column_weights_;
    // The unfiltered mappings of the axes drawn lately.
    AxisMaps axis_maps_;
    // A target row's pixels as they were before a scaled sprite blended
    // onto them.
    std::vector<Pixel> row_before_;
    int target_id_ = -1;
    Blend blend_;
    bool filtering_ = false;
    Pixel transparent_ = 0xFF000000u;
    int widest_ = 0;
    int tallest_ = 0;
    // Counts changes of sprite pictures, so that a held picture can tell
    // whether the sprites it draws are still those of the one kept.
    std::uint64_t pictures_changed_ = 0;
    bool holding_ = false;
    std::vector<Held> held_;
    HeldStart held_start_;
    std::uint64_t changes_at_hold_ = 0;
    // The calls and start of the picture last captured through holding, and
    // the change count once it was captured.
    std::vector<Held> kept_;
    HeldStart kept_start_;
    std::uint64_t changes_at_kept_ = ~std::uint64_t{0};
    // The pending run of lines, its colour and mode, and room for drawing
    // it; the packed colour and transparent colour of the last line added.
    std::vector<RunLine> line_run_;
    Pixel line_run_colour_ = 0;
    Blend line_run_blend_;
    bool line_run_begun_ = false;
    int line_run_packed_ = 0;
    Pixel line_run_transparent_ = 0;
    std::vector<int> run_column_start_;
    std::vector<RunLine> run_by_column_;
    std::vector<int> run_events_;
    // The tables of 1, 2, ... blends made so far, and the colour and mode
    // they are for; their room is made with the renderer.
    std::vector<Pixel> run_tables_ = std::vector<Pixel>(kTabledTimes * kLineRunTableSize);
    int run_tables_made_ = 0;
    Pixel run_tables_colour_ = 0;
    Blend run_tables_blend_;
};

}  // namespace zolp::render
