/*
 * Lists every global by handing a Dumper to for_each_global, which calls it with each name and
 * value. The Dumper's overloads choose the line format by type, and arrays go through dump_array.
 */
#include "state/dump_state.h"

#include <cstddef>
#include <string>

#include "platform/strings.h"

namespace zolp {

namespace {

// These overloads let dump_array write numbers as the game prints them and strings unchanged.
std::string value_text(Number v) { return number_text(v); }
std::string value_text(const std::string& v) { return v; }

template <class T>
void dump_array(const char* name, const GameArray<T>& array, std::ostream& out) {
    if (array.empty()) {
        out << name << " = (no elements)\n";
        return;
    }
    // The rank is the number of leading dimensions with a size above 0, at most 4.
    int rank = 0;
    while (rank < 4 && array.size(rank) > 0) ++rank;

    // Elements are held row-major: the last index runs fastest.
    const auto& elements = array.elements();
    for (std::size_t k = 0; k < elements.size(); ++k) {
        std::size_t index[4] = {0, 0, 0, 0};
        std::size_t rest = k;
        // The flat position is decoded from the last index backward. With sizes 16 by 2, k = 5
        // gives index[1] = 1 and then index[0] = 2, printed as "name(2,1)".
        for (int d = rank - 1; d >= 0; --d) {
            index[d] = rest % array.size(d);
            rest /= array.size(d);
        }
        out << name << '(';
        for (int d = 0; d < rank; ++d) out << (d > 0 ? "," : "") << index[d];
        out << ") = " << value_text(elements[k]) << '\n';
    }
}

struct Dumper {
    std::ostream& out;

    void operator()(const char* name, Number v) const {
        out << name << " = " << value_text(v) << '\n';
    }
    void operator()(const char* name, const std::string& v) const {
        out << name << " = " << v << '\n';
    }
    void operator()(const char* name, int v) const { out << name << " = " << v << '\n'; }
    void operator()(const char* name, const NumberArray& v) const { dump_array(name, v, out); }
    void operator()(const char* name, const StringArray& v) const { dump_array(name, v, out); }
};

}  // namespace

void dump_state(const State& state, std::ostream& out) { for_each_global(state, Dumper{out}); }

}  // namespace zolp
