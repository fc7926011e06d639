/*
 * Applies one configuration entry, with its key in tipo_Str and its value in tipo2_Str, to the
 * game state. Keys that only store a number are found in a table of key and member pointer. The
 * other keys go through a chain of comparisons, and two of them read info_Str instead of
 * tipo2_Str. TEST and EDIT compare their value with gorvo_Str, which a NULL entry sets, so they
 * can only match after that entry has been read.
 */
#include "state/setting_entry.h"

#include "platform/strings.h"

namespace zolp {

namespace {

// Keys whose value is simply the number in tipo2_Str.
struct NumberSetting {
    const char* key;
    Number State::*target;
};

const NumberSetting kNumberSettings[] = {
    {"TVTV", &State::vecchiatv}, {"SMTH", &State::smoo},   {"SCRN", &State::fullscrn},
    {"MURI", &State::mostramuri}, {"LFPS", &State::lfps},   {"MAPP", &State::mappafissa},
    {"ZOOM", &State::zoom},       {"TURB", &State::turbo},  {"RIVE", &State::rivede},
    {"AUDI", &State::suoni},      {"STER", &State::stereo}, {"V069", &State::fix069},
};

// One colour component from three columns of info_Str, kept to its low 8 bits.
int colour_component(const State& s, int column) {
    // A value such as "300" keeps 300 & 255 = 44.
    return string_to_integer(string_mid(s.info_Str, column, 3)) & 0xFF;
}

}  // namespace

void apply_setting(Game& g) {
    State& s = g.s;
    const std::string& key = s.tipo_Str;
    const std::string& value = s.tipo2_Str;

    for (const NumberSetting& setting : kNumberSettings) {
        if (key == setting.key) {
            // Returning here skips the chain of comparisons below.
            s.*setting.target = string_to_number(value);
            return;
        }
    }

    if (key == "SFON") {
        // Columns 0, 4 and 8 fill the low, middle and high byte: "001 002 003" gives 1 + 2 * 256 +
        // 3 * 65536 = 197121.
        s.coloresfondo = static_cast<Number>(colour_component(s, 0) +
                                             colour_component(s, 4) * 256 +
                                             colour_component(s, 8) * 65536);
    } else if (key == "ESCE") {
        if (value == "01") s.esce = 1;
    } else if (key == "DEMO") {
        s.demo_Str = s.info_Str;
    } else if (key == "NULL") {
        s.gorvo_Str = value;
    } else if (key == "TEST") {
        // Compared with the reference value as it stands when this line is read.
        s.prova = value == s.gorvo_Str ? 1 : 0;
    } else if (key == "EDIT") {
        s.editor = value == s.gorvo_Str ? 1 : 0;
    } else if (key == "VIDE") {
        s.video = string_to_number(value) * 10;
    } else if (key == "VETR") {
        if (value != "SI") s.vetri = 0;
    } else if (key == "TRAS") {
        s.t = string_to_number(value);
        // "50" gives -0.5, and t keeps 50 afterwards.
        s.trasparenza = s.t / -100;
    } else if (key == "SCIV") {
        s.t = string_to_number(value);
        s.traspscivolo = s.t / -100;
    }
}

}  // namespace zolp
