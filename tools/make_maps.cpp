// Writes the map set's maps, replays and starting records from its readable
// source, solving every map with the game's own rules on the way:
//
//   make_maps <source> <game folder>
//   make_maps tools/maps/sch1.txt .
//
// Writes, in <game folder>/Media/: Zolp-<set>-mappe.txt (one map a line),
// Zolp-<set>-memo.txt (the fewest-steps run of every map as its replay, with
// the information pages of the source opened on the way) and
// Zolp-<set>-punti.txt (every map's records: its stored replay's own steps,
// points and time, held by the replay's maker, so that a player's run takes
// the replay's place only with fewer steps). Prints a table
// of the maps and the demonstration of map 0, which must match
// kDemonstration in map_set.h (make_config writes it into the configuration).
// Fails, writing nothing more, when a map is malformed or cannot be won, or
// when a stored replay, watched, does not win its map as solved.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "flow/records.h"
#include "map_set.h"
#include "map_source.h"
#include "play_screens.h"
#include "solver.h"

namespace {

namespace fs = std::filesystem;
using zolp::Number;
using zolp::tools::MapRun;
using zolp::tools::MapSource;
using zolp::tools::PageDirective;
using zolp::tools::Solution;

// What the maps table calls the pieces it lists; floors, exits and the void
// around the board go unnamed.
struct PieceGroup {
    const char* pieces;
    const char* name;
};
constexpr PieceGroup kGroups[] = {
    {"%&()[]", "walls"},   {"$'", "blocks"},     {"w", "water"},          {"o", "eggs"},
    {"p", "chicks"},       {"q", "hens"},        {"~", "sinking floor"},  {"0123", "slides"},
    {";<=>?@", "booths"},  {"WX{}", "corner booths"}, {"9:", "lever"},    {"CcDd", "red"},
    {"EeFf", "green"},     {"GgHh", "blue"},     {"IJKL", "gold"},        {"MN", "bridges"},
    {"*", "gems"},         {"b", "bells"},
};

bool fail(const std::string& message) {
    std::fprintf(stderr, "make_maps: %s\n", message.c_str());
    return false;
}

bool write_lines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    out.close();
    return out ? true : fail("cannot write " + path.string());
}

bool check_source(const std::vector<MapSource>& maps) {
    if (static_cast<int>(maps.size()) != zolp::tools::kLastMap + 1)
        return fail("the source holds " + std::to_string(maps.size()) + " maps, map_set.h says " +
                    std::to_string(zolp::tools::kLastMap + 1));
    for (std::size_t n = 0; n < maps.size(); ++n) {
        const std::string map = maps[n].map_string();
        const std::string name = "map " + std::to_string(n);
        if (maps[n].number != static_cast<int>(n)) return fail(name + " is numbered " + std::to_string(maps[n].number));
        if (map.find('s') == std::string::npos || map.find('s') != map.rfind('s'))
            return fail(name + " needs exactly one start piece s");
        if (map.find_first_of("op") == std::string::npos) return fail(name + " has no egg or chick to open its exit");
        if (map.find_first_of("xy") == std::string::npos) return fail(name + " has no exit");
        if (n > 0 && !maps[n].demo.empty()) return fail(name + ": only map 0 has a demonstration");
    }
    return true;
}

bool check_pieces(const zolp::State& s, const std::vector<MapSource>& maps) {
    for (const MapSource& m : maps)
        for (const char c : m.map_string()) {
            const int piece = static_cast<unsigned char>(c) - 35;
            if (piece < 0 || piece > 127 || s.pezzi_Str(piece).empty())
                return fail("map " + std::to_string(m.number) + ": '" + std::string(1, c) +
                            "' is no piece of the configuration");
        }
    return true;
}

// True when page directive `d` is due before the next move, whose first digit
// is `first_digit`.
bool page_due(zolp::Game& g, MapRun& run, const PageDirective& d, bool first_move, char first_digit) {
    const zolp::State& s = g.s;
    if (d.when == "start") return first_move;
    if (d.when == "open") return s.finelivello > 0;
    const Number direction = first_digit - '0';
    const Number x = s.giocx + zolp::DirezioneXY(g, direction, 0);
    const Number y = s.giocy + zolp::DirezioneXY(g, direction, 2);
    return x >= 0 && x < 16 && y >= 0 && y < 16 && run.cell(x, y) == d.when[0];
}

// The solution's move string with the page letters of `pages` put before the
// moves that they belong to. Letters go only before a pressed move: while a
// replay is watched, a forced slide move takes its digit without reading it.
bool replay_with_pages(zolp::Game& g, int map, const Solution& found, const std::vector<PageDirective>& pages,
                       std::string& replay) {
    MapRun run(g);
    run.start(map);
    std::vector<bool> done(pages.size(), false);
    replay.clear();
    for (std::size_t i = 0; i <= found.moves.size(); ++i) {
        const bool last = i == found.moves.size();
        for (std::size_t k = 0; k < pages.size(); ++k) {
            if (done[k]) continue;
            const bool due = last ? pages[k].when == "open" && g.s.finelivello > 0
                                  : page_due(g, run, pages[k], i == 0, found.moves[i][0]);
            if (due) {
                replay += pages[k].letter;
                done[k] = true;
            }
        }
        if (last) break;
        replay += found.moves[i];
        if (run.move(found.moves[i][0] - '0') != MapRun::Outcome::Moved || run.digits() != found.moves[i])
            return fail("map " + std::to_string(map) + ": the solution does not replay");
    }
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (!done[k])
            return fail("map " + std::to_string(map) + ": page " + std::string(1, pages[k].letter) + "@" +
                        pages[k].when + " never comes due on the solution");
    return true;
}

