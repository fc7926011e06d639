// Key codes of the test fixtures' key maps, and key scripts from text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/key_script.h"

namespace zolp::test_keys {

inline constexpr int kKeyUp = 200, kKeyRight = 205, kKeyDown = 208, kKeyLeft = 203;
inline constexpr int kKeyA = 30, kKeyB = 48, kKeyX = 45, kKeyY = 21;
inline constexpr int kKeyL = 38, kKeyR = 19, kKeySelect = 18, kKeyStart = 31;
inline constexpr int kKeySpace = 57;

// A key script parsed from text; a malformed one fails the test.
inline KeyScript script_of(const std::string& text) {
    std::string error;
    auto parsed = parse_key_script(text, error);
    EXPECT_TRUE(parsed) << error;
    return parsed ? *parsed : KeyScript{};
}

}  // namespace zolp::test_keys
