// Where every sprite of the cut table lies on its sheet, found by following
// the game's sheet cursor: cells left to right one pixel apart, a wrap to the
// next row when the next cell would reach column 319, and the fixed places of
// the cell codes. Blank cells are added where a plain cell height would
// otherwise start in the middle of a row and overlap the cells before it.
#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "cut_table.h"

namespace zolp::tools {

struct Cut {
    std::string sheet;
    int x = 0, y = 0, w = 0, h = 0;
    int sprite = 0;
    std::string art;
    int frame = 0;
};

struct Layout {
    std::vector<CutEntry> entries;  // the table with the blank runs added
    std::vector<Cut> cuts;
};

namespace detail {

struct CellCode {
    const char* code;
    int w, h, x, y;  // y < 0: the row stays
};

// The cell codes with a size and place of their own.
inline constexpr CellCode kCellCodes[] = {
    {"99", 40, 28, 1, -1},  {"88", 20, 32, 1, -1},   {"TT", 64, 122, 1, 1},  {"UU", 85, 125, 66, -1},
    {"cc", 66, 92, 152, -1}, {"SS", 73, 120, 219, -1}, {"UF", 62, 30, 1, 126}, {"U2", 22, 17, 253, 126},
    {"WW", 20, 22, 1, 157},  {"R1", 44, 14, 1, 180},   {"R2", 44, 14, 1, 195}, {"R3", 44, 14, 1, 210},
    {"R4", 44, 14, 1, 225},
};

}  // namespace detail

inline Layout resolve_layout(const std::vector<CutEntry>& table) {
    Layout out;
    std::string sheet;
    int x = 1, y = 1, w = 20, h = 0, spr = 1;

    const auto cut_one = [&](const std::string& art, int frame) {
        if (sheet.empty()) throw std::runtime_error("a cut before any sheet");
        if (x < 0 || y < 0 || x + w > 319 || y + h > 240)
            throw std::runtime_error("cell outside 319 x 240 on sheet " + sheet + " at sprite " + std::to_string(spr));
        out.cuts.push_back({sheet, x, y, w, h, spr, art, frame});
        x += w + 1;
        if (x + w > 319) {
            x = 1;
            y += h + 1;
        }
        ++spr;
    };

    for (const CutEntry& e : table) {
        switch (e.kind) {
            case CutEntry::Kind::Sheet:
                sheet = e.tipo;
                x = 1;
                y = 1;
                break;
            case CutEntry::Kind::Cells: {
                const detail::CellCode* code = nullptr;
                for (const auto& c : detail::kCellCodes)
                    if (e.tipo2 == c.code) code = &c;
                const bool row_start = !code || (code->x == 1 && code->y < 0);
                if (row_start && x != 1) {
                    // Finish the row with blank cells of the size in force.
                    const int row = y;
                    int blanks = 0;
                    while (y == row) cut_one("", ++blanks);
                    // They belong to the group before, ahead of any comment on this one.
                    auto at = out.entries.end();
                    while (at != out.entries.begin() && std::prev(at)->kind == CutEntry::Kind::Note) --at;
                    out.entries.insert(at, cut::run(blanks, "", 0, "blank cells to the end of the row"));
                }
                if (code) {
                    w = code->w;
                    h = code->h;
                    x = code->x;
                    if (code->y >= 0) y = code->y;
                } else {
                    w = 20;
                    h = std::stoi(e.tipo2);
                    x = 1;
                }
                break;
            }
            case CutEntry::Kind::Piece:
                if (spr > 999) throw std::runtime_error("piece sprite number above 999");
                cut_one(e.art, e.frame);
                break;
            case CutEntry::Kind::Run:
                for (int i = 0; i < e.count; ++i) cut_one(e.art, e.frame + i);
                break;
            default:
                break;
        }
        out.entries.push_back(e);
    }
    return out;
}

}  // namespace zolp::tools
