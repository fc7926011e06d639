// One axis of a sprite drawn scaled: where its stretched pixels stand on the
// target and which source pixel each of them shows.
#pragma once

#include <cstdint>
#include <vector>

namespace zolp::render {

// `n` source pixels stretched over the target pixels [pos, pos + size),
// mirrored or not.
struct ScaledAxis {
    double pos = 0;
    double size = 0;
    int n = 0;
    bool mirror = false;

    // Position of the centre of target pixel c in source pixels (0 at the
    // sprite's left edge). Taken on a double so that a stretched side
    // longer than the int range still maps exactly.
    double source(double c) const {
        const double t = (c - pos + 0.5) * n / size;
        return mirror ? n - t : t;
    }
    // The source pixel that target pixel c shows without filtering.
    int nearest(double c) const;
    // Left neighbour and the 0..255 weight of the right one, for filtering.
    int linear(double c, int& weight) const;
};

// Builds the axis of an n-pixel sprite side at `at` with factor f, and its
// visible part [lo, hi) within a target side of `extent` pixels. False when
// nothing of it is visible.
bool scaled_axis(int at, int n, double f, int extent, ScaledAxis& axis, int& lo, int& hi);

// The unfiltered mapping of an axis over a window [from, to) of its
// stretched pixels, counted from the axis's start: stretched pixel
// from + k shows source pixel source[k]. It depends only on the sprite's
// side, the stretched size and the mirroring, not on where the sprite
// stands, so one map serves every sprite of that size and factor.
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
    double size_ = 0;
    bool mirror_ = false;
    std::int64_t from_ = 0, to_ = 0;
    bool doubles_ = false;
    std::vector<int> source_;
    // Per source pixel u in 0..n: the first stretched pixel of the window
    // that shows a source pixel >= u (mirrored: < u), or the window's width.
    std::vector<int> first_;
};

}  // namespace zolp::render
