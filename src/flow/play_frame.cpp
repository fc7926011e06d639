#include "flow/play_frame.h"

#include <cmath>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "board/rules.h"
#include "board/sound_effects.h"
#include "draw/text.h"
#include "flow/editor.h"
#include "flow/keys.h"
#include "flow/play_replay_feed.h"
#include "flow/play_start.h"
#include "flow/play_view_keys.h"
#include "flow/test_mode.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

// Failure reasons, and the texts 9 + reason that name them.
constexpr Number kTimeUp = 1;
constexpr Number kTooFewPoints = 2;
constexpr Number kTooManySteps = 3;
constexpr int kFailureTextBase = 9;
constexpr int kFailureSound = 12;
constexpr Number kAnimationFrames = 8;

// When several limits are passed, the last one tested names the failure.
Number failure_reason(const State& s) {
    Number reason = 0;
    if (s.tempo > s.troppotempo) reason = kTimeUp;
    if (s.pochipunti > s.punti) reason = kTooFewPoints;
    if (s.passi > s.troppipassi) reason = kTooManySteps;
    return reason;
}

void show_failure(Game& g) {
    const State& s = g.s;
    DisegnaTESTO(g, s.testi_Str(kFailureTextBase + s.reinizia, s.lingua), 20, 100, 24, 2);
}

// Keys and replay characters are taken only while the figure stands still,
// on every ogni-th frame of the animation cycle.
bool is_key_frame(const State& s) {
    const Number period = s.animazione / s.ogni;
    return period == std::trunc(period) && s.movimento == -1;
}

// Select leaves watching and recording for ordinary play; a run entered from
// the menu's play entry starts again with the clock running on, any other
// stay in play returns to the menu.
EntryPoint select_key(State& s) {
    s.rivede = 0;
    s.tasdir = -1;
    return s.map3 > -1 ? EntryPoint::MenuLoop : EntryPoint::MapRestart;
}

// Slides that lead back into one another would carry the figure on for
// ever: no key frame comes while a chain runs, so Select is never read, and
// once the exit is open the clock stands still, so no limit ends it either.
// The map does not change during a chain, so only such a circle reaches this
// many forced moves in a row.
constexpr int kMostForcedMovesInARow = 256;

// A move that entered a slide is carried on by the slide, in the board
// direction of the slide's screen direction; after the longest chain the
// pending slide is dropped instead and the figure stands, so that the keys
// are read again. The count depends only on the moves, so a replay stops
// where its recording stopped.
void forced_slide_move(Game& g) {
    State& s = g.s;
    if (s.scivolo <= -1) {
        if (s.movimento == -1) g.forced_moves = 0;  // standing: no chain runs
        return;
    }
    if (g.forced_moves >= kMostForcedMovesInARow) {
        g.forced_moves = 0;
        put_figure_at_rest(s);
        s.tasdir = -1;
        return;
    }
    g.forced_moves += 1;
    s.tasdir = GiroLIMITI(s.scivolo - s.rotazione, 0, 3);
    s.scivolo = -1;
}

}  // namespace

EntryPoint frame_head(Game& g) {
    State& s = g.s;
    MappaRENDER(g);

    s.reinizia = 0;
    if (s.editor == 0) s.reinizia = failure_reason(s);
    if (s.reinizia != 0) show_failure(g);
    mostraschermo(g);
    if (s.reinizia != 0) {
        SuonaEFFETTO(g, kFailureSound, 0);
        g.rt.wait_key();
        return EntryPoint::MenuLoop;
    }

    s.animazione = s.animazione + 1;
    if (s.animazione == kAnimationFrames) s.animazione = 0;
    TastiAZZERA(g);
    if (s.scivolo == -1) s.tasdir = -1;
    if (s.finelivello == 0) s.tempo = s.tempo + 1 / s.lfps;

    if (is_key_frame(s)) {
        Tasti(g);
        if (zoom_key(s)) return EntryPoint::FrameHead;
        if (s.editor == 0 && s.prova != 0)
            if (auto next = choose_play_mode(g)) return *next;
        if (s.editor == 0 && s.rivede == 1) replay_feed(g);
    }

    if (whole_picture_turn(s)) return EntryPoint::FrameHead;
    if (s.editor == 0) {
        if (s.prova != 0)
            if (auto next = switch_to_editor(g)) return *next;
        if (s.prova == 0 && s.tassel != 0 && s.tassta != 0) return EntryPoint::MenuSetUp;
        if (s.prova != 0 && s.rivede == 0)
            if (auto next = step_to_another_map(g)) return *next;
    }
    if (s.editor == 1)
        if (auto next = editor_branch(g)) return *next;
    if (s.tassel != 0) return select_key(s);
    if (s.editor == 0) {
        if (s.prova != 0) toggle_walls(g);
        frame_rate_keys(g);
    }
    view_turn(s);
    forced_slide_move(g);
    fixed_view_key(g);

    if (s.editor == 1) move_cursor(g);
    if (s.editor == 0) {
        s.ok = 0;
        AzioniGIOCO(g);
        if (s.ok == 1) return EntryPoint::FrameHead;
    }
    if (s.finelivello < 2 * s.lfps + 2) return EntryPoint::FrameHead;
    return EntryPoint::LevelEnd;
}

}  // namespace zolp
