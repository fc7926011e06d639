#include "state/sheets_and_sounds.h"

#include "platform/strings.h"
#include "state/media_path.h"

namespace zolp {

namespace {

// A cell code of the cell-size entry: where the group's cells lie and how
// large they are. ysp < 0 keeps the cursor's row.
struct CellCode {
    const char* code;
    Number sx, sy, xsp, ysp;
    Number State::*anchor;  // set to the group's first sprite number, or none
};

// The title row and the finale sheet. 99 and 88 are matched as numbers.
constexpr Number kKeepRow = -1;
const CellCode kCellCodes[] = {
    {"TT", 64, 122, 1, 1, &State::chtitolo},
    {"UU", 85, 125, 66, kKeepRow, nullptr},
    {"cc", 66, 92, 152, kKeepRow, nullptr},
    {"SS", 73, 120, 219, kKeepRow, nullptr},
    {"UF", 62, 30, 1, 126, &State::chufo},
    {"U2", 22, 17, 253, 126, nullptr},
    {"WW", 20, 22, 1, 157, &State::chwife},
    {"R1", 44, 14, 1, 180, &State::chraggio},
    {"R2", 44, 14, 1, 195, nullptr},
    {"R3", 44, 14, 1, 210, nullptr},
    {"R4", 44, 14, 1, 225, nullptr},
};

// The rightmost column that a cell may not reach.
constexpr Number kSheetEdge = 319;

}  // namespace

void load_sprite_sheet(Game& g) {
    State& s = g.s;
    if (s.tipo2_Str != "BM") return;
    g.rt.clear_to_black();
    g.rt.load_background(media_path(s.tipo_Str, s.estgfx_Str));
    g.rt.set_transparent_color(0);
    s.xsp = 1;
    s.ysp = 1;
}

void set_sprite_cells(Game& g) {
    State& s = g.s;
    const Number value = string_to_number(s.tipo2_Str);
    s.sy = value;
    s.sx = 20;
    s.xsp = 1;

    if (value == 99) {
        s.sx = 40;
        s.sy = 28;
        s.chvarie = s.spr;
        return;
    }
    if (value == 88) {
        s.sx = 20;
        s.sy = 32;
        s.chchr = s.spr;
        return;
    }
    for (const CellCode& cell : kCellCodes) {
        if (s.tipo2_Str != cell.code) continue;
        s.sx = cell.sx;
        s.sy = cell.sy;
        s.xsp = cell.xsp;
        if (cell.ysp != kKeepRow) s.ysp = cell.ysp;
        if (cell.anchor) s.*cell.anchor = s.spr;
        return;
    }
}

void SpriteMEMO(Game& g) {
    State& s = g.s;
    for (Number k = 1; k <= s.nspr; ++k) {
        g.rt.capture_sprite(s.spr, s.xsp, s.ysp, s.sx, s.sy);
        s.xsp = s.xsp + s.sx + 1;
        if (s.xsp + s.sx > kSheetEdge) {
            s.xsp = 1;
            s.ysp = s.ysp + s.sy + 1;
        }
        s.spr = s.spr + 1;
    }
}

void load_sound_entry(Game& g) {
    State& s = g.s;
    g.rt.load_sound(media_path(s.tipo_Str, s.estsfx_Str), string_to_integer(s.tipo2_Str), 1);
}

}  // namespace zolp
