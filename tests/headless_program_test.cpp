// zolp-headless as a program: a key script drives it, frames are written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the headless program through the shell with its error output thrown away. std::system gives
// 0 only when the program exits with status 0, and that is what the tests compare against.
int run(const std::string& args) {
    const std::string command = std::string(ZOLP_HEADLESS) + " " + args + " 2>/dev/null";
    return std::system(command.c_str());
}

struct HeadlessProgram : ::testing::Test {
    // The folder name joins the run's random seed and the test name, so each test works in its own
    // folder, made in SetUp and removed with its contents in TearDown.
    fs::path dir = fs::temp_directory_path() / ("zolp_headless_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Writes a text file into the test's folder and returns its full path, ready to pass as a
    // program argument.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

TEST_F(HeadlessProgram, RunsAKeyScriptAndWritesTheChosenFrames) {
    // The start-up shows two black frames before anything else.
    const auto script = write("keys.txt", "press 28\n");
    ASSERT_EQ(run("--script " + script + " --capture 0,1 --capture-dir " + dir.string() + " --log " +
                  (dir / "log.txt").string()),
              0);
    for (const char* frame : {"frame-0.png", "frame-1.png"}) {
        std::ifstream png(dir / frame, std::ios::binary);
        char signature[8] = {};
        png.read(signature, 8);
        // Bytes 1 to 3 of a PNG signature spell PNG, so each requested frame must have been
        // written as a PNG file.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << frame;
    }
    std::ifstream log(dir / "log.txt");
    std::string first;
    std::getline(log, first);
    EXPECT_EQ(first, "clear");
}

TEST_F(HeadlessProgram, DumpsEveryGlobalWhenTheProgramEnds) {
    const auto dump = dir / "state.txt";
    ASSERT_EQ(run("--script " + write("keys.txt", "press 28\n") + " --dump-state " + dump.string()), 0);
    std::ifstream in(dump);
    std::string line;
    bool saw_map = false, saw_integer = false;
    while (std::getline(in, line)) {
        // The dump holds one "name = value" line per global. A mappa_Str line of any value and the
        // exact line co = 0 must both appear.
        saw_map |= line.rfind("mappa_Str = ", 0) == 0;
        saw_integer |= line == "co = 0";
    }
    EXPECT_TRUE(saw_map && saw_integer);
}

TEST_F(HeadlessProgram, StartsAndWaitsAtTheTitleWithoutAnyMedia) {
    const auto empty = dir / "no-media";
    fs::create_directories(empty);
    const auto dump = dir / "state.txt";
    // No press to give: the wait for a key at the title ends the script.
    ASSERT_EQ(run("--folder " + empty.string() + " --script " + write("keys.txt", "end 1000\n") +
                  " --dump-state " + dump.string()),
              0);
    std::ifstream in(dump);
    std::string line;
    bool at_title = false;
    while (std::getline(in, line)) at_title |= line == "nome_Str = NO_";
    EXPECT_TRUE(at_title);
}

TEST_F(HeadlessProgram, WarnsOfMissingGameDataAndRunsOn) {
    // The folder is passed to the program in canonical form too, so the path in the warning can be
    // matched as plain text.
    const auto empty = fs::canonical(dir) / "no-media";
    fs::create_directories(empty);
    const auto said = dir / "stderr.txt";
    // Error output goes to a file here, not to /dev/null as in run, because the warning is what
    // gets checked.
    const std::string command = std::string(ZOLP_HEADLESS) + " --folder " + empty.string() + " --script " +
                                write("keys.txt", "end 1000\n") + " 2>" + said.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(said);
    std::string first;
    std::getline(in, first);
    // Only the start of the first line is pinned; the text after the opening parenthesis is not
    // checked.
    EXPECT_EQ(first.rfind("zolp-headless: warning: no game data: " + empty.string() + " has no Media/Zolp-dat1.txt (", 0),
              0u)
        << first;
}

TEST_F(HeadlessProgram, RefusesABadScriptOrOption) {
    // Every call must fail: a hold line with a word where its frames go, a script that does not
    // exist, a capture list that is not numbers, and an option the program does not know.
    EXPECT_NE(run("--script " + write("bad.txt", "hold banana 1\n")), 0);
    EXPECT_NE(run("--script " + (dir / "missing.txt").string()), 0);
    EXPECT_NE(run("--capture x"), 0);
    EXPECT_NE(run("--unknown 1"), 0);
}

}  // namespace
