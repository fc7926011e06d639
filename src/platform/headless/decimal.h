// Whole numbers as the headless driver's options and key scripts write them.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace zolp {

// The whole of `text` as a decimal number without sign; false for anything
// else (an empty text, another character, a number beyond 64 bits).
inline bool parse_decimal(std::string_view text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace zolp
