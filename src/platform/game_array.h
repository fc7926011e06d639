// Arrays of up to four dimensions with the game's index rule.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/number.h"
#include "platform/program_exit.h"

namespace zolp {

// Runtime error code of an index out of range.
inline constexpr int kErrorIndex = 9;

// A game array: dimensioned afresh with dim(), every element reset.
// Indexes are truncated toward zero and tested in floating point before any
// conversion; only a negative first index counts once from the end. Any other
// index out of range (NaN and infinities included), or any index into an array
// without elements, ends the program with error 9.
template <class T>
class GameArray {
public:
    // Sizes are counted in floating point, so a product of large dimensions
    // cannot wrap around; an array beyond kMaxElements gets no elements.
    void dim(Number d0, Number d1 = 0, Number d2 = 0, Number d3 = 0) {
        const Number dims[4] = {d0, d1, d2, d3};
        double total = 1;
        rank_ = 0;
        for (int k = 0; k < 4; ++k) {
            const double t = std::trunc(static_cast<double>(dims[k]));
            if (k > 0 && !(t > 0)) break;  // trailing dimensions left out
            const std::size_t n = (t > 0 && t < kMaxElements) ? static_cast<std::size_t>(t) : 0;
            size_[k] = n;
            total *= static_cast<double>(n);
            rank_ = k + 1;
        }
        if (total > kMaxElements) {
            rank_ = 1;
            size_[0] = 0;
            total = 0;
        }
        for (int k = rank_; k < 4; ++k) size_[k] = 1;
        data_.assign(static_cast<std::size_t>(total), T{});
    }

    std::size_t size(int k) const { return k >= 0 && k < rank_ ? size_[k] : 0; }
    bool empty() const { return data_.empty(); }

    T& operator()(Number i0, Number i1 = 0, Number i2 = 0, Number i3 = 0) {
        return data_[offset(i0, i1, i2, i3)];
    }
    const T& operator()(Number i0, Number i1 = 0, Number i2 = 0, Number i3 = 0) const {
        return data_[offset(i0, i1, i2, i3)];
    }

    const std::vector<T>& elements() const { return data_; }

private:
    static constexpr double kMaxElements = 1e7;

    // An index's whole part, toward zero; false for NaN. Magnitudes beyond
    // the int range come out saturated, still beyond every size. The
    // handheld's numbers are read from their bits, as to_int reads them.
    static bool whole_part(double v, long long& t) {
        if (std::isnan(v)) return false;
        t = to_int(v);
        return true;
    }
    static bool whole_part(float v, long long& t) {
        if ((std::bit_cast<std::uint32_t>(v) & 0x7FFFFFFFu) > 0x7F800000u) return false;
        t = to_int(v);
        return true;
    }

    std::size_t offset(Number i0, Number i1, Number i2, Number i3) const {
        if (data_.empty()) throw ProgramExit{kErrorIndex};
        const Number idx[4] = {i0, i1, i2, i3};
        std::size_t off = 0;
        for (int k = 0; k < 4; ++k) {
            long long t = 0;
            if (!whole_part(idx[k], t)) throw ProgramExit{kErrorIndex};
            const auto n = static_cast<long long>(size_[k]);
            if (k == 0 && t < 0) t += n;
            if (!(t >= 0 && t < n)) throw ProgramExit{kErrorIndex};
            off = off * size_[k] + static_cast<std::size_t>(t);
        }
        return off;
    }

    std::vector<T> data_;
    std::array<std::size_t, 4> size_{1, 1, 1, 1};
    int rank_ = 0;
};

using NumberArray = GameArray<Number>;
using StringArray = GameArray<std::string>;

}  // namespace zolp
