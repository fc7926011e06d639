#include "flow/configuration_check.h"

#include <algorithm>

#include "board/map_file.h"
#include "state/media_path.h"

namespace zolp {

namespace {

// Button B's slot in each key set of pressioni.
constexpr int kButtonBSlots[] = {1, 9};
// The texts of the menu's entries stop at this index.
constexpr int kLastTextIndex = 15;

bool has_key_for_b(const State& s) {
    return std::any_of(std::begin(kButtonBSlots), std::end(kButtonBSlots),
                       [&](int slot) { return s.pressioni(slot) != 0; });
}

// An entry 0..ttmenu (the table's part of them) with a text in either language.
bool has_entry_text(const State& s) {
    const int last = std::min(to_int(s.ttmenu), kLastTextIndex);
    for (int entry = 0; entry <= last; ++entry)
        if (!s.menu_Str(entry, 0).empty() || !s.menu_Str(entry, 1).empty()) return true;
    return false;
}

// "" when the map file holds the set's last map (map 0 at least: the menu
// shows it, and play starts there); otherwise what is missing.
std::string missing_maps(Game& g) {
    const State& s = g.s;
    const std::string maps = map_file_path(s);
    if (!g.rt.file_exists(maps))
        return "no map file " + maps + " for the map set \"" + s.mapset_Str +
               "\" (a =MAPPE line names the set; without one it is sch1)";
    const int last = s.mapmax > 0 ? to_int(s.mapmax) : 0;
    const std::string line = g.rt.file_get_line(maps, last);
    if (line != "NO_DATA" && line != "NO_FILE") return "";
    return "no map " + std::to_string(last) + ", the set's last, in " + maps +
           " (a =MAPPE line gives the last map; without one it is 99)";
}

}  // namespace

std::vector<std::string> configuration_shortfalls(Game& g) {
    const State& s = g.s;
    std::vector<std::string> missing;
    if (s.rotaz_Str.empty()) missing.push_back("no direction keys (a =TASTI line)");
    if (!has_key_for_b(s)) missing.push_back("no key for button B (a =TASGP or =TASCE line for BB)");
    if (!(s.ttmenu >= 0)) {
        missing.push_back("no menu entries (a =MENUT line)");
    } else if (!has_entry_text(s)) {
        missing.push_back("no text for the menu entries (=MENU0 and =MENU1 lines)");
    }
    if (std::string maps = missing_maps(g); !maps.empty()) missing.push_back(maps);
    return missing;
}

void refuse_unusable_configuration(Game& g) {
    const State& s = g.s;
    const std::string first = media_path("dat1", s.estdoc_Str);
    if (!g.rt.file_exists(first)) return;
    const std::vector<std::string> missing = configuration_shortfalls(g);
    if (missing.empty()) return;
    std::string reason = "the game cannot start on its configuration (this file, then " +
                         media_path("dat2", s.estdoc_Str) + "): it has ";
    for (std::size_t i = 0; i < missing.size(); ++i) reason += (i == 0 ? "" : "; ") + missing[i];
    g.rt.refuse_game_data(first, reason);
}

}  // namespace zolp
