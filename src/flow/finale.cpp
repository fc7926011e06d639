#include "flow/finale.h"

#include <string>

#include "draw/board_sprite.h"
#include "draw/frame_presentation.h"
#include "board/map_lookup.h"
#include "draw/text.h"
#include "flow/finale_scenes.h"
#include "flow/keys.h"

namespace zolp {

namespace {

constexpr Number kFinaleFrameRate = 16;
constexpr int kFloorSide = 16;
// The part of the picture that shrinks away; the framing text lies below it.
constexpr Number kShrinkWidth = 320;
constexpr Number kShrinkHeight = 200;

// The loop counters of one frame: the scene, the frame group v, and g, s of
// the two inner loops (g picks the rays' shimmer and the UFO top's frame, s
// the walking and turning frame).
struct FinaleFrame {
    int scene;
    Number v;
    int g;
    int s;
};

Number fig(const State& s, FinaleRow row, FinaleColumn column) { return s.animfine(row, column); }

void draw_at(Game& g, Number sprite, Number x, Number y) { DisegnaSPRITE(g, 0, sprite, x, y, 0); }

void draw_floor(Game& g) {
    State& s = g.s;
    s.va = PezzoSPRITE(g, s.chsotto);
    for (int y = 0; y < kFloorSide; ++y)
        for (int x = 0; x < kFloorSide; ++x) draw_at(g, s.va, kCellWidth * x, kCellHeight * y);
}

// A checkerboard of chicks, column after column, each from the flock's
// origin upward; from scene 6 on every chick pecks or steps at random.
void draw_chicks(Game& g, int scene) {
    State& s = g.s;
    const Number chick = PezzoSPRITE(g, s.chuovo2) + 4;
    for (int p = 0; p <= 1; ++p)
        for (int p1 = p; p1 <= 20; p1 += 2)
            for (int p2 = p; p2 <= 14; p2 += 2) {
                if (scene > 5) s.s1 = 2 * g.rt.random_int(1) + 1;
                draw_at(g, chick + s.s1, fig(s, kFlock, kFigX) + 15 * p1, fig(s, kFlock, kFigY) - 10 * p2);
            }
}

// The floor, the framing text and the flock.
void draw_ground(Game& g, const FinaleFrame& f) {
    State& s = g.s;
    draw_floor(g);
    s.t = f.scene > 13 ? 7 : 6;
    DisegnaTESTO(g, "..." + s.testi_Str(s.t, s.lingua) + "!!!", 10, 208, 14, 1);
    s.ss = f.scene < 3 ? f.s : 0;
    if (f.scene < 4) s.s1 = f.s;
    if (s.s1 == 3) s.s1 = 1;
    draw_chicks(g, f.scene);
}

// One side of the rays, segment s down to the top one, which the three
// figures stand between.
void draw_rays(Game& g, const FinaleFrame& f, int in_front) {
    const State& s = g.s;
    for (int r1 = f.s; r1 >= 0; --r1)
        draw_at(g, s.chraggio + 4 * r1 + 2 * f.g + in_front, fig(s, kUfo, kFigX) + 8,
                fig(s, kUfo, kFigY) + 32 + 12 * r1);
}

// The rays, the three figures, the UFO and the message beside it.
void draw_figures(Game& g, const FinaleFrame& f) {
    State& s = g.s;
    const bool rays = f.scene == 6 || f.scene == 7;
    if (rays) draw_rays(g, f, 0);
    if (f.scene <= 7) {
        draw_at(g, PezzoSPRITE(g, s.chgioca) + 16 + 2 * s.ss, fig(s, kPlayer, kFigX), fig(s, kPlayer, kFigY));
        draw_at(g, s.chwife + s.ss, fig(s, kWife, kFigX), fig(s, kWife, kFigY));
        draw_at(g, s.chwife + 4 + s.ss, fig(s, kThird, kFigX), fig(s, kThird, kFigY));
    }
    if (rays) draw_rays(g, f, 1);
    s.gg = 0;
    if (f.scene > 10) s.gg = 1;
    if (f.scene > 5 && f.scene < 9) s.gg = f.g;
    const Number ufo_x = fig(s, kUfo, kFigX);
    const Number ufo_y = fig(s, kUfo, kFigY);
    draw_at(g, s.chufo + f.s, ufo_x, ufo_y);
    draw_at(g, s.chufo + 4 + s.gg, ufo_x + 20, ufo_y - 7);
    if (f.scene == 8) DisegnaTESTO(g, s.testi_Str(8, s.lingua), ufo_x + 24, ufo_y + 24, 8, static_cast<Number>(0.5));
}

// The floor and flock just drawn become sprite 0 and shrink about their
// centre, 0.01 a frame, while the UFO grows with v and speeds off.
void draw_shrink(Game& g, const FinaleFrame& f) {
    State& s = g.s;
    Runtime& rt = g.rt;
    rt.capture_sprite(0, 0, 0, kShrinkWidth, kShrinkHeight);
    rt.draw_rect(0, 0, kShrinkWidth, kShrinkHeight, s.coloresfondo);
    // The scale passes 0 on the 101st frame; the last three frames draw the
    // picture at a small negative scale, mirrored.
    rt.draw_sprite_scaled(0, 5 * s.v2, -5 * s.v2, s.v2, s.v2);
    s.z = f.v * f.v * f.v;
    rt.draw_sprite_scaled(s.chufo + f.s, s.x, s.y, f.v, f.v);
    rt.draw_sprite_scaled(s.chufo + 4, s.x + 20, s.y - (7 + s.z), f.v, f.v);
    s.x = s.x - s.z * static_cast<Number>(0.5);
    s.y = s.y + s.z * static_cast<Number>(0.25);
    s.v2 = s.v2 - static_cast<Number>(0.01);
}

void move_figures(State& s) {
    for (int a = 0; a < kFinaleRows; ++a) {
        s.animfine(a, kFigX) = s.animfine(a, kFigX) + s.animfine(a, kStepX);
        s.animfine(a, kFigY) = s.animfine(a, kFigY) + s.animfine(a, kStepY);
    }
}

void finale_frame(Game& g, const FinaleFrame& f) {
    Cls(g);
    if (f.scene <= kShrinkScene) draw_ground(g, f);
    if (f.scene < kShrinkScene) draw_figures(g, f);
    if (f.scene == kShrinkScene) draw_shrink(g, f);
    move_figures(g.s);
    if (g.s.suoni != 0) ControlloVOLUME(g);
    if (f.scene <= kShrinkScene) mostraschermo(g);
}

}  // namespace

EntryPoint finale(Game& g) {
    State& s = g.s;
    g.rt.set_frame_rate(kFinaleFrameRate);
    s.zoom = 1;
    finale_start_figures(g);
    for (int scene = 0; scene < kFinaleScenes; ++scene) {
        finale_start_scene(g, scene);
        for (Number v = 1; v <= s.volte; v += s.vv)
            for (int gr = 0; gr <= s.i; ++gr)
                for (int sc = 0; sc <= 3 * s.i; ++sc) finale_frame(g, {scene, v, gr, sc});
    }
    g.rt.capture_sprite(0, 0, 0, 1, 1);
    g.rt.wait_key();
    return EntryPoint::Title;
}

}  // namespace zolp
