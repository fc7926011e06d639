/*
 * Runs the first two screens in order: start_up reads and checks the configuration, sets up the
 * 320 x 240 surface and display and passes the settings to the runtime; title then shows the title
 * picture and waits for a key before the menu.
 */
#include "flow/startup_title.h"

#include "draw/frame_presentation.h"
#include "board/sound_effects.h"
#include "flow/configuration_check.h"
#include "state/media_path.h"
#include "state/startup_settings.h"

namespace zolp {

EntryPoint start_up(Game& g) {
    Runtime& rt = g.rt;
    State& s = g.s;
    rt.clear_to_black();
    mostraschermo(g);  // a black frame before the long configuration read
    Impostazioni(g);
    check_configuration(g);
    rt.create_offscreen(0, 0, 320, 240);
    // Display mode, filtering, escape and frame rate take their values from the state only after
    // the settings have been read and checked above.
    rt.set_display_mode(320, 240, to_int(s.fullscrn));
    rt.clear_to_black();
    mostraschermo(g);
    rt.set_sprite_filtering(to_int(s.smoo));
    rt.set_escape_quits(s.esce);
    rt.set_frame_rate(s.lfps);
    return EntryPoint::Title;
}

EntryPoint title(Game& g) {
    Runtime& rt = g.rt;
    const State& s = g.s;
    rt.crossfade_to_picture(media_path("sfo1", s.estgfx_Str));
    // The title sprites are drawn in this blend mode, which is set back to 0 before anything else
    // is drawn.
    rt.set_blend_mode(-0.5);
    rt.draw_sprite(s.chtitolo + 0, 8, 4);
    rt.draw_sprite(s.chtitolo + 1, 76, 4);
    rt.draw_sprite(s.chtitolo + 2, 158, 36);
    rt.draw_sprite(s.chtitolo + 3, 220, 8);
    rt.set_blend_mode(0);
    SuonaEFFETTO(g, 12, 0);
    mostraschermo(g);
    rt.wait_key();
    return EntryPoint::MenuFirstSetUp;
}

}  // namespace zolp
