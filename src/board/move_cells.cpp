#include "board/move_cells.h"

#include <string>

#include "board/map_lookup.h"
#include "board/rules.h"
#include "board/sound_effects.h"
#include "platform/strings.h"

namespace zolp {

namespace {

constexpr int kSoundBoothTurned = 2;
constexpr int kSoundSunk = 3;
constexpr int kSoundSwitch = 4;
constexpr int kSoundExitOpened = 5;
constexpr int kSoundEggTaken = 6;
constexpr int kSoundChickTaken = 8;
constexpr int kSoundSlideEntered = 9;
constexpr int kSoundMarkedStep = 11;

// The stored booth characters and what each becomes when the figure leaves it:
// two families of four forms and one of two.
const char* const kBoothForms = ";<=>?@WX{}";
const char* const kBoothTurned = "<=>;@?X{}W";
constexpr int kBoothFormCount = 10;

const char* const kChickTakenCell = "8";
const char* const kMarkedCell = "^";

// A switch's pairs (old character, new character), chosen by its parameter.
// Table "0" also turns every booth one step.
std::string switch_pairs(const std::string& parameter) {
    if (parameter == "0") return "9::9;<<==>>;?@@?WXX{{}}W";
    if (parameter == "1") return "CccCDddD";
    if (parameter == "2") return "EeeEFffF";
    if (parameter == "3") return "GggGHhhH";
    if (parameter == "4") return "IJJIKLLKMNNM";
    return "";
}

void play(Game& g, int sound) { SuonaEFFETTO(g, sound, 0); }

// The exit opens on the take that leaves no egg and no chick.
void open_exit_when_all_taken(Game& g) {
    State& s = g.s;
    if (s.uova != 0 || s.uova2 != 0) return;
    s.finelivello = 1;
    play(g, kSoundExitOpened);
}

std::string stored_character(const State& s, Number piece) { return string_mid(s.pezzi_Str(piece), 0, 1); }

// Every cell from its old character in one pass, so a pair and its reverse
// toggle characters instead of undoing each other.
void rewrite_by_switch(Game& g) {
    State& s = g.s;
    s.seq_Str = switch_pairs(s.tipo2_Str);
    s.temp_Str = "";
    for (int m = 0; m < kBoardCells; ++m) {
        s.p_Str = string_mid(s.mappa_Str, m, 1);
        for (std::size_t pair = 0; pair < s.seq_Str.size(); pair += 2) {
            if (string_mid(s.seq_Str, static_cast<Number>(pair), 1) == s.p_Str) {
                s.p_Str = string_mid(s.seq_Str, static_cast<Number>(pair + 1), 1);
                break;
            }
        }
        s.temp_Str += s.p_Str;
    }
    s.mappa_Str = s.temp_Str;
    play(g, kSoundSwitch);
}

}  // namespace

void apply_left_cell(Game& g) {
    State& s = g.s;
    if (s.extipo_Str == "C") {
        // Booths turn by their stored character, whatever the view shows.
        const std::string booth = string_from_code(s.chrdiff + s.expez);
        for (int e = 0; e < kBoothFormCount; ++e)
            if (booth == string_mid(kBoothForms, e, 1)) s.newtipo_Str = string_mid(kBoothTurned, e, 1);
        play(g, kSoundBoothTurned);
    }
    if (s.extipo2_Str == "A") {
        s.animaffonda = 0;
        s.newtipo_Str = stored_character(s, s.chghibuco);
        play(g, kSoundSunk);
    }
    if (s.extipo_Str == "P") {
        s.newtipo_Str = kChickTakenCell;
        s.uova2 -= 1;
        play(g, kSoundChickTaken);
        open_exit_when_all_taken(g);
    }
    if (!s.newtipo_Str.empty()) MappaModificaXY(g);
}

void apply_entered_cell(Game& g) {
    State& s = g.s;
    if (s.tipo_Str == "G") {
        s.scivolo = string_to_number(s.tipo2_Str);
        s.movimento = 0;
        if (s.extipo_Str != "G") play(g, kSoundSlideEntered);
    }
    // A slide carrying the figure onto the next slide costs one step less.
    s.passi += s.turbo + 1;
    if (s.extipo_Str == "G" && s.tipo_Str == "G") s.passi -= 1;
    Punteggi(g);
    if (s.tipo_Str == "V" && s.tipo2_Str == "U") play(g, kSoundMarkedStep);
    if (s.tipo2_Str == "U") {
        s.newtipo_Str = kMarkedCell;
        MappaModificaXY(g);
    }
    if (s.tipo_Str == "O") {
        s.newtipo_Str = stored_character(s, s.chsotto);
        MappaModificaXY(g);
        play(g, kSoundEggTaken);
        s.uova -= 1;
        open_exit_when_all_taken(g);
    }
    if (s.tipo_Str == "I") rewrite_by_switch(g);
}

}  // namespace zolp
