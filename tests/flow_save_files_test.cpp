// The game's save files as a player may have them: lines ended by a lone CR
// (an old editor's), and files that are symbolic links to another folder.
// A won map or an editor save rewrites one line and keeps every other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "flow_play_test_game.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using namespace play_test;

// Rewrites a file of the game folder with every line ended by a lone CR.
void end_lines_with_cr(PlayGame& play, const std::string& file) {
    const std::vector<std::string> lines = play.lines(file);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\r';
    // The store holds one file at a time: a read elsewhere drops whatever it
    // held of this one, so that it is read again from the disk.
    std::string ignored;
    play.rt.line_store().get_line("Media/none.txt", 0, ignored);
}

// Map 0 won with three records, on to map 1, which writes the progress.
void win_map_0(PlayGame& play) {
    play.enter_play();
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::NextMap), EntryPoint::NextMap);
    ASSERT_EQ(play.run(EntryPoint::NextMap, EntryPoint::FrameHead), EntryPoint::FrameHead);
    ASSERT_EQ(play.s.map, 1);
}

const char* const kWonScript = "hold 1-12 205\npress 57\n";  // two cells right, a key for the records

TEST(SaveFiles, ACrOnlyFileKeepsEveryLineAfterAWonMap) {
    for (const char* file : {kRecordsFile, kReplayFile, kPlayerFile}) {
        SCOPED_TRACE(file);
        PlayGame play(kWonScript);
        std::vector<std::string> expected = play.lines(file);
        ASSERT_EQ(expected.size(), std::string(file) == kPlayerFile ? 8u : 3u);
        end_lines_with_cr(play, file);
        win_map_0(play);

        if (std::string(file) == kRecordsFile) expected[0] = "00 0002 ZED 0025 ZED 0001 ZED ";
        if (std::string(file) == kReplayFile) expected[0] = "11";  // the run: two steps right
        if (std::string(file) == kPlayerFile) expected[1] = "A", expected[2] = "B";
        EXPECT_EQ(play.lines(file), expected);
    }
}

TEST(SaveFiles, ACrOnlyMapFileKeepsEveryMapAfterAnEditorSave) {
    const char* const maps = "Media/Zolp-flow-mappe.txt";
    PlayGame play(hold_at(4, {kKeyY}) + hold_at(8, {kKeyY, kKeyStart}) + "press 57\n");
    std::vector<std::string> expected = play.lines(maps);
    ASSERT_EQ(expected.size(), 3u);
    end_lines_with_cr(play, maps);
    play.s.editor = 1;
    play.s.map = 1;
    play.enter_play();
    play.s.giocx = 9;
    play.s.giocy = 12;
    play.s.scelta = 7;
    first_key_frame(play);
    play.drawn_text();
    play.frames(4);
    EXPECT_NE(play.drawn_text().find("MAPPA SALVATA!"), std::string::npos);

    expected[1][12 * 16 + 9] = '0';
    EXPECT_EQ(play.lines(maps), expected);
}

// The records and the player file live in another folder, linked from the
// game's: a won map writes the files the links lead to, and the links stay.
TEST(SaveFiles, LinkedSaveFilesAreWrittenThroughTheirLinks) {
    PlayGame play(kWonScript);
    fs::create_directory("Saves");
    std::vector<std::string> records = play.lines(kRecordsFile), player = play.lines(kPlayerFile);
    for (const char* file : {kRecordsFile, kPlayerFile}) {
        const fs::path target = fs::path("Saves") / fs::path(file).filename();
        fs::rename(file, target);
        fs::create_symlink(".." / target, file);
    }
    win_map_0(play);

    records[0] = "00 0002 ZED 0025 ZED 0001 ZED ";
    player[1] = "A";
    player[2] = "B";
    for (const auto& [file, expected] : {std::pair{kRecordsFile, records}, std::pair{kPlayerFile, player}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(fs::read_symlink(file), ".." / (fs::path("Saves") / fs::path(file).filename()));
        EXPECT_EQ(play.lines(file), expected) << "read through the link: the target";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("Saves"), fs::directory_iterator{}), 2) << "no temporary left";
}

}  // namespace
}  // namespace zolp
