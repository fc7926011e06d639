#include "flow/configuration_check.h"

#include <algorithm>
#include <utility>

#include "board/map_file.h"
#include "state/media_path.h"

namespace zolp {

namespace {

// Button B's slot in each key set of pressioni.
constexpr int kButtonBSlots[] = {1, 9};
// The texts of the menu's entries stop at this index.
constexpr int kLastTextIndex = 15;
// The board of a map that the map file lacks: the map is read from the line
// store's answer in place of its line.
constexpr const char* kMapWithoutItsLine =
    "; a map without its line starts with the letters NO_DATA (NO_FILE without a map file) as the first "
    "cells of its top row, the rest empty and no start piece, until the editor, which can overwrite those "
    "cells, saves it";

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

// "3", "3 to 7": a run of map numbers.
std::string map_run(int first, int last) {
    return first == last ? std::to_string(first) : std::to_string(first) + " to " + std::to_string(last);
}

// "map 3", "maps 3 to 7", "maps 3, 5 and 8 to 9": the runs of map numbers.
std::string maps_phrase(const std::vector<std::pair<int, int>>& runs) {
    const bool one = runs.size() == 1 && runs[0].first == runs[0].second;
    std::string phrase = one ? "map " : "maps ";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) phrase += i + 1 == runs.size() ? " and " : ", ";
        phrase += map_run(runs[i].first, runs[i].second);
    }
    return phrase;
}

// What the configuration leaves the game without, each a short phrase that
// names the entry that gives it; empty when nothing is missing.
std::vector<std::string> configuration_shortfalls(const State& s) {
    std::vector<std::string> missing;
    if (s.rotaz_Str.empty()) missing.push_back("no direction keys (a =TASTI line)");
    if (!has_key_for_b(s)) missing.push_back("no key for button B (a =TASGP or =TASCE line for BB)");
    if (!(s.ttmenu >= 0)) {
        missing.push_back("no menu entries (a =MENUT line)");
    } else if (!has_entry_text(s)) {
        missing.push_back("no text for the menu entries (=MENU0 and =MENU1 lines)");
    }
    return missing;
}

// A configuration file that is there but that the line store cannot read (one
// in UTF-16 among others) reads as no lines: the game would start without
// what it holds, or be refused for entries that the file does hold.
void refuse_unreadable_configuration(Game& g) {
    for (const char* file : {"dat1", "dat2"}) {
        const std::string path = media_path(file, g.s.estdoc_Str);
        if (const std::string why = g.rt.file_unreadable(path); !why.empty())
            g.rt.refuse_game_data(path, "the game cannot read this configuration file (" + why + ")");
    }
}

void refuse_unusable_configuration(Game& g, const std::string& first) {
    const State& s = g.s;
    const std::vector<std::string> missing = configuration_shortfalls(s);
    if (missing.empty()) return;
    std::string reason = "the game cannot start on its configuration (this file, then " +
                         media_path("dat2", s.estdoc_Str) + "): it has ";
    for (std::size_t i = 0; i < missing.size(); ++i) reason += (i == 0 ? "" : "; ") + missing[i];
    g.rt.refuse_game_data(first, reason);
}

// "" when the map file holds every map of the set; otherwise a phrase that
// says it is missing or which maps it lacks.
std::string missing_maps(Game& g) {
    const State& s = g.s;
    // The set's maps are 0 to its last (at least map 0: the menu shows it,
    // and play starts there).
    const int last = s.mapmax > 0 ? to_int(s.mapmax) : 0;
    const std::string set = "the map set \"" + s.mapset_Str + "\" (maps 0 to " + std::to_string(last) +
                            ": a =MAPPE line names the set and its last map, sch1 and 99 without one)";
    const std::string maps = map_file_path(s);
    if (!g.rt.file_exists(maps)) return "there is no map file that can be read for " + set;

    std::vector<std::pair<int, int>> lacking;
    for (int map = 0; map <= last; ++map) {
        const std::string line = g.rt.file_get_line(maps, map);
        if (line != "NO_DATA" && line != "NO_FILE") continue;
        if (!lacking.empty() && lacking.back().second == map - 1) lacking.back().second = map;
        else lacking.emplace_back(map, map);
    }
    if (lacking.empty()) return "";
    return "the map file lacks " + maps_phrase(lacking) + " of " + set;
}

}  // namespace

void check_configuration(Game& g) {
    const std::string first = media_path("dat1", g.s.estdoc_Str);
    if (!g.rt.file_exists(first)) return;
    refuse_unreadable_configuration(g);
    refuse_unusable_configuration(g, first);
    if (const std::string missing = missing_maps(g); !missing.empty())
        g.rt.warn_about_game_data(map_file_path(g.s), missing + kMapWithoutItsLine);
}

}  // namespace zolp
