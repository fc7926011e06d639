// The shipped map set plays: every map's stored replay wins it when watched,
// in as few steps as the solver finds, and its figures are the map's
// records, which a first win does not take from it without fewer steps; the
// demonstration wins map 0; any winning run beats the records line that a
// map added by hand starts with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../tools/map_set.h"
#include "../tools/solver.h"
#include "flow/records.h"
#include "maps_shipped_game.h"
#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp::test {
namespace {

// Enough frames for any run within the time limit, and the level end after it.
constexpr int kMostFrames = 30000;
constexpr Number kDemonstration = tools::kWatchDemonstration;
using tools::kWatchFromMenu;

std::string digits_of(const std::string& replay) {
    std::string digits;
    for (const char c : replay)
        if (c >= '0' && c <= '3') digits += c;
    return digits;
}

struct WatchedRun {
    EntryPoint next;
    Number level_end_count, steps;
    std::string moves;
};

WatchedRun watch(ShippedGame& game, Number map, Number map3) {
    const EntryPoint next = game.watch(map, map3, kMostFrames);
    return {next, game.level_end_count, game.s.passi, game.s.mosse_Str};
}

// Every map's stored replay wins it when watched, and is a fewest-steps run:
// the solver, playing the same rules, wins every map within the limits of
// play and finds no shorter run.
TEST(ShippedMaps, EveryStoredReplayWinsItsMapInTheFewestStepsTheSolverFinds) {
    ShippedGame game;
    tools::HeadlessGame solver(game.folder().string());
    const std::vector<std::string> replays = file_lines(shipped_media("Zolp-sch1-memo.txt"));
    ASSERT_EQ(replays.size(), static_cast<std::size_t>(to_int(game.s.mapmax)) + 1);
    for (std::size_t map = 0; map < replays.size(); ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        const WatchedRun run = watch(game, static_cast<Number>(map), kWatchFromMenu);
        EXPECT_EQ(run.next, EntryPoint::MenuSetUp);
        EXPECT_EQ(run.level_end_count, 2 * game.s.lfps + 2);
        EXPECT_EQ(run.moves, digits_of(replays[map]));
        EXPECT_EQ(game.s.rep, static_cast<Number>(replays[map].size()));

        const tools::Solution found = tools::solve(solver.g, static_cast<Number>(map));
        ASSERT_TRUE(found.won);
        EXPECT_LE(found.steps, solver.g.s.troppipassi);
        EXPECT_GE(found.points, solver.g.s.pochipunti);
        EXPECT_LE(found.seconds, solver.g.s.troppotempo);
        EXPECT_EQ(found.steps, run.steps);
    }
    game.rt.line_store().flush();
    EXPECT_TRUE(game.rt.line_store().written_files().empty());
}

TEST(ShippedMaps, TheDemonstrationWinsTheFirstMap) {
    ShippedGame game;
    ASSERT_FALSE(game.s.demo_Str.empty());
    const WatchedRun run = watch(game, 0, kDemonstration);
    EXPECT_EQ(run.next, EntryPoint::MenuSetUp);
    EXPECT_EQ(run.level_end_count, 2 * game.s.lfps + 2);
    EXPECT_EQ(run.moves, digits_of(game.s.demo_Str));
}

// The whole program: at the title a key, in the menu up to the first entry
// (the title is over long before tick 300), down to the demonstration and B;
// a key for each information page that the demonstration opens.
// The demonstration plays map 0 to its end and the level end returns to the
// menu, which leaves ordinary play set.
TEST(ShippedMaps, TheMenusDemonstrationPlaysToTheEndOfTheFirstMap) {
    ShippedFolder folder;
    const fs::path script = folder.path() / "keys.txt";
    const fs::path dump = folder.path() / "state.txt";
    std::ofstream(script) << "press 28\npress 57\npress 57\nhold 0-300 200\nhold 301-304 208\nhold 305 48\nend 2000\n";
    const std::string command = std::string(ZOLP_HEADLESS) + " --folder " + folder.path().string() + " --script " +
                                script.string() + " --dump-state " + dump.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::map<std::string, std::string> globals;
    std::vector<std::string> written;
    for (const std::string& line : file_lines(dump)) {
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        if (line.rfind("written", 0) == 0) written.push_back(line);
        globals[line.substr(0, equals)] = line.substr(equals + 3);
    }
    const std::string demonstration = globals["demo_Str"];
    ASSERT_FALSE(demonstration.empty());
    EXPECT_EQ(globals["mosse_Str"], digits_of(demonstration));
    EXPECT_EQ(globals["rep"], std::to_string(demonstration.size()));
    EXPECT_EQ(globals["rivede"], "0");
    EXPECT_EQ(globals["map3"], "-1");
    EXPECT_TRUE(written.empty());
}

// The figures that the level end compares, as the records line holds them.
struct Figures {
    std::string steps, points, time;
};

Figures figures_of_run(Game& g) {
    take_run_figures(g);
    return {g.s.gpassi_Str, g.s.gpunti_Str, g.s.gtempo_Str};
}

// The records line's fields at their fixed columns.
struct RecordsLine {
    std::string steps, steps_holder, points, points_holder, time, time_holder;
};

RecordsLine fields_of(const std::string& line) {
    return {line.substr(3, 4), line.substr(8, 3), line.substr(12, 4), line.substr(17, 3), line.substr(21, 4),
            line.substr(26, 3)};
}

// Every map's shipped records are its stored replay's own steps, points and
// time, held by the replay's maker: watched, the replay ties them all, so
// that held against them as an ordinary run it takes none and writes
// nothing. The records screen shows them as a target for every map.
TEST(ShippedMaps, EveryMapsRecordsAreItsStoredReplaysOwnFigures) {
    ShippedGame game;
    const std::vector<std::string> records = file_lines(shipped_media("Zolp-sch1-punti.txt"));
    const std::vector<std::string> replays = file_lines(shipped_media("Zolp-sch1-memo.txt"));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(to_int(game.s.mapmax)) + 1);
    ASSERT_EQ(replays.size(), records.size());
    for (std::size_t map = 0; map < records.size(); ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        const std::string& line = records[map];
        ASSERT_EQ(line.size(), 30u);
        EXPECT_EQ(line.substr(0, 2), NumeroCIFRE(game.g, static_cast<Number>(map), 2));
        for (const std::size_t blank : {2u, 7u, 11u, 16u, 20u, 25u, 29u}) EXPECT_EQ(line[blank], ' ');

        const WatchedRun run = watch(game, static_cast<Number>(map), kWatchFromMenu);
        ASSERT_EQ(run.next, EntryPoint::MenuSetUp);
        const Figures figures = figures_of_run(game.g);
        const RecordsLine held = fields_of(line);
        EXPECT_EQ(held.steps, figures.steps);
        EXPECT_EQ(held.points, figures.points);
        EXPECT_EQ(held.time, figures.time);
        for (const std::string& holder : {held.steps_holder, held.points_holder, held.time_holder})
            EXPECT_EQ(holder, tools::kRecordHolder);

        game.s.rivede = 0;
        compare_with_records(game.g);
        EXPECT_EQ(game.s.scrive, 0);
    }
    game.rt.line_store().flush();
    EXPECT_TRUE(game.rt.line_store().written_files().empty());
}

