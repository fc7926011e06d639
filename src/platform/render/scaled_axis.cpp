#include "platform/render/scaled_axis.h"

#include <algorithm>
#include <cmath>

namespace zolp::render {

int ScaledAxis::nearest(double c) const {
    return std::clamp(static_cast<int>(std::floor(source(c))), 0, n - 1);
}

int ScaledAxis::linear(double c, int& weight) const {
    const double t = std::clamp(source(c) - 0.5, 0.0, static_cast<double>(n - 1));
    const double left = std::floor(t);
    weight = static_cast<int>((t - left) * 256);
    return static_cast<int>(left);
}

bool scaled_axis(int at, int n, double f, int extent, ScaledAxis& axis, int& lo, int& hi) {
    const double mag = std::fabs(f);
    axis.size = std::trunc(mag * n);
    if (!(axis.size >= 1)) return false;
    axis.pos = std::trunc(at + (n - mag * n) / 2);
    axis.n = n;
    axis.mirror = f < 0;
    const double first = std::max(axis.pos, 0.0);
    const double end = std::min(axis.pos + axis.size, static_cast<double>(extent));
    if (first >= end) return false;
    lo = static_cast<int>(first);
    hi = static_cast<int>(end);
    return true;
}

void AxisMap::build(const ScaledAxis& axis, std::int64_t from, std::int64_t to) {
    built_ = true;
    n_ = axis.n;
    size_ = axis.size;
    mirror_ = axis.mirror;
    from_ = from;
    to_ = to;
    // Stretched pixel j is target pixel pos + j: the same position that
    // drawing at pos looks up, computed from the same numbers.
    ScaledAxis at_start = axis;
    at_start.pos = 0;
    const auto width = static_cast<int>(to - from);
    source_.resize(static_cast<std::size_t>(width));
    for (int k = 0; k < width; ++k)
        source_[static_cast<std::size_t>(k)] = at_start.nearest(static_cast<double>(from + k));

    doubles_ = from == 0 && size_ == 2.0 * n_;
    for (int k = 0; doubles_ && k < width; ++k)
        doubles_ = source_[static_cast<std::size_t>(k)] == (mirror_ ? n_ - 1 - k / 2 : k / 2);

    // The mapping rises (falls when mirrored) step by step, so one sweep
    // finds where each source pixel begins to show.
    first_.assign(static_cast<std::size_t>(n_) + 1, width);
    if (mirror_) {
        int u = n_;
        for (int k = 0; k < width; ++k)
            while (u > source_[static_cast<std::size_t>(k)]) first_[static_cast<std::size_t>(u--)] = k;
    } else {
        int u = 0;
        for (int k = 0; k < width; ++k)
            while (u <= source_[static_cast<std::size_t>(k)]) first_[static_cast<std::size_t>(u++)] = k;
    }
}

}  // namespace zolp::render
