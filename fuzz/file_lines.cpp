#include "file_lines.h"

namespace zolp::fuzz {

std::vector<std::string> file_lines(std::string_view content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = content.size();
        std::size_t keep = end;
        while (keep > start && static_cast<unsigned char>(content[keep - 1]) < 32) --keep;
        lines.emplace_back(content.substr(start, keep - start));
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace zolp::fuzz
