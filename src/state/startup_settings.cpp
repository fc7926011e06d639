#include "state/startup_settings.h"

#include "state/configuration_file.h"
#include "state/defaults.h"
#include "state/player_data.h"

namespace zolp {

void Impostazioni(Game& g) {
    State& s = g.s;
    defaults_step(g);

    // Sprite cutting begins with cells 20 wide at sprite number 1.
    s.sx = 20;
    s.spr = 1;
    read_configuration_file(g, 1);
    read_configuration_file(g, 2);

    read_player_options(g);

    // With turbo at start-up the keys are read every second frame.
    if (s.turbo == 1) s.ogni = 2;

    // Play is paced, timed and ended in frames of lfps: without a positive
    // rate the clock would divide by zero or a map would end on its first
    // frame, so a configuration without one plays at 30.
    if (!(s.lfps > 0)) s.lfps = 30;

    // Centred sound peaks at 1; positional sound at 1.5, from which the
    // figure's distance is taken off; any other sound mode leaves 0.
    if (s.stereo == 0) s.volumemax = 1;
    if (s.stereo == 1) s.volumemax = static_cast<Number>(1.5);
    s.volumebase = s.volumemax;

    g.rt.clear_to_black();
    s.info_Str = "";
}

}  // namespace zolp
