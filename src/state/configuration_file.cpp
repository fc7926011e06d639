/*
 * Reads a numbered configuration file line by line and turns each entry into changes of the game
 * state. read_configuration_file fetches lines through the runtime and hands each one, in
 * riga_Str, to process_configuration_line. That function cuts the line into fixed columns, works
 * out tipochr from the first character of tipo_Str, and then dispatches on the command. Steps run
 * in a set order: a SPRIT entry copies the old tipochr into a class global before tipochr is
 * recomputed, and later entries such as PEZZO and ANISC use the new one.
 */
#include "state/configuration_file.h"

#include "platform/strings.h"
#include "state/media_path.h"
#include "state/number_helpers.h"
#include "state/setting_entry.h"
#include "state/sheets_and_sounds.h"

namespace zolp {

namespace {

constexpr int kFirstEntryLine = 1;  // line 0 is a header and never read
constexpr int kLastEntryLine = 255;

// Class names of the entry that names a special piece or a sprite anchor.
struct ClassName {
    const char* name;
    Number State::*target;
};

const ClassName kClassNames[] = {
    {"CABI", &State::chcabin}, {"GIOC", &State::chgioca},   {"VUOT", &State::chvuoto},
    {"SOTT", &State::chsotto}, {"GHIA", &State::chghibuco}, {"UOVO", &State::chuovo},
    {"PULC", &State::chuovo2}, {"UFOS", &State::chufo},     {"WIFE", &State::chwife},
    {"RAGG", &State::chraggio},
};

// Button names of the key sets, two characters per slot 0 to 7.
constexpr const char* kButtonNames = "AABBXXYYLLRRSLST";
constexpr int kButtonsPerSet = 8;

void cut_fields(State& s) {
    // string_mid counts from 0, so column 0 holds the "=" and the command starts at 1; only the
    // command is upper-cased.
    s.comando_Str = string_upper(string_mid(s.riga_Str, 1, 5));
    s.tipo_Str = string_mid(s.riga_Str, 7, 4);
    s.tipo2_Str = string_mid(s.riga_Str, 12, 2);
    s.info_Str = string_mid(s.riga_Str, 15);
}

// The class global receives tipochr before it is recomputed for this entry,
// so the entry names the piece of the entry just before it.
void name_special_piece(State& s) {
    for (const ClassName& cls : kClassNames) {
        // tipo_Str is compared exactly as written, so a lower-case class name sets nothing.
        if (s.tipo_Str == cls.name) s.*cls.target = s.tipochr;
    }
}

void map_keys(State& s, Number first_slot) {
    // s.s holds the first slot of the set: TASGP writes slots 0 to 7 and TASCE slots 8 to 15,
    // within the 16 that the defaults give pressioni.
    s.s = first_slot;
    for (int slot = 0; slot < kButtonsPerSet; ++slot) {
        // tipo2_Str is not upper-cased. For example, "XX" matches slot 2, so a TASCE entry with
        // tipo_Str "57" sets pressioni(10) to 57.
        if (string_mid(kButtonNames, slot * 2, 2) == s.tipo2_Str) {
            s.pressioni(slot + s.s) = static_cast<Number>(string_to_integer(s.tipo_Str));
        }
    }
}

void define_piece(Game& g) {
    State& s = g.s;
    // The sprite number is zero-padded to three digits, so spr 7 with tipo_Str "ABCD" and
    // tipo2_Str "12" gives the piece text "ABCD00712".
    s.sp_Str = NumeroCIFRE(g, s.spr, 3);
    s.pezzi_Str(s.tipochr) = s.tipo_Str + s.sp_Str + s.tipo2_Str;
    s.nspr = 1;
    SpriteMEMO(g);
}

void carry_out_command(Game& g) {
    State& s = g.s;
    const std::string& command = s.comando_Str;

    if (command == "GFXLD") {
        load_sprite_sheet(g);
    } else if (command == "ALTEZ") {
        set_sprite_cells(g);
    } else if (command == "MENUT") {
        s.ttmenu = string_to_number(s.tipo2_Str);
    } else if (command == "MENU0" || command == "MENU1") {
        // MENU0 fills column 0 and MENU1 fills column 1 of the row that tipo2_Str names.
        s.menu_Str(string_to_integer(s.tipo2_Str), command == "MENU0" ? 0 : 1) = s.info_Str;
    } else if (command == "INFO0" || command == "INFO1") {
        s.testi_Str(string_to_integer(s.tipo2_Str), command == "INFO0" ? 0 : 1) = s.info_Str;
    } else if (command == "TASTI") {
        s.rotaz_Str = s.tipo_Str + s.tipo_Str;
    } else if (command == "TASGP") {
        map_keys(s, 0);
    } else if (command == "TASCE") {
        map_keys(s, kButtonsPerSet);
    } else if (command == "ANISC") {
        // ANISC appends to the text of the piece that this entry's tipochr selects.
        s.pezzi_Str(s.tipochr) = s.pezzi_Str(s.tipochr) + s.tipo_Str;
    } else if (command == "PEZZI") {
        s.nspr = string_to_number(s.tipo2_Str);
        SpriteMEMO(g);
    } else if (command == "PEZZO" || command == "PEZNO") {
        define_piece(g);
    } else if (command == "MAPPE") {
        s.mapset_Str = s.tipo_Str;
        s.mapmax = string_to_number(s.tipo2_Str);
    } else if (command == "SETTA") {
        apply_setting(g);
    } else if (command == "SUONO") {
        load_sound_entry(g);
    }
}

}  // namespace

bool process_configuration_line(Game& g) {
    State& s = g.s;
    if (string_mid(s.riga_Str, 0, 1) != "=") return true;
    cut_fields(s);
    if (s.comando_Str == "FINE!") return false;
    if (s.comando_Str == "SPRIT") name_special_piece(s);
    // With the default chrdiff of 35, '#' gives 0 and 'A' gives 30; an empty tipo_Str gives -35.
    s.tipochr = static_cast<Number>(string_first_code(s.tipo_Str)) - s.chrdiff;
    carry_out_command(g);
    return true;
}

void read_configuration_file(Game& g, int fileload) {
    State& s = g.s;
    // fileload 1 gives "dat1", so with the default extension the path is "Media/Zolp-dat1.txt".
    const std::string path = media_path("dat" + string_from_code(48 + fileload), s.estdoc_Str);
    for (int line = kFirstEntryLine; line <= kLastEntryLine; ++line) {
        s.riga_Str = g.rt.file_get_line(path, line);
        // Without a FINE! entry, every line up to 255 is read; unknown commands change nothing
        // except tipochr.
        if (!process_configuration_line(g)) return;
    }
}

}  // namespace zolp
