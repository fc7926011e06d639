// zolp-desktop and zolp-handheld started without their game data (one clear
// line and a failed exit, before any window opens), with a configuration
// that cannot run the game (one clear line and a failed exit; the headless
// driver says the same) or where there is no display (one clear line and a
// failed exit, unless SDL_VIDEODRIVER asks for a driver that shows nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string said;
};

// Runs the shell command `command`; its stderr is kept in `dir`.
Outcome run_shell(const std::string& command, const fs::path& dir) {
    const fs::path said = dir / "stderr.txt";
    Outcome r;
    const int raw = std::system((command + " 2>" + said.string()).c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(said);
    std::getline(in, r.said, '\0');
    return r;
}

// Runs `program` (a program and its arguments) with the dummy video driver.
Outcome run(const std::string& program, const fs::path& dir) {
    return run_shell("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program, dir);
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
            const Outcome r = run(program.string(), dir);
            const std::string about = program.filename().string() + ", " + c.what + ": " + r.said;
            EXPECT_EQ(r.status, 1) << about;
            const std::string expected = "zolp: no game data: " + dir.string() + " has no Media/Zolp-dat1.txt (";
            EXPECT_EQ(r.said.rfind(expected, 0), 0u) << about;
            EXPECT_NE(r.said.find("build/bin"), std::string::npos) << about;
            EXPECT_EQ(r.said.find('\n'), r.said.size() - 1) << "one line: " << about;
        }
    }
}

std::string read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using ProgramWithBadConfiguration = zolp::test::TempFolderTest;

TEST_F(ProgramWithBadConfiguration, SaysWhatTheGameLacksThenFailsAndTheShippedOneStarts) {
    const fs::path dir = fs::canonical(dir_);
    const fs::path shipped = fs::path(ZOLP_DESKTOP).parent_path() / "Media";  // laid out beside the programs
    const std::string configuration = read_whole(shipped / "Zolp-dat1.txt");
    std::string garbled(4096, '\0');
    std::mt19937 bytes(22);
    for (char& c : garbled) c = static_cast<char>(bytes() & 0xFF);
    std::string without_keys;
    for (std::size_t at = 0, end = 0; at < configuration.size(); at = end) {
        end = std::min(configuration.find('\n', at), configuration.size() - 1) + 1;
        const std::string line = configuration.substr(at, end - at);
        if (line.rfind("=TAS", 0) != 0) without_keys += line;
    }
    struct Case {
        const char* what;
        std::string configuration;
    };
    const Case cases[] = {
        {"garbled", garbled},
        {"cut short", configuration.substr(0, configuration.find("=TASTI") - 10)},
        {"without its keys", without_keys},
    };
    std::ofstream(dir / "keys.txt") << "end 1000\n";  // the headless driver waits at the title
    fs::copy(shipped, dir / "Media");
    for (const fs::path built : {ZOLP_DESKTOP, ZOLP_HANDHELD, ZOLP_HEADLESS}) {
        // The program beside a copy of the shipped data.
        const fs::path program = dir / built.filename();
        fs::copy_file(built, program);
        const bool headless = built == fs::path(ZOLP_HEADLESS);
        const std::string command = program.string() + (headless ? " --script " + (dir / "keys.txt").string() : "");
        for (const Case& c : cases) {
            std::ofstream(dir / "Media" / "Zolp-dat1.txt", std::ios::binary) << c.configuration;
            const Outcome r = run(command, dir);
            const std::string about = program.filename().string() + ", " + c.what + ": " + r.said;
            EXPECT_EQ(r.status, 1) << about;
            const std::string expected = "zolp: " + (dir / "Media" / "Zolp-dat1.txt").string() +
                                         ": the game cannot start on its configuration (";
            EXPECT_EQ(r.said.rfind(expected, 0), 0u) << about;
            EXPECT_NE(r.said.find("no direction keys (a =TASTI line)"), std::string::npos) << about;
            EXPECT_EQ(r.said.find('\n'), r.said.size() - 1) << "one line: " << about;
        }
        // The shipped configuration: the programs wait at the title until
        // they are stopped, the headless one until its script ends.
        std::ofstream(dir / "Media" / "Zolp-dat1.txt", std::ios::binary) << configuration;
        const Outcome r = run((headless ? "" : "timeout 2 ") + command, dir);
        EXPECT_EQ(r.status, headless ? 0 : 124) << program.filename().string() << ": " << r.said;
        EXPECT_EQ(r.said, "") << program.filename().string();
        fs::remove(program);
    }
}

using ProgramWithoutDisplay = zolp::test::TempFolderTest;

TEST_F(ProgramWithoutDisplay, SaysSoOnOneLineThenFailsUnlessTheDriverIsAskedFor) {
    struct Case {
        const char* driver;  // SDL_VIDEODRIVER, or "" for none
        int status;          // 124: still running when `timeout` stopped it
        const char* said;
    };
    const Case cases[] = {
        {"",
         1,
         "zolp: no display to open the game's window on: start the game from a desktop session, with DISPLAY "
         "set (e.g. DISPLAY=:0) or over ssh with X forwarding (ssh -X)\n"},
        {"offscreen", 124, ""},
    };
    for (const char* program : {ZOLP_DESKTOP, ZOLP_HANDHELD}) {
        for (const Case& c : cases) {
            // As over ssh: no display named, and a runtime folder of the
            // test's own, where no display server of the machine is found.
            const std::string driver = *c.driver ? std::string("SDL_VIDEODRIVER=") + c.driver : "-u SDL_VIDEODRIVER";
            const Outcome r = run_shell("env -u DISPLAY -u WAYLAND_DISPLAY " + driver + " XDG_RUNTIME_DIR=" +
                                            dir_.string() + " SDL_AUDIODRIVER=dummy timeout 3 " + program,
                                        dir_);
            const std::string about = fs::path(program).filename().string() + ", driver '" + c.driver + "'";
            EXPECT_EQ(r.status, c.status) << about << ": " << r.said;
            EXPECT_EQ(r.said, c.said) << about;
        }
    }
}

}  // namespace
