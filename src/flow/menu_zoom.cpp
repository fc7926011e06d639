#include "flow/menu_zoom.h"

#include "draw/frame_presentation.h"

namespace zolp {

namespace {

constexpr int kTransitionFrameRate = 30;
constexpr Number kFirstZoom = static_cast<Number>(0.6);
constexpr Number kZoomStep = static_cast<Number>(0.05);

}  // namespace

EntryPoint zoom_transition(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    rt.set_frame_rate(kTransitionFrameRate);
    s.a1 = 80;
    s.a2 = 60;
    // 0.05 is not exact: after the eighth step the zoom lies just above 1,
    // so the picture is shown at 0.60 to 0.95.
    for (Number f = kFirstZoom; f <= 1; f += kZoomStep) {
        s.a1 -= 8;
        s.a2 -= 6;
        Cls(g);
        rt.draw_sprite_scaled(0, s.a1, s.a2, f, f);
        mostraschermo(g);
    }
    return EntryPoint::PlayStart;
}

}  // namespace zolp
