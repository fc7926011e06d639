#include "draw/board_drawing.h"

#include <cmath>

#include "draw/board_sprite.h"
#include "draw/cell_look.h"
#include "draw/figure.h"
#include "board/map_lookup.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr Number kLastBoardCell = kBoardSide - 1;
constexpr Number kGlassLift = -13;

// For each booth shape 0 to 9, the glass of its sides 0 to 3: 0 for none,
// else glass g, drawn with the booth's sprite + g - 1.
constexpr char kBoothGlass[] = "1650123002340654014026350650010002300040";

// The glass digit of `side` of booth `shape`; 0 beyond the table.
Number booth_glass(Number shape, int side) {
    const int at = to_int(4 * shape + static_cast<Number>(side));
    if (at < 0 || at >= static_cast<int>(sizeof kBoothGlass) - 1) return 0;
    return static_cast<Number>(kBoothGlass[at] - '0');
}

struct Step {
    Number dx = 0, dy = 0;
};

// The grid size (its last column and row) and the column walk: each row runs
// right to left while the figure faces right, else left to right; zoom 3
// walks only the middle columns.
void set_walk(State& s) {
    s.xym = s.mappafissa == 1 ? 15 : (s.zoom > 1 ? 11 : 13);
    s.xm1 = 0;
    s.xm2 = s.xym;
    s.xms = 1;
    if (s.zoom == 3) {
        s.xm1 = 4;
        s.xm2 = 6;
    }
    if (s.giocdir == 1) {
        s.xms = -1;
        s.xm2 = s.xm1;
        s.xm1 = s.xym;
    }
}

// The board window: the whole board in the fixed view; the scrolling view
// keeps the figure on screen cell (st, st).
void set_window(State& s) {
    if (s.mappafissa == 1) {
        s.rx0 = 0;
        s.ry0 = 0;
        s.rx1 = kLastBoardCell;
        s.ry1 = kLastBoardCell;
    } else {
        s.st = std::trunc(s.xym * static_cast<Number>(0.5));
        s.rx0 = s.giocx - s.st;
        s.rx1 = s.giocx + s.st;
        s.ry0 = s.giocy - s.st;
        s.ry1 = s.giocy + s.st;
    }
}

// The board cell that screen cell (xm, ym) shows under the view rotation.
void set_board_cell(State& s, Number xm, Number ym) {
    if (s.rotazione == 0) {
        s.xr = xm + s.rx0;
        s.yr = ym + s.ry0;
    } else if (s.rotazione == 1) {
        s.xr = ym + s.rx0;
        s.yr = s.ry1 - xm;
    } else if (s.rotazione == 2) {
        s.xr = s.rx1 - xm;
        s.yr = s.ry1 - ym;
    } else if (s.rotazione == 3) {
        s.xr = s.rx1 - ym;
        s.yr = xm + s.ry0;
    }
}

bool on_board(Number x, Number y) { return x >= 0 && x <= kLastBoardCell && y >= 0 && y <= kLastBoardCell; }

// While the figure moves down the screen, its target cell is drawn in the
// figure's turn (before the figure) instead of its own: ritraccia 0 marks the
// target, ritraccia2 1 the figure's cell. V006 still draws the figure's cell
// when it is a slide, as the cell before it (tipo_Str, not yet looked up
// again) or the last cell ahead (tipoR_Str) tell.
void mark_move(State& s, bool moving_down, Step step) {
    s.ritraccia = 1;
    s.ritraccia2 = 0;
    s.V006 = 0;
    if (!moving_down) return;
    if (s.xr == s.giocx + step.dx && s.yr == s.giocy + step.dy) s.ritraccia = 0;
    if (s.xr == s.giocx && s.yr == s.giocy) {
        s.ritraccia2 = 1;
        if (letter_of(s.tipo_Str) == 'G' || letter_of(s.tipoR_Str) == 'G') s.V006 = 1;
    }
}

void draw_floor_and_piece(Game& g) {
    State& s = g.s;
    if (s.sotto > 0) {
        s.sotto = PezzoSPRITE(g, s.chsotto) + s.sotto - 1;
        DisegnaSPRITE(g, 0, s.sotto, s.zx, s.zy, 0);
    }
    if (s.mostramuri2 == 1) DisegnaSPRITE(g, s.am, s.tile, s.zx, s.zy, s.diff);
}

