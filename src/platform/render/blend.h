// How one source pixel lands on one target pixel in each blend mode.
//
// Weights are fixed point, 0..256 for 0..1. Two channels are worked at once
// (red with blue, alpha with green): each lane has 16 bits of room, enough
// for a channel times a weight. The target's alpha grows towards opaque by
// the same weight, so the screen (always opaque) stays opaque and an
// off-screen surface becomes opaque where something was drawn on it.
//
// What is drawn on a surface thus holds its colours already multiplied by
// its alpha (a see-through pixel over a clear one keeps colour x alpha with
// that alpha): the surface's sprite is drawn as such a premultiplied
// picture, the target first faded by the pixel's alpha and the colour then
// added, so that drawing through a surface gives what drawing straight
// onto the screen gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/render/draw_params.h"
#include "platform/render/image.h"

namespace zolp::render::blend {

// 0..255 alpha as a 0..256 weight.
constexpr std::uint32_t weight_of(std::uint32_t alpha) { return alpha + (alpha >> 7); }

// d + (s - d) * k / 256 on every channel; s counts as fully opaque. The
// lane differences may borrow from the lane above; the masks drop exactly
// what the borrow spoils.
inline Pixel lerp(Pixel d, Pixel s, std::uint32_t k) {
    s |= 0xFF000000u;
    const std::uint32_t d_rb = d & 0x00FF00FFu, d_ag = (d >> 8) & 0x00FF00FFu;
    const std::uint32_t rb = ((((s & 0x00FF00FFu) - d_rb) * k >> 8) + d_rb) & 0x00FF00FFu;
    const std::uint32_t ag = ((((s >> 8) & 0x00FF00FFu) - d_ag) * k + (d_ag << 8)) & 0xFF00FF00u;
    return rb | ag;
}

// Per lane pair: min(255, d + s * k / 256).
inline std::uint32_t add_lanes(std::uint32_t d, std::uint32_t s, std::uint32_t k) {
    const std::uint32_t sum = d + (((s * k) >> 8) & 0x00FF00FFu);
    const std::uint32_t over = sum & 0x01000100u;
    return (sum | (over - (over >> 8))) & 0x00FF00FFu;
}

// min(255, d + s * k / 256) on every channel; s counts as fully opaque.
inline Pixel add(Pixel d, Pixel s, std::uint32_t k) {
    s |= 0xFF000000u;
    const std::uint32_t rb = add_lanes(d & 0x00FF00FFu, s & 0x00FF00FFu, k);
    const std::uint32_t ag = add_lanes((d >> 8) & 0x00FF00FFu, (s >> 8) & 0x00FF00FFu, k);
    return rb | (ag << 8);
}

// d - d * k / 256 on every channel, alpha included.
inline Pixel fade(Pixel d, std::uint32_t k) {
    const std::uint32_t rb = d & 0x00FF00FFu, ag = (d >> 8) & 0x00FF00FFu;
    return (rb - ((rb * k >> 8) & 0x00FF00FFu)) | ((ag - ((ag * k >> 8) & 0x00FF00FFu)) << 8);
}

// s * k / 256 on every channel, alpha included.
inline Pixel scale(Pixel s, std::uint32_t k) {
    return ((s & 0x00FF00FFu) * k >> 8 & 0x00FF00FFu) | (((s >> 8) & 0x00FF00FFu) * k & 0xFF00FF00u);
}

// min(255, d + s) on every channel, alpha included.
inline Pixel add_all(Pixel d, Pixel s) {
    const std::uint32_t rb = add_lanes(d & 0x00FF00FFu, s & 0x00FF00FFu, 256);
    const std::uint32_t ag = add_lanes((d >> 8) & 0x00FF00FFu, (s >> 8) & 0x00FF00FFu, 256);
    return rb | (ag << 8);
}

// A premultiplied pixel s over d: d faded by s's alpha (weight k), plus s.
inline Pixel over_premultiplied(Pixel d, Pixel s, std::uint32_t k) { return add_all(fade(d, k), s); }

// Each blender draws one pixel of any alpha (alpha 0 is never drawn) and a
// run of fully opaque pixels without looking at their alpha (solid). The
// translucent and additive ones also give the result of one fully opaque
// pixel over another (over). `premultiplied` draws one pixel of a picture
// whose colours are multiplied by its alpha (a surface's).

// Copy; a partly transparent source pixel (from filtering) is mixed in.
struct Opaque {
    void operator()(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = s;
        } else if (a != 0) {
            d = lerp(d, s, weight_of(a));
        }
    }
    void solid(Pixel* d, const Pixel* s, std::size_t n) const { std::memcpy(d, s, n * sizeof(Pixel)); }
    void premultiplied(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = s;
        } else if (a != 0) {
            d = over_premultiplied(d, s, weight_of(a));
        }
    }
};

// d + (s - d) * alpha * source alpha.
struct Translucent {
    std::uint32_t k;  // alpha, 0..256
    void operator()(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = lerp(d, s, k);
        } else if (a != 0) {
            d = lerp(d, s, (k * weight_of(a)) >> 8);
        }
    }
    void solid(Pixel* d, const Pixel* s, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i) d[i] = lerp(d[i], s[i], k);
    }
    Pixel over(Pixel d, Pixel s) const { return lerp(d, s, k); }
    void premultiplied(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = lerp(d, s, k);
        } else if (a != 0) {
            d = over_premultiplied(d, scale(s, k), (k * weight_of(a)) >> 8);
        }
    }
};

// min(255, d + s * strength * source alpha).
struct Additive {
    std::uint32_t k;  // strength, 0..256
    void operator()(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = add(d, s, k);
        } else if (a != 0) {
            d = add(d, s, (k * weight_of(a)) >> 8);
        }
    }
    void solid(Pixel* d, const Pixel* s, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i) d[i] = add(d[i], s[i], k);
    }
    Pixel over(Pixel d, Pixel s) const { return add(d, s, k); }
    void premultiplied(Pixel& d, Pixel s) const {
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            d = add(d, s, k);
        } else if (a != 0) {
            d = add_all(d, scale(s, k));
        }
    }
};

// A blender drawing a premultiplied picture: single pixels go through the
// blender's premultiplied rule; fully opaque runs are drawn as any others.
template <class Op>
struct Premultiplied {
    Op op;
    void operator()(Pixel& d, Pixel s) const { op.premultiplied(d, s); }
    void solid(Pixel* d, const Pixel* s, std::size_t n) const { op.solid(d, s, n); }
    Pixel over(Pixel d, Pixel s) const { return op.over(d, s); }
};

// True for the blenders that store a fully opaque pixel as it is.
template <class Op>
inline constexpr bool kStoresOpaque = std::is_same_v<Op, Opaque> || std::is_same_v<Op, Premultiplied<Opaque>>;

// Calls f with the blender of `mode`, so drawing loops are compiled once
// per mode.
template <class F>
void with_mode(Blend mode, F&& f) {
    switch (mode.kind) {
        case Blend::Kind::Translucent: f(Translucent{mode.weight}); break;
        case Blend::Kind::Additive: f(Additive{mode.weight}); break;
        case Blend::Kind::Opaque: f(Opaque{}); break;
    }
}

// The same for drawing a sprite, whose picture may be premultiplied.
template <class F>
void with_mode(Blend mode, bool premultiplied, F&& f) {
    with_mode(mode, [&](auto op) {
        if (premultiplied) {
            f(Premultiplied<decltype(op)>{op});
        } else {
            f(op);
        }
    });
}

}  // namespace zolp::render::blend
