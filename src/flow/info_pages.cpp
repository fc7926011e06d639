#include "flow/info_pages.h"

#include <array>
#include <cstddef>

#include "draw/board_frame.h"
#include "draw/frame_presentation.h"
#include "draw/text.h"
#include "platform/number.h"
#include "platform/strings.h"
#include "state/media_path.h"
#include "state/number_helpers.h"

namespace zolp {

namespace {

constexpr int kFirstLanguageDigit = 48;  // "0"

// The page view: the figure faces down the screen, scrolling view at zoom 2.
constexpr Number kFacingDown = 2;
constexpr Number kPageZoom = 2;

// The curtain: five translucent passes, each a line per column from the top
// edge down and from the bottom edge up; the middle columns arch back
// towards the edges.
constexpr Number kCurtainBlend = static_cast<Number>(-0.5);
constexpr Number kCurtainBend = 70;
constexpr int kFirstPass = 120, kPassStep = 20, kPasses = 5;
constexpr int kScreenWidth = 320, kScreenHeight = 240;

// The page text: the words fill the band above y 70 and the band from y 170.
constexpr Number kAdvance = 9;
constexpr Number kTextZoom = static_cast<Number>(0.8);
constexpr Number kLineStep = 20;
constexpr Number kTopBandEnd = 70, kBottomBandStart = 170;
constexpr Number kWidestLimit = kScreenWidth, kNarrowestLimit = 180;

// The sign that more text lies below, as the readme viewer shows it.
constexpr Number kMoreSign = 4;  // offset from chvarie
constexpr Number kMoreSignX = 280, kMoreSignY = 210;

// The ends of the curtain's lines, the same on every page: per pass and
// column the height a of the top line and the end 240 - a of the bottom
// one, as numbers worked out the way the page works them out, and as the
// whole pixels drawing takes of them.
struct CurtainLines {
    std::array<std::array<Number, kScreenWidth>, kPasses> top_end, bottom_end;
    std::array<std::array<int, kScreenWidth>, kPasses> top_pixel, bottom_pixel;
};

CurtainLines curtain_lines() {
    CurtainLines c{};
    const Number b = kCurtainBend;
    for (int r = 0; r < kScreenWidth; ++r) {
        const bool middle = r > b && r < kScreenWidth - b;
        // How far a middle column arches back: the same in every pass.
        const Number arch = middle ? sin_degrees(r - b) * b : 0;
        for (int p = 0; p < kPasses; ++p) {
            const int a1 = kFirstPass - p * kPassStep;
            const Number a = middle ? a1 - arch : a1;
            c.top_end[p][r] = a;
            c.bottom_end[p][r] = kScreenHeight - a;
            c.top_pixel[p][r] = to_int(c.top_end[p][r]);
            c.bottom_pixel[p][r] = to_int(c.bottom_end[p][r]);
        }
    }
    return c;
}

// Worked out when the program starts, so that a page spends no
// floating-point work on them (the handheld has no unit for it).
const CurtainLines kCurtainLines = curtain_lines();

void draw_curtain(Game& g) {
    State& s = g.s;
    g.rt.set_blend_mode(kCurtainBlend);
    s.b = kCurtainBend;
    for (int p = 0; p < kPasses; ++p) {
        for (int r = 0; r < kScreenWidth; ++r) {
            s.a = kCurtainLines.top_end[p][r];
            g.rt.draw_line_at(r, 0, r, kCurtainLines.top_pixel[p][r], s.coloresfondo);
            g.rt.draw_line_at(r, kScreenHeight, r, kCurtainLines.bottom_pixel[p][r], s.coloresfondo);
        }
    }
    g.rt.set_blend_mode(0);
}

// Lays the words of riga_Str out a word at a time. The right limit shrinks by
// one character with every word placed and springs back once it falls below
// the narrowest; the middle band between the two curtains stays free.
void draw_page_text(Game& g) {
    State& s = g.s;
    s.xt = 0;
    s.yt = 0;
    s.tes_Str = "";
    s.tst = kAdvance;
    s.xmax = s.tst + kWidestLimit;
    // The characters are counted in whole numbers: a page is read a
    // character at a time, and the handheld has no floating-point unit.
    const std::size_t length = s.riga_Str.size();
    for (std::size_t f = 0; f < length; ++f) {
        s.tt_Str = s.riga_Str.substr(f, 1);
        s.tes_Str += s.tt_Str;
        if (s.tt_Str != " " && f + 1 != length) continue;
        s.xxt = string_length(s.tes_Str) * s.tst;
        if (s.xt + s.xxt > s.xmax) {
            s.xt = 0;
            s.yt = s.yt + kLineStep;
        }
        if (s.yt > kTopBandEnd && s.yt < kBottomBandStart) {
            s.yt = kBottomBandStart;
            s.xt = 0;
        }
        DisegnaTESTO(g, s.tes_Str, s.xt, s.yt, s.tst, kTextZoom);
        s.xt = s.xt + s.xxt - s.tst * static_cast<Number>(0.5);
        s.tes_Str = "";
        s.xmax = s.xmax - s.tst;
        if (s.xmax < s.tst + kNarrowestLimit) s.xmax = s.tst + kWidestLimit;
    }
}

}  // namespace

std::string info_page_file(const State& s) {
    return media_path(s.mapset_Str + "-info-" + string_from_code(kFirstLanguageDigit + s.lingua), s.estdoc_Str);
}

void TestoINTRO(Game& g) {
    State& s = g.s;
    s.exmf = s.mappafissa;
    s.exzo = s.zoom;
    s.exro = s.rotazione;
    s.exgd = s.giocdir;

    // Turned so that the last replay move points down the screen.
    s.giocdir = kFacingDown;
    s.rotazione = GiroLIMITI(s.rotazione + 2 - s.ext, 0, 3);
    s.mappafissa = 0;
    s.zoom = kPageZoom;

    s.riga_Str = g.rt.file_get_line(info_page_file(s), s.tasdir);

    g.rt.set_blend_mode(0);
    Cls(g);
    MappaRENDER(g);
    draw_curtain(g);
    draw_page_text(g);
    g.rt.draw_sprite(s.chvarie + kMoreSign, kMoreSignX, kMoreSignY);
    mostraschermo(g);
    g.rt.wait_key();

    s.zoom = s.exzo;
    s.mappafissa = s.exmf;
    s.rotazione = s.exro;
    s.giocdir = s.exgd;
}

}  // namespace zolp
