// Key scripts made from fuzz bytes: every input is a valid sequence of held
// keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/headless/key_script.h"

namespace zolp::fuzz {

// The keys of the shipped configuration, as PC scan codes.
inline constexpr int kKeyEnter = 28;
inline constexpr int kKeyUp = 200, kKeyRight = 205, kKeyDown = 208, kKeyLeft = 203;
inline constexpr int kKeyB = 48;

// Tick of the first menu frame after the title (whose wait takes a press),
// with the shipped configuration.
inline constexpr std::uint64_t kFirstMenuTick = 19;

// Presses that the waits for a key (the title, a saved map, the records of
// a level end, ...) take in turn; a run that waits for more ends there.
inline constexpr int kPresses = 16;

// Appends the holds of `steps` from tick `from` on to `script`, and ends the
// script a little after the last of them (at most `most_ticks` after
// `from`). Two bytes a step: the buttons held (bit 0 A, 1 B, 2 X, 3 Y, 4 L,
// 5 R, 6 Select, 7 Start), then the direction held in bits 0-2 (0 up,
// 1 right, 2 down, 3 left, 4 to 7 none) and the number of ticks less one in
// bits 3-7 (1 to 32 ticks). A lone last byte is dropped.
void add_key_steps(KeyScript& script, std::string_view steps, std::uint64_t from, std::uint64_t most_ticks);

// A script whose presses are kPresses Enters, and nothing held.
KeyScript presses_only();

}  // namespace zolp::fuzz
