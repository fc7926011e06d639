#include "draw/info_panel.h"

#include <cmath>
#include <string>

#include "board/map_lookup.h"
#include "draw/text.h"
#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

constexpr Number kRed = 255;

// Text table entries of the panel's labels.
constexpr int kEggsLabel = 0;
constexpr int kMapLabel = 1;
constexpr int kTimeLabel = 2;
constexpr int kPointsLabel = 3;
constexpr int kStepsLabel = 4;
constexpr int kWatchReplayEntry = 2;

std::string label(const State& s, int text, Number value) {
    std::string line = s.testi_Str(text, s.lingua) + ":";
    string_concat_number(line, value);
    return line;
}

// Black bands that leave the middle 240 × 160 pixels of the board.
void draw_border(Game& g) {
    State& s = g.s;
    s.out = 40;
    s.co = 0;
    if (s.mappafissa != 0 || s.zoom != 1) return;
    g.rt.draw_rect(0, 0, s.out, 240, s.co);
    g.rt.draw_rect(320 - s.out, 0, s.out, 240, s.co);
    g.rt.draw_rect(0, 0, 320, s.out, s.co);
    g.rt.draw_rect(0, 240 - s.out, 320, s.out, s.co);
}

// The compass: its rose, the needle of the view rotation and its cap.
void draw_compass(Game& g) {
    State& s = g.s;
    s.f = 140;
    if (s.mostramuri != 1) return;
    g.rt.draw_sprite(s.chvarie, s.f, 0);
    g.rt.draw_sprite(s.chvarie + 2 + s.rotazione, s.f, 0);
    g.rt.draw_sprite(s.chvarie + 1, s.f, 0);
}

void draw_run_figures(Game& g) {
    State& s = g.s;
    s.t1 = std::trunc(s.tempo / 60);
    s.t1_Str = NumeroCIFRE(g, s.t1, 2);
    s.t2 = std::trunc(s.tempo) - s.t1 * 60;
    s.t2_Str = NumeroCIFRE(g, s.t2, 2);
    DisegnaTESTO(g, s.testi_Str(kTimeLabel, s.lingua) + ":" + s.t1_Str + "." + s.t2_Str, 0, 216, 8,
                 static_cast<Number>(0.5));
    DisegnaTESTO(g, label(s, kStepsLabel, s.passi), kTextRightAligned, 216, 8, static_cast<Number>(0.5));
    DisegnaTESTO(g, label(s, kPointsLabel, s.punti), kTextCentred, 216, 8, static_cast<Number>(0.5));
    if (s.rivede == 1 && s.testoreplay == 0 && s.animazione < 4)
        DisegnaTESTO(g, s.menu_Str(kWatchReplayEntry, s.lingua), kTextCentred, 0, 12, static_cast<Number>(0.75));
    // Both the recording sign and whatever follows pulse with animazione.
    g.rt.set_blend_mode(s.animazione / -10);
    if (s.animazione < 6 && s.rivede == -1) {
        g.rt.draw_rect(0, 200, 24, 24, kRed);
        DisegnaTESTO(g, "REGISTRA!", 32, 200, 10, static_cast<Number>(0.75));
    }
}

void draw_texts(Game& g) {
    State& s = g.s;
    s.a_Str = "";
    if (s.editor == 1 && !s.replay_Str.empty()) s.a_Str = "(REC!)";
    if (s.prova != 0) {
        std::string rate = s.a_Str;
        string_concat_number(rate, s.lfps / 10);
        DisegnaTESTO(g, rate, s.f + 6, 8, 8, static_cast<Number>(0.5));
    }
    DisegnaTESTO(g, label(s, kMapLabel, s.map), kTextRightAligned, -4, 8, static_cast<Number>(0.75));
    std::string eggs = label(s, kEggsLabel, s.uova) + "+";
    string_concat_number(eggs, s.uova2);
    DisegnaTESTO(g, eggs, 0, -4, 8, static_cast<Number>(0.75));
    if (s.editor == 0) draw_run_figures(g);
}

// The editor's 13 pieces standing on the bottom edge; the middle one, the
// piece to place, with its map character above it on every eighth frame.
void draw_piece_strip(Game& g) {
    State& s = g.s;
    g.rt.set_blend_mode(0);
    // The strip wraps round the pieces at both ends: below piece 0 the array
    // rule counts from the last piece, and past the last piece the slots go
    // on with pieces 0, 1, 2, ... (a piece picked near the end would
    // otherwise end the program with an index error).
    const Number pieces = static_cast<Number>(s.pezzi_Str.size(0));
    for (Number slot = s.scelta; slot <= s.scelta + 12; ++slot) {
        const Number piece = slot < pieces ? slot : slot - pieces;
        s.a_Str = string_mid(s.pezzi_Str(piece), 0, 1);
        if (s.a_Str.empty()) continue;
        s.sp = PezzoSPRITE(g, piece);
        Number width = 0;
        g.rt.get_sprite_size(s.sp, width, s.y1);
        g.rt.draw_sprite(s.sp, (slot - s.scelta) * 24 + 6, 240 - s.y1);
        if (slot == s.scelta + 6 && s.animazione == 0) DisegnaTESTO(g, s.a_Str, 150, 222 - s.y1, 20, 1);
    }
}

void draw_test_frame(Game& g) {
    g.rt.draw_line(0, 0, 319, 0, kRed);
    g.rt.draw_line(0, 0, 0, 239, kRed);
    g.rt.draw_line(0, 239, 319, 239, kRed);
    g.rt.draw_line(319, 0, 319, 239, kRed);
}

}  // namespace

void DisegnaINFO(Game& g) {
    State& s = g.s;
    draw_border(g);
    draw_compass(g);
    if (s.zoom < 3) draw_texts(g);
    if (s.editor == 1) draw_piece_strip(g);
    if (s.prova != 0) draw_test_frame(g);
}

}  // namespace zolp
