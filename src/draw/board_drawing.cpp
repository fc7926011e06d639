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

// The view rotation 0 to 3 as a whole number, -1 for any other value, which
// turns no cell. Drawing the board does not change it, so a frame reads it once.
int view_rotation(const State& s) {
    for (int r = 0; r < 4; ++r)
        if (s.rotazione == static_cast<Number>(r)) return r;
    return -1;
}

// The board cell that screen cell (xm, ym) shows under view rotation
// `rotation`; any other rotation leaves xr, yr as they are.
void set_board_cell(State& s, int rotation, Number xm, Number ym) {
    switch (rotation) {
    case 0:
        s.xr = xm + s.rx0;
        s.yr = ym + s.ry0;
        break;
    case 1:
        s.xr = ym + s.rx0;
        s.yr = s.ry1 - xm;
        break;
    case 2:
        s.xr = s.rx1 - xm;
        s.yr = s.ry1 - ym;
        break;
    case 3:
        s.xr = s.rx1 - ym;
        s.yr = xm + s.ry0;
        break;
    default:
        break;
    }
}

bool on_board(Number x, Number y) { return x >= 0 && x <= kLastBoardCell && y >= 0 && y <= kLastBoardCell; }

// The board window's edges when all four are whole numbers small enough
// that adding a screen cell to them is exact: then the cells are worked out
// in int.
struct WholeWindow {
    bool whole = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

WholeWindow whole_window(const State& s, int rotation) {
    constexpr int kRange = 1 << 20;
    WholeWindow w;
    w.whole = rotation >= 0 && whole_number(s.rx0, w.x0) && whole_number(s.ry0, w.y0) &&
              whole_number(s.rx1, w.x1) && whole_number(s.ry1, w.y1);
    for (const int edge : {w.x0, w.y0, w.x1, w.y1})
        if (edge <= -kRange || edge >= kRange) w.whole = false;
    return w;
}

// Sets xr, yr to the board cell that screen cell (column, row) shows, as
// set_board_cell does; true when it lies on the board.
bool board_cell(State& s, int rotation, const WholeWindow& window, int column, int row, Number xm, Number ym) {
    if (!window.whole) {
        set_board_cell(s, rotation, xm, ym);
        return on_board(s.xr, s.yr);
    }
    int x = 0, y = 0;
    switch (rotation) {
    case 0:
        x = column + window.x0;
        y = row + window.y0;
        break;
    case 1:
        x = row + window.x0;
        y = window.y1 - column;
        break;
    case 2:
        x = window.x1 - column;
        y = window.y1 - row;
        break;
    default:
        x = window.x1 - row;
        y = column + window.y0;
        break;
    }
    s.xr = static_cast<Number>(x);
    s.yr = static_cast<Number>(y);
    constexpr int kLast = static_cast<int>(kLastBoardCell);
    return x >= 0 && x <= kLast && y >= 0 && y <= kLast;
}

// What a frame's cells share: the view's switches, which drawing the board
// does not change, read once per frame.
struct Walk {
    bool moving_down = false;
    Step step;
    int rotation = -1;
    bool scrolling = false;     // mappafissa 0: the board follows the running move
    bool hide_walls = false;    // mostramuri 0 outside the editor
};

// Which parts of a cell are drawn in its turn.
struct CellTurn {
    bool own = true;       // ritraccia: the cell itself
    bool ahead = false;    // ritraccia2: the target of the move, drawn here instead
    bool slide = false;    // V006
};

// While the figure moves down the screen, its target cell is drawn in the
// figure's turn (before the figure) instead of its own: ritraccia 0 marks the
// target, ritraccia2 1 the figure's cell. V006 still draws the figure's cell
// when it is a slide, as the cell before it (tipo_Str, not yet looked up
// again) or the last cell ahead (tipoR_Str) tell.
CellTurn mark_move(State& s, const Walk& walk) {
    CellTurn turn;
    if (walk.moving_down) {
        if (s.xr == s.giocx + walk.step.dx && s.yr == s.giocy + walk.step.dy) turn.own = false;
        if (s.xr == s.giocx && s.yr == s.giocy) {
            turn.ahead = true;
            if (letter_of(s.tipo_Str) == 'G' || letter_of(s.tipoR_Str) == 'G') turn.slide = true;
        }
    }
    s.ritraccia = turn.own ? 1 : 0;
    s.ritraccia2 = turn.ahead ? 1 : 0;
    s.V006 = turn.slide ? 1 : 0;
    return turn;
}

void draw_floor_and_piece(Game& g, bool piece_shown) {
    State& s = g.s;
    if (s.sotto > 0) {
        s.sotto = PezzoSPRITE(g, s.chsotto) + s.sotto - 1;
        DisegnaSPRITE(g, 0, s.sotto, s.zx, s.zy, 0);
    }
    if (piece_shown) DisegnaSPRITE(g, s.am, s.tile, s.zx, s.zy, s.diff);
}

// The target of the move, one grid row below the figure's cell.
void draw_cell_ahead(Game& g, const Step& step) {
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

void draw_cell(Game& g, Number xm, Number ym, const Walk& walk) {
    State& s = g.s;
    CellTurn turn = mark_move(s, walk);
    MappaLeggeTILE(g);
    const char kind = letter_of(s.tipo_Str);
    const char parameter = letter_of(s.tipo2_Str);
    if (kind == 'G') {
        s.va = slide_frame(s, s.va);
        // A move that ended on a slide leaves no cell ahead to draw.
        if (!turn.own && turn.ahead) {
            turn.ahead = false;
            s.ritraccia2 = 0;
        }
    }
    cell_look(g);

    // Pieces of parameter "." are the hidden walls.
    const bool piece_shown = !(walk.hide_walls && parameter == '.' && kind != 'V');
    s.mostramuri2 = piece_shown ? 1 : 0;
    if (!piece_shown) s.sotto = 0;

    s.zx = kCellWidth * xm + s.bordox;
    s.zy = kCellHeight * ym + s.bordoy;
    if (walk.scrolling) {
        s.zx -= (s.turbo + 1) * s.movx;
        s.zy -= (s.turbo + 1) * s.movy;
    }

    if (turn.own || turn.slide) draw_floor_and_piece(g, piece_shown);
    if (turn.ahead) draw_cell_ahead(g, walk.step);
    draw_figure_and_booth(g);
    // A raised target stands in front of the figure coming down to it.
    if (!turn.own && (kind == 'I' || parameter == 'U' || parameter == 'P'))
        DisegnaSPRITE(g, s.am, s.tile, s.zx, s.zy, s.diff);
}

}  // namespace

void DisegnaSCHEMA(Game& g) {
    State& s = g.s;
    set_walk(s);
    set_window(s);
    Walk walk;
    walk.moving_down = s.movimento > -1 && s.giocdir == 2;
    if (walk.moving_down) walk.step = {DirezioneXY(g, s.direzione, 0), DirezioneXY(g, s.direzione, 2)};
    walk.rotation = view_rotation(s);
    walk.scrolling = s.mappafissa == 0;
    walk.hide_walls = s.mostramuri == 0 && s.editor == 0;
    // The walk's bounds are the whole numbers set_walk has just set, so the
    // screen cells are counted in int.
    const int last = to_int(s.xym), first_column = to_int(s.xm1), last_column = to_int(s.xm2);
    const int column_step = to_int(s.xms);
    const WholeWindow window = whole_window(s, walk.rotation);
    for (int row = 0; row <= last; ++row) {
        const auto ym = static_cast<Number>(row);
        for (int column = first_column; column_step > 0 ? column <= last_column : column >= last_column;
             column += column_step) {
            const auto xm = static_cast<Number>(column);
            s.xg = xm;
            s.yg = ym;
            if (!board_cell(s, walk.rotation, window, column, row, xm, ym)) continue;
            draw_cell(g, xm, ym, walk);
        }
    }
}

}  // namespace zolp