// A first win that does not take fewer steps than the stored replay leaves
// the replay, and with it the information pages it opens; the points and the
// time fall on their own. Maps 0 and 1 have pages in their replays: a player
// who walks the replay's moves ties every record; one who walks two steps
// more takes none; one who walks them with turbo on (two steps a move,
// double points, moves twice as fast) takes the points and the time.
TEST(ShippedMaps, AFirstWinWithoutFewerStepsKeepsTheStoredReplayAndItsPages) {
    struct Case {
        const char* name;
        Number map;
        const char* detour;  // moves walked before the replay's
        bool turbo;
        bool points_fall, time_fall;
    };
    const Case cases[] = {
        {"the replay's own moves", 1, "", false, false, false},
        {"two steps more", 1, "13", false, false, false},
        {"two steps more on the first map", 0, "13", false, false, false},
        {"with turbo", 1, "", true, true, true},
        {"with turbo on the first map", 0, "", true, true, true},
    };
    const std::vector<std::string> records = file_lines(shipped_media("Zolp-sch1-punti.txt"));
    const std::vector<std::string> replays = file_lines(shipped_media("Zolp-sch1-memo.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t map = static_cast<std::size_t>(c.map);
        ASSERT_NE(digits_of(replays[map]), replays[map]) << "the replay opens pages";
        ShippedGame game;
        game.s.turbo = c.turbo ? 1 : 0;
        game.s.ogni = c.turbo ? 2 : 4;  // as the start-up sets the key period
        ASSERT_EQ(game.play(c.map, c.detour + digits_of(replays[map]), kMostFrames), EntryPoint::NextMap);
        const RecordsLine before = fields_of(records[map]);
        RecordsLine after = before;
        if (c.points_fall) {
            EXPECT_TRUE(string_greater(game.s.gpunti_Str, before.points)) << game.s.gpunti_Str;
            after.points = game.s.gpunti_Str;
            after.points_holder = game.s.nome_Str;
        }
        if (c.time_fall) {
            EXPECT_TRUE(string_less(game.s.gtempo_Str, before.time)) << game.s.gtempo_Str;
            after.time = game.s.gtempo_Str;
            after.time_holder = game.s.nome_Str;
        }
        EXPECT_EQ(game.s.scrive, c.points_fall || c.time_fall ? 1 : 0);

        game.rt.line_store().flush();
        const std::string line = records[map].substr(0, 3) + after.steps + " " + after.steps_holder + " " +
                                 after.points + " " + after.points_holder + " " + after.time + " " +
                                 after.time_holder + " ";
        EXPECT_EQ(file_lines(game.folder() / "Media" / "Zolp-sch1-punti.txt").at(map), line);
        EXPECT_EQ(file_lines(game.folder() / "Media" / "Zolp-sch1-memo.txt").at(map), replays[map]);
    }
}

// Records are compared as texts: every result that a run within the limits
// can reach beats the records line that a map added by hand starts with.
TEST(ShippedMaps, AnyWinningRunBeatsTheRecordsLineOfAMapAddedByHand) {
    ShippedGame game;
    const RecordsLine open = fields_of("30 9999 --- ---- --- 9999 --- ");
    for (Number n = 0; n <= game.s.troppipassi; ++n)
        ASSERT_TRUE(string_less(NumeroCIFRE(game.g, n, 4), open.steps)) << n << " steps";
    for (Number n = game.s.pochipunti; n <= 9999; ++n)
        ASSERT_TRUE(string_greater(NumeroCIFRE(game.g, n, 4), open.points)) << n << " points";
    for (Number t = 0; t <= game.s.troppotempo; ++t) {
        const std::string text = NumeroCIFRE(game.g, std::trunc(t / 60), 2) + NumeroCIFRE(game.g, std::fmod(t, 60), 2);
        ASSERT_TRUE(string_less(text, open.time)) << t << " seconds";
    }
}

}  // namespace
}  // namespace zolp::test
