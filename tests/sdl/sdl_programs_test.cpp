// zolp-desktop and zolp-handheld started without their game data: one clear
// line and a failed exit, before any window opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string said;
};

// Runs `program` with the dummy video driver; its stderr is kept.
Outcome run(const fs::path& program, const fs::path& dir) {
    const fs::path said = dir / "stderr.txt";
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program.string() + " 2>" + said.string();
    Outcome r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(said);
    std::getline(in, r.said, '\0');
    return r;
}

struct ProgramWithoutData : ::testing::TestWithParam<const char*> {
    fs::path dir;
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / ("zolp_no_data_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        dir = fs::canonical(dir);  // as the program finds its own folder
    }
    void TearDown() override { fs::remove_all(dir); }
    // The program alone in a folder of its own: it looks for Media/ beside itself.
    fs::path program_alone() {
        const fs::path copy = dir / fs::path(GetParam()).filename();
        fs::copy_file(GetParam(), copy);
        return copy;
    }
};

TEST_P(ProgramWithoutData, SaysWhatIsMissingAndWhereThenFails) {
    const fs::path program = program_alone();
    struct Case {
        const char* what;
        void (*lay_out)(const fs::path&);
    };
    const Case cases[] = {
        {"no Media folder", [](const fs::path&) {}},
        {"Media without the configuration",
         [](const fs::path& d) {
             fs::create_directories(d / "Media");
             std::ofstream(d / "Media" / "Zolp-dat2.txt") << "=FINE!\n";
         }},
        {"the configuration a folder", [](const fs::path& d) { fs::create_directories(d / "Media" / "Zolp-dat1.txt"); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "Media");
        c.lay_out(dir);
        const Outcome r = run(program, dir);
        EXPECT_EQ(r.status, 1) << c.what;
        const std::string expected = "zolp: no game data: " + dir.string() + " has no Media/Zolp-dat1.txt (";
        EXPECT_EQ(r.said.rfind(expected, 0), 0u) << c.what << ": " << r.said;
        EXPECT_NE(r.said.find("build/bin"), std::string::npos) << c.what << ": " << r.said;
        EXPECT_EQ(r.said.find('\n'), r.said.size() - 1) << c.what << ": one line: " << r.said;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramWithoutData, ::testing::Values(ZOLP_DESKTOP, ZOLP_HANDHELD),
                         [](const auto& info) { return info.index == 0 ? "desktop" : "handheld"; });

}  // namespace
