#include "app/demo.h"

namespace zolp {

// Draws a figure, captures it as sprite 1 and sends it round the screen
// plain, scaled, mirrored and turned, until Enter or Space is pressed.
void run_demo(Runtime& rt) {
    constexpr int kEnter = 28, kSpace = 57;
    rt.set_escape_quits(1);
    rt.set_frame_rate(30);
    rt.set_transparent_color(0);
    rt.clear_to_black();
    rt.draw_rect(4, 0, 12, 12, 0x80C0F0);   // head
    rt.draw_rect(2, 12, 16, 14, 0xE06020);  // body
    rt.draw_rect(4, 26, 4, 6, 0x303030);    // legs
    rt.draw_rect(12, 26, 4, 6, 0x303030);
    rt.capture_sprite(1, 0, 0, 20, 32);
    for (int frame = 0;; ++frame) {
        for (int band = 0; band < 240; band += 8) rt.draw_rect(0, band, 320, 8, 0x200000 + band / 8 * 0x010101);
        const int x = frame * 3 % 300;
        rt.draw_sprite(1, x, 40);
        rt.set_blend_mode(-0.5);
        rt.draw_sprite_scaled(1, 150, 100, 2, 2);
        rt.set_blend_mode(1);
        rt.draw_sprite_scaled(1, 60, 100, -1.5, 1.5);
        rt.set_blend_mode(0);
        rt.draw_sprite_rotated(1, 240, 100, frame * 6);
        rt.draw_line(0, 200, 319, 200, 0xFFFFFF);
        rt.present_frame();
        if (rt.key_state(kEnter) || rt.key_state(kSpace)) break;
    }
    rt.wait_key();
    rt.end_program();
}

}  // namespace zolp
