// A player file edited by hand: an option line whose number stands for no
// option still lets the game start and play, and the options stored at the
// menu's last entry put a valid line in its place.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "flow/main_program.h"
#include "maps_shipped_game.h"
#include "test_keys.h"

namespace zolp::test {
namespace {

// From the title into map 0 and one move down, Select with Start back to the
// menu, down to its last entry and B there, which stores the options and
// ends the program.
const char* const kPlayAndQuit =
    "press 57\n"
    "hold 19 200\n"
    "hold 20 48\n"
    "hold 30-33 208\n"
    "hold 46-49 18 31\n"
    "hold 60-70 208\n"
    "hold 72 48\n"
    "end 200\n";

TEST(PlayerOptions, ALineOutOfRangeReadsAsTheDefaultAndTheSaveWritesItValid) {
    // Every option valid and away from its default except turbo, which would
    // change the key period: sounds, walls and glass off, turbo off, Italian.
    const std::vector<std::string> player = {"PL1", "A", "C", "1", "1", "1", "0", "1"};
    const char* const values[] = {"-1", "2", "3", "7", "99999", "on"};
    for (int line = 3; line <= 7; ++line) {
        for (const char* value : values) {
            SCOPED_TRACE(testing::Message() << "line " << line << " = " << value);
            ShippedFolder folder;
            std::vector<std::string> lines = player;
            lines[static_cast<std::size_t>(line)] = value;
            {
                std::ofstream out(folder.path() / "Media/Zolp-gioc.txt", std::ios::binary);
                for (const std::string& text : lines) out << text << "\r\n";
            }
            HeadlessBackend backend(test_keys::script_of(kPlayAndQuit));
            Number steps = 0, entry = 0, last_entry = -1;
            const int status = AvvioPROGRAMMA(backend, Build::Desktop, folder.path().string(), 1, [&](const Game& g) {
                steps = g.s.passi;
                entry = g.s.opz;
                last_entry = g.s.ttmenu;
            });
            EXPECT_EQ(status, 0);
            EXPECT_EQ(steps, 1) << "the move was played";
            EXPECT_EQ(entry, last_entry) << "the last entry ended the program";
            // Every option's default (on, on, on, off, English) is stored as 0.
            std::vector<std::string> expected = player;
            expected[static_cast<std::size_t>(line)] = "0";
            EXPECT_EQ(file_lines(folder.path() / "Media/Zolp-gioc.txt"), expected);
        }
    }
}

}  // namespace
}  // namespace zolp::test
