// The readable source of a map set (tools/maps/<set>.txt): each map as a
// header line, its notes and page directives, then 16 rows of 16 pieces.
//
//   // a comment line, anywhere outside a map's rows
//   map 00: Eggs and the exit
//   note: what the map teaches (any number of lines)
//   pages: B@o C@open          information pages its stored replay opens
//   demo: A@start B@open       (map 0 only) the pages of the demonstration
//   ................            16 rows of 16 map characters, verbatim
//
// A page directive is a page letter, "@" and when the page opens: "start"
// before the first move, "open" before the first move after the exit has
// opened (or after the last move), or a map character: before the first move
// that steps onto a cell holding that piece.
#pragma once

#include <algorithm>
#include <istream>
#include <string>
#include <vector>

namespace zolp::tools {

struct PageDirective {
    char letter = 'A';
    std::string when;  // "start", "open" or one map character
};

struct MapSource {
    int number = 0;
    std::string title;
    std::vector<PageDirective> pages;
    std::vector<PageDirective> demo;
    std::vector<std::string> rows;

    std::string map_string() const {
        std::string all;
        for (const std::string& r : rows) all += r;
        return all;
    }
};

namespace map_source_detail {

inline bool starts_with(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

inline bool parse_pages(const std::string& list, std::vector<PageDirective>& out) {
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(at, end - at);
        if (item.size() < 3 || item[1] != '@' || item[0] < 'A' || item[0] > 'Z') return false;
        const std::string when = item.substr(2);
        if (when != "start" && when != "open" && when.size() != 1) return false;
        out.push_back({item[0], when});
        at = end;
    }
    return true;
}

}  // namespace map_source_detail

// Reads every map of a source; on a malformed line returns false and names it
// in `error`.
inline bool read_map_source(std::istream& in, std::vector<MapSource>& maps, std::string& error) {
    using namespace map_source_detail;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        MapSource* current = maps.empty() ? nullptr : &maps.back();
        const bool inside_rows = current && !current->rows.empty() && current->rows.size() < 16;
        if (!inside_rows && (line.empty() || starts_with(line, "//"))) continue;
        if (!inside_rows && starts_with(line, "map ")) {
            const std::size_t colon = line.find(':');
            const std::string number_text = line.substr(4, colon == std::string::npos ? 0 : colon - 4);
            if (number_text.empty() || number_text.size() > 3 ||
                number_text.find_first_not_of("0123456789") != std::string::npos) {
                error = where + "expected \"map NN: title\"";
                return false;
            }
            MapSource next;
            next.number = std::stoi(number_text);
            next.title = line.substr(std::min(line.size(), colon + 2));
            maps.push_back(next);
            continue;
        }
        const bool directive = starts_with(line, "note:") || starts_with(line, "pages:") || starts_with(line, "demo:");
        if (!inside_rows && directive) {
            if (!current || !current->rows.empty()) {
                error = where + "a note or page line belongs before a map's rows";
                return false;
            }
            // Notes are for the reader of the source only.
            const std::string rest = line.substr(line.find(':') + 1);
            if (!starts_with(line, "note:") &&
                !parse_pages(rest, starts_with(line, "pages:") ? current->pages : current->demo)) {
                error = where + "a page directive is LETTER@start, LETTER@open or LETTER@<piece>";
                return false;
            }
            continue;
        }
        if (!current || current->rows.size() == 16) {
            error = where + "expected a map header";
            return false;
        }
        if (line.size() != 16) {
            error = where + "a map row must hold 16 characters";
            return false;
        }
        current->rows.push_back(line);
    }
    if (!maps.empty() && maps.back().rows.size() != 16) {
        error = "map " + std::to_string(maps.back().number) + " has fewer than 16 rows";
        return false;
    }
    return true;
}

}  // namespace zolp::tools
