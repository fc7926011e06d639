/*
 * Moves the menu cursor with up and down and steps the chosen map with left and right, keeping the
 * demonstration entry on map 0.
 */
#include "flow/menu_choice.h"

#include "draw/board_frame.h"
#include "flow/menu_entries.h"

namespace zolp {

namespace {

constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;

}  // namespace

void move_cursor_and_choose_map(Game& g) {
    State& s = g.s;
    if (s.tasdir == kUp && s.opz > 0) s.opz -= 1;
    if (s.tasdir == kDown && s.opz < s.ttmenu) s.opz += 1;
    const bool up_or_down = s.tasdir == kUp || s.tasdir == kDown;
    if (s.opz == kDemoEntry && up_or_down) {
        s.map5 = s.map;
        s.map = 0;
    }
    // After this move opz sits one entry from the demonstration in the direction just taken, so
    // the cursor has just left it and the kept map returns.
    if ((s.opz == kDemoEntry - 1 && s.tasdir == kUp) || (s.opz == kDemoEntry + 1 && s.tasdir == kDown))
        s.map = s.map5;

    s.mm = 0;
    if (s.opz != kDemoEntry && s.opz != s.ttmenu) {
        if (s.tasdir == kRight) s.mm = 1;
        if (s.tasdir == kLeft) s.mm = -1;
    }
    if (s.mm != 0) {
        s.map += s.mm;
        // Wraps round, so left from map 0 gives map2.
        if (s.map < 0) s.map = s.map2;
        if (s.map > s.map2) s.map = 0;
        Sprite0(g);
    }
}

}  // namespace zolp
