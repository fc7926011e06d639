// The game's numbers as the renderer's whole-number parameters: a blend
// mode as a weight, a scale factor as the placement of a stretched side, an
// angle as a turn in fixed point. Made once per call, in the number type of
// the build; the handheld's 32-bit numbers are read from their bits, so that
// no floating-point arithmetic is left on the way to the pixels.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/number.h"
#include "platform/render/draw_params.h"

namespace zolp {

// 0 (and NaN) opaque; negative translucent with alpha min(1, |mode|);
// positive additive with strength min(1, mode). The weight is the magnitude
// times 256, rounded to nearest.
render::Blend blend_of(Number mode);

// A sprite side of `length` pixels whose unscaled start is at `at`, stretched
// by `factor` about its centre (negative mirrors; magnitudes beyond 10^6 are
// taken as 10^6, NaN as 0): it covers trunc(|factor| length) pixels from
// trunc(at + (length - |factor| length) / 2). False when that is less than
// a pixel.
bool stretch_of(int at, int length, Number factor, render::Stretch& out);

// What stretch_of makes of a length and a factor whatever the start: whether
// the side is drawn, its size and mirroring, and how far its start lies from
// the unscaled one, (length - |factor| length) / 2: as its floor `whole` and
// whether a fraction is left (32-bit numbers), or as `shift` (64-bit).
struct SideShape {
    bool drawn = false;
    bool mirror = false;
    bool fraction = false;
    std::int64_t size = 0;
    std::int64_t whole = 0;
    Number shift = 0;
};
SideShape side_shape(int length, Number factor);
// The side of that shape whose unscaled start is at `at`.
render::Stretch placed(const SideShape& shape, int at);

// stretch_of for one side of the sprites drawn one after another, keeping
// the shape of the last length and factor: runs of sprites of one size and
// factor (board pieces, the glyphs of a text) work it out once.
class SideStretcher {
public:
    bool stretch(int at, int length, Number factor, render::Stretch& out);

private:
    bool known_ = false;
    int length_ = 0;
    Number factor_ = 0;  // told by its bits (same_bits), with no floating-point compare
    SideShape shape_;
};

// A turn by `degrees` counter-clockwise (NaN and infinities as 0). Whole
// quarter turns are exact; other angles go through their cosine and sine.
render::Turn turn_of(Number degrees);

// `v` within [lo, hi]; NaN as 0.
Number clamp_or_zero(Number v, Number lo, Number hi);

// How a sound panned by `pan` (-1 left .. 1 right) plays at `volume` (0..1),
// each taken within its range and NaN as 0: the side it leans to at full
// level, the other fading with |pan|; both levels and the volume rounded to
// nearest, in the build's own numbers.
SoundLevels sound_levels(Number pan, Number volume);

}  // namespace zolp
