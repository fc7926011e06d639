#include "flow/menu.h"

#include <cmath>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "flow/keys.h"
#include "flow/menu_actions.h"
#include "flow/menu_choice.h"
#include "flow/menu_drawing.h"
#include "flow/menu_title.h"
#include "flow/name_entry.h"
#include "state/player_data.h"

namespace zolp {

namespace {

constexpr int kMenuFrameRate = 10;
constexpr int kAnimationFrames = 8;
constexpr int kFirstEntryAfterTitle = 1;

// The board settings of the backdrop: the fixed, unturned view at zoom 1.
void backdrop_view(State& s) {
    s.rotazione = 0;
    s.zoom = 1;
    s.mappafissa = 1;
}

}  // namespace

EntryPoint menu_first_set_up(Game& g) {
    State& s = g.s;
    s.sceltamenu = 0;
    s.map = s.map2;
    s.map5 = s.map;
    s.map = 0;
    s.opz = kFirstEntryAfterTitle;
    return EntryPoint::MenuSetUp;
}

EntryPoint menu_set_up(Game& g) {
    State& s = g.s;
    GiocatoreDATI(g);
    s.v1 = -kTitleSwing;
    s.v2 = 1;
    backdrop_view(s);
    g.rt.set_blend_mode(0);
    g.rt.clear_to_black();
    Sprite0(g);
    s.animazione = 0;
    return EntryPoint::MenuLoop;
}

EntryPoint menu_loop(Game& g) {
    for (;;)
        if (const auto next = menu_pass(g)) return *next;
}

std::optional<EntryPoint> menu_pass(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    s.animazione += 1;
    if (s.animazione == kAnimationFrames) s.animazione = 0;
    // The editor works only on maps already reached.
    if (s.editor == 1 && s.map > s.map2) s.map = s.map2;
    backdrop_view(s);
    s.map3 = -1;
    rt.set_frame_rate(kMenuFrameRate);
    rt.set_blend_mode(0);
    rt.clear_to_black();
    s.tasdir = -1;
    TastiAZZERA(g);
    Tasti(g);
    if (s.tasl != 0 && s.tasr != 0) s.editor = std::abs(1 - s.editor);
    // A refused name keeps the editing on (lettera), so the cursor and the
    // map choice wait; the frame is drawn and shown as any other, which paces
    // a held confirming key and lets Escape and the window's close through.
    name_entry_step(g);
    if (s.lettera == 0) {
        move_cursor_and_choose_map(g);
        if (s.opz < s.ttmenu) {
            rt.set_blend_mode(0);
            Sprite0(g);
            rt.clear_to_black();
        }
    }
    draw_menu(g);
    mostraschermo(g);
    return menu_action(g);
}

}  // namespace zolp
