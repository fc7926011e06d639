#include "flow/menu_drawing.h"

#include "draw/text.h"
#include "flow/menu_entries.h"
#include "flow/menu_options.h"
#include "flow/menu_records.h"
#include "flow/menu_title.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr int kRed = 255;
constexpr int kMapLabel = 1, kNameLabel = 5, kEditorNote = 9, kOffWord = 13;
constexpr int kNameLetters = 4;  // the name's three letters, or "Zolp" on the demonstration entry
constexpr int kDemoCounterTop = 99;
constexpr Number kLabelZoom = static_cast<Number>(0.75);
constexpr Number kLetterZoom = static_cast<Number>(0.75), kEditedLetterZoom = static_cast<Number>(1.2);
constexpr Number kAdditive = static_cast<Number>(0.5);
constexpr int kDividerY = 48;
constexpr int kEntriesTop = 40, kEntrySpacing = 15, kSelectedGap = 4;
constexpr Number kEntryZoom = static_cast<Number>(0.6);
constexpr int kEntryWidth = 128, kSelectedWidth = 154;
constexpr Number kLastEntryZoom = static_cast<Number>(2.5);
constexpr int kLastEntryRise = 12, kLastEntryStep = 48;

// The step that spreads a text of `length` glyphs over `width` pixels. An
// empty text draws nothing, so its step is never used.
Number glyph_step(Number width, Number length) { return length > 0 ? width / length : 0; }

// The backdrop at half size in the lower right quarter, the name (flashing
// while it is edited, the letter under the cursor larger) and the map counter.
void draw_backdrop_name_and_counter(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    rt.draw_sprite_scaled(0, 80, 60, 0.5, 0.5);
    s.n_Str = s.nome_Str;
    s.m = s.map2;
    if (s.opz == kDemoEntry) {
        s.n_Str = "Zolp";
        s.m = kDemoCounterTop;
    }
    rt.set_blend_mode(0);
    if (s.lettera > 0 && menu_flash_frame(s)) rt.set_blend_mode(kAdditive);
    DisegnaTESTO(g, s.testi_Str(kNameLabel, s.lingua) + ":", 170, 54, 12, kLabelZoom);
    for (int f = 0; f < kNameLetters; ++f) {
        s.ff = s.lettera == f + 1 ? kEditedLetterZoom : kLetterZoom;
        DisegnaTESTO(g, string_mid(s.n_Str, f, 1), 230 + 14 * f, 54, 12, s.ff);
    }
    rt.set_blend_mode(0);
    std::string counter = s.testi_Str(kMapLabel, s.lingua) + ":";
    string_concat_number(counter, s.map);
    counter += "/";
    string_concat_number(counter, s.m);
    DisegnaTESTO(g, counter, 170, 88, 12, kLabelZoom);
    s.r = kDividerY;
    rt.draw_line(160, s.r, 160, 240, 0);
    rt.draw_line(8, s.r, 312, s.r, 0);
}

// The entries from the top; the selected one larger and flashing. While the
// records are shown only the records entry is drawn.
void draw_entries(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    s.ff = kEntriesTop;
    for (Number f = 0; f <= s.ttmenu; ++f) {
        s.st = kEntrySpacing;
        s.tx_Str = s.menu_Str(f, s.lingua);
        if (f >= kFirstOptionEntry && f <= kLastOptionEntry) {
            s.opz069 = menu_option(s, f);
            s.tx_Str += " " + s.testi_Str(kOffWord + s.opz069, s.lingua);
        }
        rt.set_blend_mode(0);
        s.z2 = 0;
        s.z1 = kEntryZoom;
        s.lt = string_length(s.tx_Str);
        s.z3 = glyph_step(kEntryWidth, s.lt);
        if (f == s.opz) {
            s.ff += kSelectedGap;
            s.z1 = 1;
            s.z3 = glyph_step(kSelectedWidth, s.lt);
            if (s.opz == s.ttmenu) {
                s.z2 = kTextCentred;
                s.z1 = kLastEntryZoom;
                s.ff -= kLastEntryRise;
                s.z3 = kLastEntryStep;
            }
            if (menu_flash_frame(s)) rt.set_blend_mode(kAdditive);
        }
        if (s.opz1 == 1 || f == kRecordsEntry) DisegnaTESTO(g, s.tx_Str, s.z2, s.ff, s.z3, s.z1);
        s.ff += s.st;
        if (f == s.opz) s.ff += kSelectedGap;
    }
}

}  // namespace

void draw_menu(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    const bool last_entry = s.opz == s.ttmenu;
    rt.set_blend_mode(0);
    s.ff = last_entry ? kRed : s.coloresfondo;
    rt.draw_rect(0, 0, 320, 240, s.ff);
    if (s.opz < s.ttmenu) draw_backdrop_name_and_counter(g);
    if (s.editor != 0 && s.opz < s.ttmenu)
        DisegnaTESTO(g, s.testi_Str(kEditorNote, s.lingua), 176, 216, 8, 0.5);
    s.opz1 = 1;
    if (s.opz == kRecordsEntry && s.tasb == 1) {
        s.opz1 = 0;
        draw_map_records(g);
    }
    draw_entries(g);
    draw_menu_title(g);
    swing_menu_title(s);
}

}  // namespace zolp
