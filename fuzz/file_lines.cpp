#include "file_lines.h"

namespace zolp::fuzz {

bool in_utf16(std::string_view content) {
    return content.size() >= 2 && ((content[0] == '\xFF' && content[1] == '\xFE') ||
                                   (content[0] == '\xFE' && content[1] == '\xFF'));
}

std::vector<std::string> file_lines(std::string_view content) {
    if (in_utf16(content)) return {};
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    std::string line;
    bool in_line = false;  // a byte came since the last end
    const auto end_line = [&] {
        while (!line.empty() && static_cast<unsigned char>(line.back()) < 32) line.pop_back();
        lines.push_back(line);
        line.clear();
        in_line = false;
    };
    // CRs are counted until the byte after them shows what they are: the
    // end of one line when it is LF, else one end each.
    std::size_t crs = 0;
    const auto end_lone_crs = [&] {
        for (; crs > 0; --crs) end_line();
    };
    for (const char c : content) {
        if (c == '\r') {
            ++crs;
        } else if (c == '\n') {
            crs = 0;
            end_line();
        } else {
            end_lone_crs();
            line += c;
            in_line = true;
        }
    }
    end_lone_crs();
    if (in_line) end_line();
    return lines;
}

}  // namespace zolp::fuzz
