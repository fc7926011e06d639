// A key script: which keys are held on which ticks, and the presses that a
// wait for a key consumes, in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace zolp {

// Text format, one command a line; '#' starts a comment:
//   hold FROM[-TO] CODE...   keys (PC scan codes) held on ticks FROM..TO
//   press CODE               the next press that a wait for a key consumes
//   end TICK                 the script ends after this tick
// A tick is a shown frame or, while a screen polls keys without showing
// anything, one rest of that poll loop. With "end" the script ends after that
// tick; without it, once the last held tick has passed and every press has
// been consumed. A wait for a key with no press left also ends it.
struct KeyScript {
    struct Hold {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::vector<int> codes;
    };
    std::vector<Hold> holds;
    std::vector<int> presses;
    std::uint64_t end = 0;
    bool explicit_end = false;

    void held_at(std::uint64_t tick, KeyStates& keys) const;
};

// Parses a script; on a malformed line returns nothing and sets `error` to a
// message that names the line.
std::optional<KeyScript> parse_key_script(const std::string& text, std::string& error);

// The character a key gives, for the presses of a script (0 for none).
int character_of_scan_code(int code);

}  // namespace zolp
