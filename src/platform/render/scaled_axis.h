// One axis of a sprite drawn scaled: where its stretched pixels stand on the
// target and which source pixel each of them shows. All in whole numbers:
// stretched pixel k (counted from the axis's first) has its centre at
// (2k + 1) / (2 size) of the way along the n source pixels, so every answer
// is an exact quotient, found step by step along a row without dividing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/draw_params.h"

namespace zolp::render {

// `n` source pixels stretched over the target pixels [pos, pos + size),
// mirrored or not.
struct ScaledAxis {
    std::int64_t pos = 0;
    std::int64_t size = 1;
    int n = 0;
    bool mirror = false;

    // The source pixel that stretched pixel k shows without filtering.
    int nearest(std::int64_t k) const;
    // For filtering: the source pixel left of stretched pixel k's centre and
    // the 0..255 weight of the one right of it.
    int linear(std::int64_t k, int& weight) const;
    // linear() for the `count` stretched pixels from k.
    void linear_run(std::int64_t k, int count, int* left, int* weight) const;
};

// The axis of an n-pixel sprite side stretched as `s`, and its visible part
// [lo, hi) within a target side of `extent` pixels. False when nothing of it
// is visible.
inline bool scaled_axis(const Stretch& s, int n, int extent, ScaledAxis& axis, int& lo, int& hi) {
    if (s.size < 1 || n <= 0) return false;
    axis = {s.pos, s.size, n, s.mirror};
    const std::int64_t first = std::max<std::int64_t>(s.pos, 0);
    const std::int64_t end = std::min<std::int64_t>(s.pos + s.size, extent);
    if (first >= end) return false;
    lo = static_cast<int>(first);
    hi = static_cast<int>(end);
    return true;
}

// The unfiltered mapping of an axis over a window [from, to) of its
// stretched pixels: stretched pixel from + k shows source pixel source[k].
// It depends only on the sprite's side, the stretched size and the
// mirroring, not on where the sprite stands, so one map serves every sprite
// of that size and factor.
class AxisMap {
public:
    // True when the map was built for exactly this axis shape and window.
    bool fits(const ScaledAxis& axis, std::int64_t from, std::int64_t to) const {
        return built_ && n_ == axis.n && size_ == axis.size && mirror_ == axis.mirror && from_ == from && to_ == to;
    }
    void build(const ScaledAxis& axis, std::int64_t from, std::int64_t to);

    // True when the window is the whole side and each source pixel shows on
    // two stretched pixels side by side (factor 2 or -2).
    bool doubles() const { return doubles_; }
    // Source pixel of each stretched pixel of the window.
    const int* source() const { return source_.data(); }
    // The window's stretched pixels [lo, hi), counted from its start, that show
    // the source pixels [b, e): a mapping that never goes back gives every
    // run of source pixels one run of stretched ones.
    void stretched(int b, int e, int& lo, int& hi) const {
        if (mirror_) {
            lo = first_[static_cast<std::size_t>(e)], hi = first_[static_cast<std::size_t>(b)];
        } else {
            lo = first_[static_cast<std::size_t>(b)], hi = first_[static_cast<std::size_t>(e)];
        }
    }

private:
    bool built_ = false;
    int n_ = 0;
    std::int64_t size_ = 0;
    bool mirror_ = false;
    std::int64_t from_ = 0, to_ = 0;
    bool doubles_ = false;
    std::vector<int> source_;
    // Per source pixel u in 0..n: the first stretched pixel of the window
    // that shows a source pixel >= u (mirrored: < u), or the window's width.
    std::vector<int> first_;
};

// The maps of the axes drawn lately, kept so that sprites of a size and
// factor seen before (board pieces, glyphs of a text) find theirs built.
class AxisMaps {
public:
    // The map of `axis` over its window [from, to), built if it is not kept;
    // it stays valid at least until the next call but one.
    const AxisMap& get(const ScaledAxis& axis, std::int64_t from, std::int64_t to);

private:
    // A map is kept in the place its shape hashes to or in the one after:
    // a lookup tries two places, and a map built goes into whichever of
    // them does not hold the map handed out last.
    static constexpr std::size_t kKept = 64;
    static std::size_t place_of(const ScaledAxis& axis, std::int64_t from);
    std::vector<AxisMap> maps_ = std::vector<AxisMap>(kKept);
    std::size_t last_ = kKept;  // the map handed out last
};

}  // namespace zolp::render
