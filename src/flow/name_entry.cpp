#include "flow/name_entry.h"

#include "board/sound_effects.h"
#include "flow/keys.h"
#include "flow/menu_entries.h"
#include "flow/save_failures.h"
#include "platform/strings.h"
#include "state/player_file.h"

namespace zolp {

namespace {

constexpr int kRefusedSound = 12;
// noname_Str holds the refused names as three letters and a blank each.
constexpr int kRefusedEntryWidth = 4;
constexpr int kNameLength = 3;
// The codes just outside A to Z wrap round to the other end.
constexpr int kBeforeA = 64, kAfterZ = 91, kCodeA = 65, kCodeZ = 90;
// Other codes stop at the printable ends: a control byte or the empty string
// of code 0 would split the player and records files' lines or shift the
// records' columns.
constexpr int kLowestLetter = 32, kHighestLetter = 255;

bool name_refused(const State& s) {
    for (std::size_t at = 0; at < s.noname_Str.size(); at += kRefusedEntryWidth)
        if (string_mid(s.noname_Str, static_cast<Number>(at), kNameLength) == s.nome_Str) return true;
    return false;
}

// Up (tasdir 0) steps the letter under the cursor one code back, down (2)
// one code forward; only the codes next to A and Z wrap, and no code leaves
// 32 to 255.
void step_letter(State& s) {
    s.n_Str = s.nome_Str;
    s.tt = s.tasdir - 1;
    s.ch = string_first_code(string_mid(s.n_Str, s.lettera - 1, 1)) + s.tt;
    if (s.ch == kBeforeA) s.ch = kCodeZ;
    if (s.ch == kAfterZ) s.ch = kCodeA;
    if (s.ch < kLowestLetter) s.ch = kLowestLetter;
    if (s.ch > kHighestLetter) s.ch = kHighestLetter;
    const std::string letter = string_from_code(s.ch);
    if (s.lettera == 1)
        s.nome_Str = letter + string_mid(s.n_Str, 1, 2);
    else if (s.lettera == 2)
        s.nome_Str = string_mid(s.n_Str, 0, 1) + letter + string_mid(s.n_Str, 2, 1);
    else
        s.nome_Str = string_mid(s.n_Str, 0, 2) + letter;
}

}  // namespace

NameStep name_entry_step(Game& g) {
    State& s = g.s;
    if (s.opz != kNameEntry) return NameStep::Done;
    if (s.lettera != 0 && button_other_than_b(s)) {
        if (name_refused(s)) {
            SuonaEFFETTO(g, kRefusedSound, 0);
            return NameStep::Refused;
        }
        s.lettera = 0;
        g.rt.file_put_line(s.filegioc_Str, kPlayerNameLine, s.nome_Str);
        save_or_show_failure(g, SavedData::Name);
    }
    if (s.tasb != 0) s.lettera = 1;
    if (s.lettera == 0) return NameStep::Done;
    if (s.tasdir == 3 && s.lettera > 1) s.lettera -= 1;
    if (s.tasdir == 1 && s.lettera < kNameLength) s.lettera += 1;
    if (s.tasdir == 0 || s.tasdir == 2) step_letter(s);
    return NameStep::Done;
}

}  // namespace zolp
