#include "draw/board_frame.h"

#include "draw/board_drawing.h"
#include "draw/board_sprite.h"
#include "draw/info_panel.h"
#include "board/map_file.h"

namespace zolp {

namespace {

constexpr Number kFrameSurface = 0;  // its picture is sprite 0
constexpr Number kBackBuffer = -1;
constexpr Number kFramePicture = 0;

}  // namespace

void MappaRENDER(Game& g) {
    State& s = g.s;
    Margini(g);
    const bool turned = s.video > 0;
    g.rt.set_draw_target(turned ? kFrameSurface : kBackBuffer);
    // At zoom 3 only the right-hand 180 columns get the background colour.
    s.z = s.zoom == 3 ? 180 : 320;
    g.rt.draw_rect(320 - s.z, 0, s.z, 240, s.coloresfondo);
    DisegnaSCHEMA(g);
    if (s.sceltamenu == -1) {
        s.exam = 0;
        g.rt.set_blend_mode(0);
        DisegnaINFO(g);
    }
    g.rt.set_draw_target(kBackBuffer);
    if (turned) {
        g.rt.set_blend_mode(0);
        g.rt.draw_sprite_rotated(kFramePicture, 0, 0, s.video);
    }
}

void Sprite0(Game& g) {
    State& s = g.s;
    // The menu renders its backdrop on every frame: its pixels are drawn
    // again only when the drawing differs from the last backdrop's (another
    // map, view or option, a piece's animation frame), and the menu clears
    // the screen after it.
    g.rt.hold_until_capture();
    s.sceltamenu = 0;
    g.rt.clear_to_black();
    MappaCARICA(g);
    MappaRENDER(g);
    g.rt.capture_sprite(kFramePicture, 0, 0, 320, 240);
    g.rt.set_blend_mode(0);
}

}  // namespace zolp
