// The example key script of the README, run as it stands there through
// zolp-headless on a copy of the shipped data: from the title through the
// menu into map 0, and one move down; and what the README says of a key held
// for one tick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "maps_shipped_game.h"

namespace zolp::test {
namespace {

constexpr const char* kScriptHeading = "# From the title into map 0 and one move";
constexpr int kBoardSide = 16;

// The lines of the README's fenced block that begins with `heading`.
std::vector<std::string> readme_block(const std::string& heading) {
    const std::vector<std::string> lines = file_lines(source_folder() / "README.md");
    std::vector<std::string> block;
    bool in_fence = false, wanted = false;
    for (const std::string& line : lines) {
        if (line.rfind("```", 0) == 0) {
            if (in_fence && wanted) return block;
            in_fence = !in_fence;
            block.clear();
            continue;
        }
        if (!in_fence) continue;
        if (block.empty()) wanted = line.rfind(heading, 0) == 0;
        block.push_back(line);
    }
    return {};
}

// The globals that zolp-headless dumps after running `script` (its lines)
// on a copy of the shipped data; "written" is set when the run wrote a file.
std::map<std::string, std::string> state_after(const std::vector<std::string>& script) {
    ShippedFolder folder;
    const fs::path script_file = folder.path() / "script.txt", dump = folder.path() / "state.txt";
    {
        std::ofstream out(script_file);
        for (const std::string& line : script) out << line << "\n";
    }
    const std::string command = std::string(ZOLP_HEADLESS) + " --folder " + folder.path().string() + " --script " +
                                script_file.string() + " --dump-state " + dump.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);

    std::map<std::string, std::string> state;
    for (const std::string& line : file_lines(dump)) {
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) continue;
        if (line.rfind("written = ", 0) == 0) state["written"] = "yes";
        state[line.substr(0, eq)] = line.substr(eq + 3);
    }
    return state;
}

TEST(ReadmeScript, GoesFromTheTitleIntoMapZeroAndMakesOneMove) {
    const std::vector<std::string> script = readme_block(kScriptHeading);
    ASSERT_FALSE(script.empty()) << "the README has no block beginning \"" << kScriptHeading << "\"";
    std::map<std::string, std::string> state = state_after(script);

    const std::string map0 = file_lines(shipped_media("Zolp-sch1-mappe.txt")).at(0);
    const auto start = static_cast<int>(map0.find('s'));
    ASSERT_GE(start, 0);
    EXPECT_EQ(state["map"], "0");
    EXPECT_EQ(state["editor"], "0");
    EXPECT_EQ(state["rivede"], "0") << "ordinary play";
    EXPECT_EQ(state["sceltamenu"], "-1") << "in play";
    EXPECT_EQ(state["mosse_Str"], "2") << "one move, down";
    EXPECT_EQ(state["passi"], "1");
    EXPECT_EQ(state["giocx"], std::to_string(start % kBoardSide));
    EXPECT_EQ(state["giocy"], std::to_string(start / kBoardSide + 1));
    EXPECT_EQ(state["movimento"], "-1") << "the move has ended";
    EXPECT_EQ(state.count("written"), 0u) << "the run writes no file";
}

// A direction held for a single tick is a tap: whichever tick of the key
// period it falls on, and also while the figure moves, it makes one move at
// the next key frame.
TEST(ReadmeScript, ADirectionHeldForOneTickMakesOneMoveAtTheNextKeyFrame) {
    struct Case {
        std::vector<int> taps;  // ticks of one-tick holds of Down
        std::string moves;
    };
    std::vector<Case> cases;
    // Play begins on tick 29; a tap on tick 32 is read on the key frame of
    // tick 35, whose move runs to tick 42.
    for (int tick = 29; tick < 37; ++tick) cases.push_back({{tick}, "2"});
    for (int during = 36; during <= 42; ++during) cases.push_back({{32, during}, "22"});
    // Two taps of one key before its reading are one press.
    cases.push_back({{32, 34}, "2"});
    for (const Case& c : cases) {
        std::vector<std::string> script = {"press 57", "hold 19 200", "hold 20 48"};
        for (const int tick : c.taps) script.push_back("hold " + std::to_string(tick) + " 208");
        script.push_back("end 70");
        std::map<std::string, std::string> state = state_after(script);
        EXPECT_EQ(state["mosse_Str"], c.moves) << "taps on tick " << c.taps.front() << " and " << c.taps.back();
        EXPECT_EQ(state["movimento"], "-1");
    }
}

}  // namespace
}  // namespace zolp::test
