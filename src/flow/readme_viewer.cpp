#include "flow/readme_viewer.h"

#include "draw/frame_presentation.h"
#include "draw/text.h"
#include "flow/keys.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr int kPageLines = 16;
constexpr int kLineHeight = 14;
constexpr int kTextX = -6, kTextStep = 8;
constexpr Number kTextZoom = static_cast<Number>(0.6);
// Until the "EOF" line has been met, scrolling down may go this far.
constexpr int kLastLine = 255;
constexpr Number kArrowBlend = static_cast<Number>(-0.5);
constexpr int kArrowX = 290, kUpArrowY = 0, kDownArrowY = 220;
constexpr int kUpArrow = 2, kDownArrow = 4;  // offsets from chvarie
constexpr int kReadmeNameLength = 7;

// Draws the page that starts at line readme and shows it. A page that would
// show the "EOF" line is pulled back a line at a time until it does not, and
// readme1 keeps where it settled: the furthest that down may scroll.
void show_page(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    const std::string file = readme_file(s);
    bool drawn = false;
    while (!drawn) {
        TastiAZZERA(g);
        s.tasdir = -1;
        rt.set_blend_mode(0);
        Cls(g);
        drawn = true;
        for (Number line = s.readme; line <= s.readme + (kPageLines - 1); ++line) {
            s.a_Str = rt.file_get_line(file, line);
            if (string_upper(s.a_Str) == "NO_DATA") s.a_Str.assign(1, ' ');  // an empty line shows blank
            if (s.a_Str == "EOF") {
                s.readme -= 1;
                s.readme1 = s.readme;
                drawn = false;
                break;
            }
            DisegnaTESTO(g, s.a_Str, kTextX, (line - s.readme) * kLineHeight, kTextStep, kTextZoom);
        }
    }
    rt.set_blend_mode(kArrowBlend);
    if (s.readme1 > s.readme) rt.draw_sprite(s.chvarie + kDownArrow, kArrowX, kDownArrowY);
    if (s.readme > 0) rt.draw_sprite(s.chvarie + kUpArrow, kArrowX, kUpArrowY);
    rt.set_blend_mode(0);
    mostraschermo(g);
}

}  // namespace

std::string readme_file(const State& s) {
    return string_mid("LeggimiRead_Me", kReadmeNameLength * s.lingua, kReadmeNameLength) + ".txt";
}

void readme_viewer(Game& g) {
    State& s = g.s;
    s.readme = 0;
    s.readme1 = kLastLine;
    show_page(g);
    // Between pages the keys are only polled: the flags were cleared with the
    // page, so they hold every key seen since.
    for (;;) {
        Tasti(g);
        if (button_other_than_b(s)) return;
        if (s.tasdir == 0 && s.readme > 0) {
            s.readme -= 1;
            show_page(g);
        } else if (s.tasdir == 2 && s.readme1 > s.readme) {
            s.readme += 1;
            show_page(g);
        }
    }
}

}  // namespace zolp
