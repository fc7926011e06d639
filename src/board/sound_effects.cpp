#include "board/sound_effects.h"

#include <cmath>

namespace zolp {

namespace {

constexpr Number kFullVolumeRow = 180;  // a figure on this screen row is heard at full volume
constexpr Number kRowsPerVolume = 360;  // each row away takes 1/360 off
constexpr Number kCentreColumn = 150;   // x 0 is panned fully left, 300 fully right

}  // namespace

void SuonaEFFETTO(Game& g, Number numero, Number aspetta) {
    State& s = g.s;
    if (s.suoni == 0) return;
    if (aspetta == 1 && static_cast<Number>(g.rt.random_int(s.lfps)) == s.lfps) aspetta = 0;
    if (aspetta != 0) return;
    g.rt.stop_all_sounds();
    s.distanza = std::abs((kFullVolumeRow - s.zyp) / kRowsPerVolume);
    if (s.stereo == 1)
        s.a = g.rt.play_sound(numero, s.zxp / kCentreColumn - 1, s.volumebase - s.distanza);
    else
        s.a = g.rt.play_sound(numero, 0, s.volumebase);
}

}  // namespace zolp