// The records line of every map: its stored replay watched as the menu's
// replay entry plays it, and the figures that the level end compares (steps,
// points, and the time in minutes and seconds as the information panel
// counts it) taken as its three records, each held by kRecordHolder. A run
// that ties them takes none; only one with fewer steps replaces the replay.
bool records_of_replays(const fs::path& folder, const std::vector<Number>& steps, std::vector<std::string>& records) {
    // Enough frames for any run within the time limit, and the level end.
    constexpr int kMostFrames = 30000;
    zolp::tools::HeadlessGame game(folder.string(), zolp::tools::presses_for_pages());
    game.rt.create_offscreen(0, 0, 320, 240);  // as the game's start-up makes it
    zolp::Game& g = game.g;
    zolp::State& s = g.s;
    for (std::size_t map = 0; map < steps.size(); ++map) {
        const zolp::tools::PlayEnd end =
            zolp::tools::watch_map(g, static_cast<Number>(map), zolp::tools::kWatchFromMenu, kMostFrames);
        if (end.next != zolp::EntryPoint::MenuSetUp || end.level_end_count == 0 || s.passi != steps[map])
            return fail("map " + std::to_string(map) + ": its stored replay does not win it as solved");
        zolp::take_run_figures(g);
        s.rpassi_Str = s.gpassi_Str;
        s.rpunti_Str = s.gpunti_Str;
        s.rtempo_Str = s.gtempo_Str;
        s.rn1_Str = s.rn2_Str = s.rn3_Str = zolp::tools::kRecordHolder;
        records.push_back(zolp::records_line(g));
    }
    return true;
}

std::string pieces_used(const std::string& map) {
    std::string names;
    for (const PieceGroup& group : kGroups) {
        if (map.find_first_of(group.pieces) == std::string::npos) continue;
        if (!names.empty()) names += ", ";
        names += group.name;
    }
    return names;
}

std::string two_digits(int n) {
    std::string text = std::to_string(n);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

std::string clock_text(Number seconds) {
    const int whole = zolp::to_int(seconds);
    return std::to_string(whole / 60) + ":" + two_digits(whole % 60);
}

bool make(const fs::path& source, const fs::path& folder) {
    std::ifstream in(source);
    if (!in) return fail("cannot read " + source.string());
    std::vector<MapSource> maps;
    std::string error;
    if (!zolp::tools::read_map_source(in, maps, error)) return fail(source.string() + ": " + error);
    if (!check_source(maps)) return false;

    const std::string set = zolp::tools::kMapSetName;
    const fs::path media = fs::absolute(folder) / "Media";
    std::vector<std::string> map_lines;
    for (const MapSource& m : maps) map_lines.push_back(m.map_string());
    if (!write_lines(media / ("Zolp-" + set + "-mappe.txt"), map_lines)) return false;

    zolp::tools::HeadlessGame game(fs::absolute(folder).string());
    zolp::State& s = game.g.s;
    if (s.mapset_Str != set || zolp::to_int(s.mapmax) != zolp::tools::kLastMap)
        return fail("the configuration names another map set: run make_config first");
    if (!check_pieces(s, maps)) return false;

    std::vector<std::string> replays, records, table;
    std::vector<Number> steps;
    std::string demonstration;
    for (const MapSource& m : maps) {
        const Solution found = zolp::tools::solve(game.g, m.number);
        if (!found.won) return fail("map " + std::to_string(m.number) + " cannot be won");
        std::string replay;
        if (!replay_with_pages(game.g, m.number, found, m.pages, replay)) return false;
        if (m.number == 0 && !replay_with_pages(game.g, 0, found, m.demo, demonstration)) return false;
        replays.push_back(replay);
        steps.push_back(found.steps);
        table.push_back("| " + std::to_string(m.number) + " | " + m.title + " | " + pieces_used(m.map_string()) +
                        " | " + std::to_string(zolp::to_int(found.steps)) + " | " +
                        std::to_string(zolp::to_int(found.points)) + " | " + clock_text(found.seconds) + " |");
        std::fprintf(stderr, "map %d: %d steps, %zu positions\n", m.number, zolp::to_int(found.steps),
                     found.positions);
    }
    if (!write_lines(media / ("Zolp-" + set + "-memo.txt"), replays)) return false;
    if (!records_of_replays(fs::absolute(folder), steps, records)) return false;
    if (!write_lines(media / ("Zolp-" + set + "-punti.txt"), records)) return false;

    std::puts("| map | title | pieces | steps | points | time |");
    std::puts("|---|---|---|---|---|---|");
    for (const std::string& row : table) std::puts(row.c_str());
    std::printf("\ndemonstration: %s\n", demonstration.c_str());
    if (demonstration != zolp::tools::kDemonstration)
        return fail("kDemonstration in tools/map_set.h differs: set it to the line above and run make_config");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_maps <map source> <game folder>\n", stderr);
        return 2;
    }
    return make(argv[1], argv[2]) ? 0 : 1;
}
