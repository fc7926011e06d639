/*
 * Handles the editor's keys on each play frame and moves its cursor. editor_branch returns an
 * entry point when the frame must end or jump to another screen. It returns nullopt when the frame
 * goes on.
 */
#include "flow/editor.h"

#include "board/map_choice.h"
#include "board/map_file.h"
#include "board/map_lookup.h"
#include "flow/editor_map_scroll.h"
#include "flow/editor_pieces.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

// Cells 0 to kBoardSide - 1 are on the board. A step that would leave them is dropped, so the
// cursor stops at the edge.
bool on_board(Number cell) { return -1 < cell && cell < kBoardSide; }

}  // namespace

std::optional<EntryPoint> editor_branch(Game& g) {
    State& s = g.s;
    if (s.tassel != 0 && s.tassta != 0) {
        // Test mode's editor was switched on in play: leaving it ends it too.
        if (s.prova != 0) s.editor = 0;
        return EntryPoint::MenuSetUp;
    }
    if (s.tasb != 0 && s.tasdir > -1) scroll_map(g, s.tasdir);

    // The cursor's cell goes into (xr, yr) before MappaLeggeTILE. This order matters because
    // pick_piece takes the piece from va, which that read fills.
    s.xr = s.giocx;
    s.yr = s.giocy;
    MappaLeggeTILE(g);
    if (s.tasx != 0) pick_piece(g);
    if (s.tasy != 0) {
        if (s.tassta == 0) {
            place_piece(g);
        } else {
            MappaSALVA(g);
            return EntryPoint::FrameHead;
        }
    }

    if (s.tasdir > -1) {
        if (s.tasa != 0) step_strip(g);
        if (s.tassel != 0) {
            MappaSceglie(g);
            return EntryPoint::MapStart;
        }
    }
    return std::nullopt;
}

void move_cursor(Game& g) {
    State& s = g.s;
    if (s.editor != 1 || s.tasdir <= -1) return;
    s.direzione = s.tasdir;
    s.giocdir = GiroLIMITI(s.tasdir + s.rotazione, 0, 3);
    s.mx = DirezioneXY(g, s.direzione, 0);
    s.my = DirezioneXY(g, s.direzione, 2);
    if (s.tasa != 0) return;
    if (on_board(s.giocx + s.mx)) s.giocx += s.mx;
    if (on_board(s.giocy + s.my)) s.giocy += s.my;
}

}  // namespace zolp
