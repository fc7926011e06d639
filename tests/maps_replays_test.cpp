// The shipped map set plays: every map's stored replay wins it when watched,
// in as few steps as the solver finds; the demonstration wins map 0; any
// winning run beats the starting records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../tools/solver.h"
#include "maps_shipped_game.h"
#include "platform/strings.h"
#include "state/number_helpers.h"

namespace zolp::test {
namespace {

// Enough frames for any run within the time limit, and the level end after it.
constexpr int kMostFrames = 30000;
constexpr Number kWatchFromMenu = 111;
constexpr Number kDemonstration = 0;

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

// Records are compared as texts: every result that a run within the limits
// can reach must beat the starting records of every map.
TEST(ShippedMaps, AnyWinningRunBeatsTheStartingRecords) {
    ShippedGame game;
    const std::vector<std::string> records = file_lines(shipped_media("Zolp-sch1-punti.txt"));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(to_int(game.s.mapmax)) + 1);
    for (std::size_t map = 0; map < records.size(); ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        const std::string& line = records[map];
        ASSERT_EQ(line.size(), 30u);
        EXPECT_EQ(line.substr(0, 2), NumeroCIFRE(game.g, static_cast<Number>(map), 2));
        for (const std::size_t blank : {2u, 7u, 11u, 16u, 20u, 25u, 29u}) EXPECT_EQ(line[blank], ' ');
        const std::string steps = line.substr(3, 4), points = line.substr(12, 4), time = line.substr(21, 4);
        for (Number n = 0; n <= game.s.troppipassi; ++n)
            ASSERT_TRUE(string_less(NumeroCIFRE(game.g, n, 4), steps)) << n << " steps";
        for (Number n = game.s.pochipunti; n <= 9999; ++n)
            ASSERT_TRUE(string_greater(NumeroCIFRE(game.g, n, 4), points)) << n << " points";
        for (Number t = 0; t <= game.s.troppotempo; ++t) {
            const std::string text = NumeroCIFRE(game.g, std::trunc(t / 60), 2) + NumeroCIFRE(game.g, std::fmod(t, 60), 2);
            ASSERT_TRUE(string_less(text, time)) << t << " seconds";
        }
    }
}

}  // namespace
}  // namespace zolp::test
