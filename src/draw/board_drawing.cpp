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

// Whole numbers within this are counted in int for the cells and places of
// a frame: their sums stay far below 2^24, where the game's numbers are exact.
constexpr int kWholeRange = 1 << 17;

bool in_whole_range(int v) { return v > -kWholeRange && v < kWholeRange; }

// `v` as a whole number in int, when it is one within the range above.
bool whole_in_range(Number v, int& out) { return whole_number(v, out) && in_whole_range(out); }

// For each booth shape 0 to 9, the glass of its sides 0 to 3: 0 for none,
// else glass g, drawn with the booth's sprite + g - 1.
constexpr char kBoothGlass[] = "1650123002340654014026350650010002300040";

// The glass digit of `side` of booth `shape`; 0 beyond the table.
Number booth_glass(Number shape, int side) {
    int whole_shape = 0;
    const int at = whole_in_range(shape, whole_shape) ? 4 * whole_shape + side
                                                      : to_int(4 * shape + static_cast<Number>(side));
    if (at < 0 || at >= static_cast<int>(sizeof kBoothGlass) - 1) return 0;
    return to_number(kBoothGlass[at] - '0');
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

// The board window's edges when all four are whole numbers in range: then
// the cells are worked out in int.
struct WholeWindow {
    bool whole = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

WholeWindow whole_window(const State& s, int rotation) {
    WholeWindow w;
    w.whole = rotation >= 0 && whole_in_range(s.rx0, w.x0) && whole_in_range(s.ry0, w.y0) &&
              whole_in_range(s.rx1, w.x1) && whole_in_range(s.ry1, w.y1);
    return w;
}

// A screen cell and the board cell it shows: the board cell also in int
// when the window is whole.
struct Cell {
    int column = 0, row = 0;
    bool whole = false;
    int x = 0, y = 0;
};

// Sets xr, yr to the board cell that screen cell (column, row) shows (xg,
// yg), as set_board_cell does; true when it lies on the board.
bool board_cell(State& s, int rotation, const WholeWindow& window, Cell& cell) {
    if (!window.whole) {
        set_board_cell(s, rotation, s.xg, s.yg);
        return on_board(s.xr, s.yr);
    }
    int& x = cell.x;
    int& y = cell.y;
    switch (rotation) {
    case 0:
        x = cell.column + window.x0;
        y = cell.row + window.y0;
        break;
    case 1:
        x = cell.row + window.x0;
        y = window.y1 - cell.column;
        break;
    case 2:
        x = window.x1 - cell.column;
        y = window.y1 - cell.row;
        break;
    default:
        x = window.x1 - cell.row;
        y = cell.column + window.y0;
        break;
    }
    cell.whole = true;
    s.xr = to_number(x);
    s.yr = to_number(y);
    constexpr int kLast = static_cast<int>(kLastBoardCell);
    return x >= 0 && x <= kLast && y >= 0 && y <= kLast;
}

// A board cell in int, when known: the figure's, its move's target.
struct WholeCell {
    bool whole = false;
    int x = 0, y = 0;
};

// Whether `cell` is board cell (x, y), the whole numbers of `known` when both
// are whole, else compared in the game's numbers.
bool is_cell(const State& s, const Cell& cell, const WholeCell& known, Number x, Number y) {
    if (cell.whole && known.whole) return cell.x == known.x && cell.y == known.y;
    return s.xr == x && s.yr == y;
}

// What a frame's cells share: the view's switches and the figure's cell,
// which drawing the board does not change, read once per frame.
struct Walk {
    bool moving_down = false;
    Step step;
    int rotation = -1;
    bool scrolling = false;    // mappafissa 0: the board follows the running move
    bool hide_walls = false;   // mostramuri 0 outside the editor
    bool glass_shown = false;  // vetri 1
    WholeWindow window;
    WholeCell figure;  // giocx, giocy
    WholeCell target;  // giocx + dx, giocy + dy
    // The screen place of screen cell (0, 0) in half pixels, when it is a
    // whole number of them: the grid offsets, less the running move in the
    // scrolling view, which moves the board by steps of half a pixel.
    bool places_in_halves = false;
    int origin_x = 0, origin_y = 0;
    SpriteView sprites;
};

// How far the board is moved on the screen by the running move: nothing in
// the fixed view.
Step board_shift(const State& s, bool scrolling) {
    if (!scrolling) return {};
    return {(s.turbo + 1) * s.movx, (s.turbo + 1) * s.movy};
}

Walk walk_of(Game& g) {
    State& s = g.s;
    Walk walk;
    walk.moving_down = s.movimento > -1 && s.giocdir == 2;
    if (walk.moving_down) walk.step = {DirezioneXY(g, s.direzione, 0), DirezioneXY(g, s.direzione, 2)};
    walk.rotation = view_rotation(s);
    walk.scrolling = s.mappafissa == 0;
    walk.hide_walls = s.mostramuri == 0 && s.editor == 0;
    walk.glass_shown = s.vetri == 1;
    walk.window = whole_window(s, walk.rotation);
    int dx = 0, dy = 0;
    WholeCell& figure = walk.figure;
    figure.whole = whole_in_range(s.giocx, figure.x) && whole_in_range(s.giocy, figure.y);
    walk.target = {figure.whole && whole_in_range(walk.step.dx, dx) && whole_in_range(walk.step.dy, dy),
                   figure.x + dx, figure.y + dy};
    // The cells' places, zx = 20 xm + bordox - shift, counted in half pixels
    // when the offsets are whole numbers of them (doubling is exact).
    const Step shift = board_shift(s, walk.scrolling);
    int bordox = 0, bordoy = 0, shift_x = 0, shift_y = 0;
    walk.places_in_halves = whole_in_range(2 * s.bordox, bordox) && whole_in_range(2 * s.bordoy, bordoy) &&
                            whole_in_range(2 * shift.dx, shift_x) && whole_in_range(2 * shift.dy, shift_y);
    walk.origin_x = bordox - shift_x;
    walk.origin_y = bordoy - shift_y;
    walk.sprites = sprite_view(s);
    return walk;
}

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
CellTurn mark_move(State& s, const Walk& walk, const Cell& cell) {
    CellTurn turn;
    if (walk.moving_down) {
        if (is_cell(s, cell, walk.target, s.giocx + walk.step.dx, s.giocy + walk.step.dy)) turn.own = false;
        if (is_cell(s, cell, walk.figure, s.giocx, s.giocy)) {
            turn.ahead = true;
            if (letter_of(s.tipo_Str) == 'G' || letter_of(s.tipoR_Str) == 'G') turn.slide = true;
        }
    }
    s.ritraccia = turn.own ? 1 : 0;
    s.ritraccia2 = turn.ahead ? 1 : 0;
    s.V006 = turn.slide ? 1 : 0;
    return turn;
}

// Where a cell's sprites hang: (zx, zy), also in half pixels when known.
struct Place {
    Number x = 0, y = 0;
    bool in_halves = false;
    int halves_x = 0, halves_y = 0;

    // The place one grid row lower.
    Place lower() const {
        return {x, y + kCellHeight, in_halves, halves_x, halves_y + 2 * static_cast<int>(kCellHeight)};
    }
};

// Sets zx, zy for screen cell (xm, ym) = (xg, yg): the grid point, in the
// scrolling view moved with the board by the running move.
Place set_place(State& s, const Walk& walk, const Cell& cell) {
    Place at;
    if (walk.places_in_halves) {
        at.in_halves = true;
        at.halves_x = 2 * static_cast<int>(kCellWidth) * cell.column + walk.origin_x;
        at.halves_y = 2 * static_cast<int>(kCellHeight) * cell.row + walk.origin_y;
        s.zx = from_halves(at.halves_x);
        s.zy = from_halves(at.halves_y);
    } else {
        s.zx = kCellWidth * s.xg + s.bordox;
        s.zy = kCellHeight * s.yg + s.bordoy;
        if (walk.scrolling) {
            s.zx -= (s.turbo + 1) * s.movx;
            s.zy -= (s.turbo + 1) * s.movy;
        }
    }
    at.x = s.zx;
    at.y = s.zy;
    return at;
}

// DisegnaSPRITE at a cell's place, in half pixels when the place is known
// in them and the lift is a whole number.
void draw_at(Game& g, const Walk& walk, const Place& at, Number alfamode, Number numero, Number lift) {
    int whole_lift = 0;
    if (at.in_halves && whole_in_range(lift, whole_lift))
        DisegnaSPRITE(g, walk.sprites, alfamode, numero, HalfPixels{at.halves_x, at.halves_y, 2 * whole_lift});
    else
        DisegnaSPRITE(g, alfamode, numero, at.x, at.y, lift);
}

// Sprite `n` counted from 1 at sprite `first`: first + n - 1, in int when
// both are whole numbers.
Number nth_sprite(Number first, Number n) {
    int whole_first = 0, whole_n = 0;
    if (whole_in_range(first, whole_first) && whole_in_range(n, whole_n)) return to_number(whole_first + whole_n - 1);
    return first + n - 1;
}

void draw_floor_and_piece(Game& g, const Walk& walk, const Place& at, bool piece_shown) {
    State& s = g.s;
    if (is_positive(s.sotto)) {
        s.sotto = nth_sprite(PezzoSPRITE(g, s.chsotto), s.sotto);
        draw_at(g, walk, at, 0, s.sotto, 0);
    }
    if (piece_shown) draw_at(g, walk, at, s.am, s.tile, s.diff);
}

// The target of the move, one grid row below the figure's cell.
void draw_cell_ahead(Game& g, const Walk& walk, const Place& at) {
    State& s = g.s;
    s.xrR = s.xr + walk.step.dx;
    s.yrR = s.yr + walk.step.dy;
    MappaLeggeTILE2(g);
    if (letter_of(s.tipoR_Str) == 'G') s.vaR = slide_frame(s, s.vaR);
    cell_ahead_look(g);
    const Place below = at.lower();
    if (is_positive(s.sottoR)) draw_at(g, walk, below, 0, nth_sprite(PezzoSPRITE(g, s.chsotto), s.sottoR), 0);
    draw_at(g, walk, below, s.amR, s.tileR, s.diffR);
}

// The figure, inside a booth between the glass of sides 0, 1 and sides 2, 3.
// DisegnaPERSONAGGIO acts only in the figure's cell: where the cells tell
// in int that this is another, it is not called.
void draw_figure_and_booth(Game& g, const Walk& walk, const Cell& cell, const Place& at) {
    State& s = g.s;
    const bool figure_here = !(cell.whole && walk.figure.whole) || is_cell(s, cell, walk.figure, s.giocx, s.giocy);
    if (letter_of(s.tipo_Str) != 'C') {
        if (figure_here) DisegnaPERSONAGGIO(g);
        return;
    }
    s.spcabina = PezzoSPRITE(g, s.chcabin);
    s.cabina = string_to_number(s.tipo2_Str);
    for (int side = 0; side < 4; ++side) {
        s.lc = booth_glass(s.cabina, side);
        if (side == 2 && figure_here) DisegnaPERSONAGGIO(g);
        if (walk.glass_shown && is_positive(s.lc))
            draw_at(g, walk, at, s.trasparenza, nth_sprite(s.spcabina, s.lc), kGlassLift);
    }
}

void draw_cell(Game& g, const Walk& walk, const Cell& cell) {
    State& s = g.s;
    CellTurn turn = mark_move(s, walk, cell);
    if (cell.whole)
        MappaLeggeTILE(g, cell.x, cell.y);
    else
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

    const Place at = set_place(s, walk, cell);
    if (turn.own || turn.slide) draw_floor_and_piece(g, walk, at, piece_shown);
    if (turn.ahead) draw_cell_ahead(g, walk, at);
    draw_figure_and_booth(g, walk, cell, at);
    // A raised target stands in front of the figure coming down to it.
    if (!turn.own && (kind == 'I' || parameter == 'U' || parameter == 'P')) draw_at(g, walk, at, s.am, s.tile, s.diff);
}

}  // namespace

void DisegnaSCHEMA(Game& g) {
    State& s = g.s;
    set_walk(s);
    set_window(s);
    const Walk walk = walk_of(g);
    // The walk's bounds are the whole numbers set_walk has just set, so the
    // screen cells are counted in int.
    const int last = to_int(s.xym), first_column = to_int(s.xm1), last_column = to_int(s.xm2);
    const int column_step = to_int(s.xms);
    for (int row = 0; row <= last; ++row) {
        for (int column = first_column; column_step > 0 ? column <= last_column : column >= last_column;
             column += column_step) {
            s.xg = to_number(column);
            s.yg = to_number(row);
            Cell cell{column, row};
            if (!board_cell(s, walk.rotation, walk.window, cell)) continue;
            draw_cell(g, walk, cell);
        }
    }
}

}  // namespace zolp
