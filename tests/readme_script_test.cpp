// The example key script of the README, run as it stands there through
// zolp-headless on a copy of the shipped data: from the title through the
// menu into map 0, and one move down.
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

TEST(ReadmeScript, GoesFromTheTitleIntoMapZeroAndMakesOneMove) {
    const std::vector<std::string> script = readme_block(kScriptHeading);
    ASSERT_FALSE(script.empty()) << "the README has no block beginning \"" << kScriptHeading << "\"";
    ShippedFolder folder;
    const fs::path script_file = folder.path() / "first-move.txt", dump = folder.path() / "state.txt";
    {
        std::ofstream out(script_file);
        for (const std::string& line : script) out << line << "\n";
    }
    const std::string command = std::string(ZOLP_HEADLESS) + " --folder " + folder.path().string() + " --script " +
                                script_file.string() + " --dump-state " + dump.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::map<std::string, std::string> state;
    bool wrote = false;
    for (const std::string& line : file_lines(dump)) {
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) continue;
        state[line.substr(0, eq)] = line.substr(eq + 3);
        wrote |= line.rfind("written = ", 0) == 0;
    }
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
    EXPECT_FALSE(wrote) << "the run writes no file";
}

}  // namespace
}  // namespace zolp::test
