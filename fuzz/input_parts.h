// One fuzz input that stands for several files or lines: its parts are
// separated by the line "--8<--", so that a seed reads as the files it was
// made from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolp::fuzz {

inline constexpr std::string_view kPartSeparator = "\n--8<--\n";

// The input cut at its first `most` - 1 separators: at most `most` parts, the
// last one keeping any further separators. Parts the input does not reach
// are absent, so the result may be shorter than `most`.
std::vector<std::string> split_parts(const std::uint8_t* data, std::size_t size, std::size_t most);

}  // namespace zolp::fuzz
