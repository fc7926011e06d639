/*
 * Cuts one fuzz input at the separator line into at most `most` parts, the last part keeping the
 * rest.
 */
#include "input_parts.h"

namespace zolp::fuzz {

std::vector<std::string> split_parts(const std::uint8_t* data, std::size_t size, std::size_t most) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // One part short of `most`, the loop stops so the tail fits; with `most` 0 or 1 the whole
    // input is the single part.
    while (parts.size() + 1 < most) {
        const std::size_t end = input.find(kPartSeparator, start);
        if (end == std::string_view::npos) break;
        parts.emplace_back(input.substr(start, end - start));
        start = end + kPartSeparator.size();
    }
    parts.emplace_back(input.substr(start));
    return parts;
}

}  // namespace zolp::fuzz
