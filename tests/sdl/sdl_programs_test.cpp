// zolp-desktop and zolp-handheld started without their game data: one clear
// line and a failed exit, before any window opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "temp_folder.h"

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

using ProgramWithoutData = zolp::test::TempFolderTest;

TEST_F(ProgramWithoutData, SaysWhatIsMissingAndWhereThenFails) {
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
    const fs::path dir = fs::canonical(dir_);  // as the program finds its own folder
    for (const fs::path built : {ZOLP_DESKTOP, ZOLP_HANDHELD}) {
        // The program alone in a folder: it looks for Media/ beside itself.
        const fs::path program = dir / built.filename();
        fs::copy_file(built, program);
        for (const Case& c : cases) {
            fs::remove_all(dir / "Media");
            c.lay_out(dir);
            const Outcome r = run(program, dir);
            const std::string about = program.filename().string() + ", " + c.what + ": " + r.said;
            EXPECT_EQ(r.status, 1) << about;
            const std::string expected = "zolp: no game data: " + dir.string() + " has no Media/Zolp-dat1.txt (";
            EXPECT_EQ(r.said.rfind(expected, 0), 0u) << about;
            EXPECT_NE(r.said.find("build/bin"), std::string::npos) << about;
            EXPECT_EQ(r.said.find('\n'), r.said.size() - 1) << "one line: " << about;
        }
    }
}

}  // namespace
