#include <string>

#include "board/board_notices.h"
#include "board/map_lookup.h"
#include "board/rules.h"
#include "board/move_cells.h"
#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

constexpr int kFirstPageLetter = 65;      // "A": page 0
constexpr int kFirstDirectionDigit = 48;  // "0": board direction 0
constexpr Number kSubSteps = 8;
constexpr Number kTurboSubSteps = 4;

// For each screen direction of the move, four characters: the booth digits
// with a closed side that the move would cross, going into a booth and coming
// out of one.
const char* const kClosedToEnter = "2349035601471258";
const char* const kClosedToLeave = "0147125823490356";

void add_page_letter(Game& g) {
    State& s = g.s;
    s.replay_Str += string_from_code(kFirstPageLetter + s.testoreplay);
    s.testoreplay += 1;
    show_page_letter_notice(g);
}

// Every started move has its digit, also one that is then refused.
void record_move(State& s) {
    const std::string digit = string_from_code(kFirstDirectionDigit + s.tasdir);
    if (s.rivede == -1) s.replay_Str += digit;
    if (s.rivede == 1 && string_length(s.replay_Str) > s.rep) s.rep += 1;
    s.mosse_Str += digit;
}

bool leaves_board(const State& s) {
    const Number x = s.giocx + s.mx;
    const Number y = s.giocy + s.my;
    return x < 0 || x > kBoardSide - 1 || y < 0 || y > kBoardSide - 1;
}

// The figure's cell into the snapshot of the left cell, then the target cell,
// whose letters stay in tipo_Str and tipo2_Str.
void look_at_both_cells(Game& g) {
    State& s = g.s;
    s.xr = s.giocx;
    s.yr = s.giocy;
    MappaLeggeTILE(g);
    s.extipo_Str = s.tipo_Str;
    s.extipo2_Str = s.tipo2_Str;
    s.expez = s.pez;
    s.xr = s.giocx + s.mx;
    s.yr = s.giocy + s.my;
    MappaLeggeTILE(g);
}

bool closed_side(const char* table, Number giocdir, const std::string& booth_digit) {
    for (int c = 0; c < 4; ++c)
        if (string_mid(table, giocdir * 4 + c, 1) == booth_digit) return true;
    return false;
}

bool blocked(const State& s) {
    const std::string& target = s.tipo_Str;
    if (target == "M" || target == "B" || target == "U" || target == "N") return true;
    if (target == "C" && closed_side(kClosedToEnter, s.giocdir, s.tipo2_Str)) return true;
    return s.extipo_Str == "C" && closed_side(kClosedToLeave, s.giocdir, s.extipo2_Str);
}

void refuse(State& s) {
    s.movimento = -1;
    s.ok = 1;
}

void complete_move(Game& g) {
    State& s = g.s;
    s.movimento = -1;
    s.scivolo = -1;
    s.newtipo_Str = "";
    apply_left_cell(g);
    s.giocx += s.mx;
    s.giocy += s.my;
    s.movx = 0;
    s.movy = 0;
    s.direzione = -1;
    apply_entered_cell(g);
}

}  // namespace

void AzioniGIOCO(Game& g) {
    State& s = g.s;
    if (s.rivede == -1 && s.tasa != 0) add_page_letter(g);
    if (s.tasdir > -1) {
        s.direzione = s.tasdir;
        s.movimento = 0;
        s.giocdir = GiroLIMITI(s.tasdir + s.rotazione, 0, 3);
    }
    if (s.movimento == -1) return;
    if (s.movimento == 0) record_move(s);

    s.mx = DirezioneXY(g, s.direzione, 0);
    s.my = DirezioneXY(g, s.direzione, 2);
    if (leaves_board(s)) return refuse(s);
    look_at_both_cells(g);
    if (blocked(s)) return refuse(s);

    if (s.extipo2_Str == "A") s.animaffonda = 1;
    // The pixel offset follows the facing on screen, one eighth of a cell a step.
    s.movx += DirezioneXY(g, s.giocdir, 0) * s.fattorex;
    s.movy += DirezioneXY(g, s.giocdir, 2) * s.fattorey;
    s.movimento += 1;
    if (s.movimento == kSubSteps || (s.turbo == 1 && s.movimento == kTurboSubSteps)) complete_move(g);
}

}  // namespace zolp
