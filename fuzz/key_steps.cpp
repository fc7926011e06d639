#include "key_steps.h"

#include <algorithm>

namespace zolp::fuzz {

namespace {

// A, B, X, Y, L, R, Select, Start.
constexpr int kButtons[8] = {30, kKeyB, 45, 21, 38, 19, 18, 31};
constexpr int kDirections[4] = {kKeyUp, kKeyRight, kKeyDown, kKeyLeft};

// Ticks after the last step: a move or a slide under way comes to its end.
constexpr std::uint64_t kTail = 48;

}  // namespace

void add_key_steps(KeyScript& script, std::string_view steps, std::uint64_t from, std::uint64_t most_ticks) {
    std::uint64_t tick = from;
    const std::uint64_t last = from + most_ticks;
    for (std::size_t i = 0; i + 1 < steps.size() && tick < last; i += 2) {
        const auto buttons = static_cast<unsigned char>(steps[i]);
        const auto second = static_cast<unsigned char>(steps[i + 1]);
        const std::uint64_t ticks = (second >> 3) + 1u;
        KeyScript::Hold hold{tick, std::min(tick + ticks, last) - 1, {}};
        for (int b = 0; b < 8; ++b)
            if (buttons & (1u << b)) hold.codes.push_back(kButtons[b]);
        if ((second & 7u) < 4) hold.codes.push_back(kDirections[second & 7u]);
        if (!hold.codes.empty()) script.holds.push_back(std::move(hold));
        tick += ticks;
    }
    script.end = std::min(tick + kTail, last);
    script.explicit_end = true;
}

KeyScript presses_only() {
    KeyScript script;
    script.presses.assign(kPresses, kKeyEnter);
    return script;
}

}  // namespace zolp::fuzz
