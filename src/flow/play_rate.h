// The frame rate that play is paced at and that its clock counts in.
#pragma once

#include "platform/number.h"
#include "state/state.h"

namespace zolp {

// The rate play falls back on when the configuration gives none: the slowest
// rate that the frame-rate keys offer.
inline constexpr Number kFallbackPlayRate = 10;

// lfps, or the fallback rate while lfps is not a positive rate: the clock adds
// one lfps-th of a second a frame and the level ends after 2 x lfps + 2
// frames on the exit, which a rate of 0 or less cannot measure, and the
// runtime would not pace frames at it either.
inline Number play_rate(const State& s) { return s.lfps > 0 ? s.lfps : kFallbackPlayRate; }

}  // namespace zolp
