#include "flow/keys.h"

#include "platform/strings.h"
#include "state/key_flags.h"

namespace zolp {

namespace {

// A direction character of rotaz_Str stands for the key code (its code + 152)
// modulo 256, so the digits 0 to 9 stand for the codes 200 to 209.
constexpr int kDirectionCodeOffset = 152;

// The two key sets of pressioni start at these slots, eight buttons each.
constexpr int kKeySetStarts[] = {0, 8};
constexpr int kButtonsPerSet = 8;

// The fixed volume keys: Page Down, Page Up, and the digit keys 1 and 2.
struct VolumeKey {
    int code;
    int change;
};
constexpr VolumeKey kVolumeKeys[] = {{209, -1}, {201, +1}, {2, -1}, {3, +1}};

constexpr int kVolumeBarFrames = 25;
constexpr int kVolumeSteps = 50;

Number& button_flag(State& s, int slot) {
    switch (slot) {
        case 0: return s.tasa;
        case 1: return s.tasb;
        case 2: return s.tasx;
        case 3: return s.tasy;
        case 4: return s.tasr;  // the slot named "LL" feeds the R flag
        case 5: return s.tasl;  // and the slot named "RR" the L flag
        case 6: return s.tassel;
        default: return s.tassta;
    }
}

}  // namespace

void Tasti(Game& g) {
    State& s = g.s;
    Runtime& rt = g.rt;
    // rotaz_Str holds the four keys twice, so position rotazione + d needs
    // no wrap; with several keys held the highest direction wins.
    for (int d = 0; d < 4; ++d) {
        const int code = string_first_code(string_mid(s.rotaz_Str, s.rotazione + d, 1));
        if (rt.key_state(code + kDirectionCodeOffset) != 0) s.tasdir = d;
    }
    for (int start : kKeySetStarts)
        for (int slot = 0; slot < kButtonsPerSet; ++slot)
            if (rt.key_state(s.pressioni(start + slot)) != 0) button_flag(s, slot) = 1;
    s.tastlr = 0;
    if (s.tasr == 0 && s.tasl == 1) s.tastlr = -1;
    if (s.tasr == 1 && s.tasl == 0) s.tastlr = 1;
    if (s.suoni != 0) ControlloVOLUME(g);
}

void TastiAZZERA(Game& g) { clear_button_flags(g.s); }

bool button_other_than_b(const State& s) {
    return s.tasa != 0 || s.tasx != 0 || s.tasy != 0 || s.tasl != 0 || s.tasr != 0 || s.tassel != 0 ||
           s.tassta != 0;
}

void ControlloVOLUME(Game& g) {
    State& s = g.s;
    s.tasvol = 0;
    for (const VolumeKey& key : kVolumeKeys)
        if (g.rt.key_state(key.code) != 0) s.tasvol += key.change;
    if (s.tasvol == 0) return;
    s.tasvol2 = kVolumeBarFrames;
    s.volumebase = s.volumebase + s.volumemax * s.tasvol / kVolumeSteps;
    if (s.volumebase < 0) s.volumebase = 0;
    if (s.volumebase > s.volumemax) s.volumebase = s.volumemax;
}

}  // namespace zolp