// The target of the move, one grid row below the figure's cell.
void draw_cell_ahead(Game& g, Step step) {
    State& s = g.s;
    s.xrR = s.xr + step.dx;
    s.yrR = s.yr + step.dy;
    MappaLeggeTILE2(g);
    if (letter_of(s.tipoR_Str) == 'G') s.vaR = slide_frame(s, s.vaR);
    cell_ahead_look(g);
    if (s.sottoR > 0) DisegnaSPRITE(g, 0, PezzoSPRITE(g, s.chsotto) + s.sottoR - 1, s.zx, s.zy + kCellHeight, 0);
    DisegnaSPRITE(g, s.amR, s.tileR, s.zx, s.zy + kCellHeight, s.diffR);
}

// The figure, inside a booth between the glass of sides 0, 1 and sides 2, 3.
void draw_figure_and_booth(Game& g) {
    State& s = g.s;
    if (letter_of(s.tipo_Str) != 'C') {
        DisegnaPERSONAGGIO(g);
        return;
    }
    s.spcabina = PezzoSPRITE(g, s.chcabin);
    s.cabina = string_to_number(s.tipo2_Str);
    for (int side = 0; side < 4; ++side) {
        s.lc = booth_glass(s.cabina, side);
        if (side == 2) DisegnaPERSONAGGIO(g);
        if (s.lc > 0 && s.vetri == 1) DisegnaSPRITE(g, s.trasparenza, s.spcabina + s.lc - 1, s.zx, s.zy, kGlassLift);
    }
}

void draw_cell(Game& g, Number xm, Number ym, bool moving_down, Step step) {
    State& s = g.s;
    mark_move(s, moving_down, step);
    MappaLeggeTILE(g);
    const char kind = letter_of(s.tipo_Str);
    const char parameter = letter_of(s.tipo2_Str);
    if (kind == 'G') {
        s.va = slide_frame(s, s.va);
        // A move that ended on a slide leaves no cell ahead to draw.
        if (s.ritraccia == 0 && s.ritraccia2 == 1) s.ritraccia2 = 0;
    }
    cell_look(g);

    // Pieces of parameter "." are the hidden walls.
    s.mostramuri2 = 1;
    if (s.mostramuri == 0 && s.editor == 0 && parameter == '.' && kind != 'V') {
        s.mostramuri2 = 0;
        s.sotto = 0;
    }

    s.zx = kCellWidth * xm + s.bordox;
    s.zy = kCellHeight * ym + s.bordoy;
    if (s.mappafissa == 0) {  // the board follows the running move
        s.zx -= (s.turbo + 1) * s.movx;
        s.zy -= (s.turbo + 1) * s.movy;
    }

    if (s.ritraccia == 1 || s.V006 == 1) draw_floor_and_piece(g);
    if (s.ritraccia2 == 1) draw_cell_ahead(g, step);
    draw_figure_and_booth(g);
    // A raised target stands in front of the figure coming down to it.
    if (s.ritraccia == 0 && (kind == 'I' || parameter == 'U' || parameter == 'P'))
        DisegnaSPRITE(g, s.am, s.tile, s.zx, s.zy, s.diff);
}

}  // namespace

void DisegnaSCHEMA(Game& g) {
    State& s = g.s;
    set_walk(s);
    set_window(s);
    const bool moving_down = s.movimento > -1 && s.giocdir == 2;
    Step step;
    if (moving_down) step = {DirezioneXY(g, s.direzione, 0), DirezioneXY(g, s.direzione, 2)};
    for (Number ym = 0; ym <= s.xym; ++ym) {
        for (Number xm = s.xm1; s.xms > 0 ? xm <= s.xm2 : xm >= s.xm2; xm += s.xms) {
            s.xg = xm;
            s.yg = ym;
            set_board_cell(s, xm, ym);
            if (!on_board(s.xr, s.yr)) continue;
            draw_cell(g, xm, ym, moving_down, step);
        }
    }
}

}  // namespace zolp
