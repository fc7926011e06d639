// The renderer's drawing parameters, all whole numbers: how drawing mixes
// with the target, how a side of a sprite is stretched, and how a sprite is
// turned. The runtime makes them from the game's numbers once per call.
#pragma once

#include <cstdint>

namespace zolp::render {

// Opaque; translucent with alpha `weight`; additive with strength `weight`
// (0..256 for 0..1).
struct Blend {
    enum class Kind : std::uint8_t { Opaque, Translucent, Additive };
    Kind kind = Kind::Opaque;
    std::uint32_t weight = 256;

    bool operator==(const Blend&) const = default;
};

// One side of a sprite drawn stretched: its pixels shown over the target
// pixels [pos, pos + size), mirrored or not. `size` is at least 1.
struct Stretch {
    std::int64_t pos = 0;
    std::int64_t size = 1;
    bool mirror = false;

    bool operator==(const Stretch&) const = default;
};

// A turn counter-clockwise, as its cosine and sine in 16.16 fixed point;
// quarter turns are exact (one of them 0, the other +-65536).
struct Turn {
    std::int32_t cos = 65536;
    std::int32_t sin = 0;

    bool operator==(const Turn&) const = default;
};

}  // namespace zolp::render
