#include "platform/render/scaled_axis.h"

#include <algorithm>

namespace zolp::render {

namespace {

// Rounds a / b down, b > 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// floor((a + b k) / den) and its remainder for k = 0, 1, 2, ..., den > 0,
// one addition a step.
class FloorSteps {
public:
    FloorSteps(std::int64_t a, std::int64_t b, std::int64_t den)
        : q_(floor_div(a, den)), r_(a - q_ * den), step_q_(floor_div(b, den)), step_r_(b - step_q_ * den), den_(den) {}
    std::int64_t quotient() const { return q_; }
    std::int64_t remainder() const { return r_; }
    void next() {
        q_ += step_q_;
        r_ += step_r_;
        if (r_ >= den_) {
            r_ -= den_;
            ++q_;
        }
    }

private:
    std::int64_t q_, r_, step_q_, step_r_, den_;
};

// The source pixel shown at the centre (2k + 1) n / (2 size) of stretched
// pixel k, given that quotient's whole part and remainder.
int nearest_of(const ScaledAxis& a, std::int64_t q, std::int64_t r) {
    // Mirrored, the centre lies at n - that: its floor is n - ceil(centre).
    const std::int64_t u = a.mirror ? a.n - q - (r != 0 ? 1 : 0) : q;
    return static_cast<int>(std::clamp<std::int64_t>(u, 0, a.n - 1));
}

// For filtering, 256 times the position of stretched pixel k's centre less
// half a source pixel, over 2 size: (2k + 1) n - size, or mirrored
// 2 n size - (2k + 1) n - size. Its steps along the axis are +-512 n.
std::int64_t linear_numerator(const ScaledAxis& a, std::int64_t k) {
    const std::int64_t n = a.n;
    const std::int64_t centre = (2 * k + 1) * n;
    return 256 * (a.mirror ? 2 * n * a.size - centre - a.size : centre - a.size);
}

// Left neighbour and weight from that numerator and its quotient by
// 2 size: kept between the first and the last source pixel.
int linear_of(const ScaledAxis& a, std::int64_t numerator, std::int64_t quotient, int& weight) {
    if (numerator <= 0) {
        weight = 0;
        return 0;
    }
    if ((quotient >> 8) >= a.n - 1) {
        weight = 0;
        return a.n - 1;
    }
    weight = static_cast<int>(quotient & 0xFF);
    return static_cast<int>(quotient >> 8);
}

}  // namespace

int ScaledAxis::nearest(std::int64_t k) const {
    const std::int64_t num = (2 * k + 1) * n, den = 2 * size;
    return nearest_of(*this, num / den, num % den);
}

int ScaledAxis::linear(std::int64_t k, int& weight) const {
    const std::int64_t num = linear_numerator(*this, k);
    return linear_of(*this, num, floor_div(num, 2 * size), weight);
}

void ScaledAxis::linear_run(std::int64_t k, int count, int* left, int* weight) const {
    const std::int64_t step = 512 * static_cast<std::int64_t>(n) * (mirror ? -1 : 1);
    std::int64_t num = linear_numerator(*this, k);
    FloorSteps q(num, step, 2 * size);
    for (int i = 0; i < count; ++i, num += step, q.next()) left[i] = linear_of(*this, num, q.quotient(), weight[i]);
}

void AxisMap::build(const ScaledAxis& axis, std::int64_t from, std::int64_t to) {
    built_ = true;
    n_ = axis.n;
    size_ = axis.size;
    mirror_ = axis.mirror;
    from_ = from;
    to_ = to;
    const auto width = static_cast<int>(to - from);
    source_.resize(static_cast<std::size_t>(width));
    FloorSteps q((2 * from + 1) * n_, 2 * static_cast<std::int64_t>(n_), 2 * size_);
    for (int k = 0; k < width; ++k, q.next())
        source_[static_cast<std::size_t>(k)] = nearest_of(axis, q.quotient(), q.remainder());

    doubles_ = from == 0 && size_ == 2 * static_cast<std::int64_t>(n_);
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

std::size_t AxisMaps::place_of(const ScaledAxis& axis, std::int64_t from) {
    const auto key = static_cast<std::uint64_t>(axis.n) * 0x9E3779B97F4A7C15ull ^
                     static_cast<std::uint64_t>(axis.size) * 0xC2B2AE3D27D4EB4Full ^
                     static_cast<std::uint64_t>(from) * 0x165667B19E3779F9ull ^ (axis.mirror ? 1u : 0u);
    return static_cast<std::size_t>((key ^ (key >> 29)) % kKept);
}

const AxisMap& AxisMaps::get(const ScaledAxis& axis, std::int64_t from, std::int64_t to) {
    const std::size_t first = place_of(axis, from), second = (first + 1) % kKept;
    if (maps_[first].fits(axis, from, to)) {
        last_ = first;
    } else if (maps_[second].fits(axis, from, to)) {
        last_ = second;
    } else {
        last_ = first == last_ ? second : first;
        maps_[last_].build(axis, from, to);
    }
    return maps_[last_];
}

}  // namespace zolp::render
