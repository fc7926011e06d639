// The program's end: its write-back is reported once, and a failed one
// shows in the exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flow/main_program.h"
#include "bounded_run.h"
#include "flow_menu_test_game.h"
#include "utf16_text.h"

namespace zolp::test {
namespace {

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ProgramEnd, AFailedWriteBackIsPrintedOnceAndEndsWithError7) {
    // From the title down to the menu's last entry, whose B stores the
    // options in the player file and ends the program; the player file's
    // path is a folder, so nothing can be written there.
    const char* script = "press 57\nhold 5-10 208\nhold 12 48\nhold 14-20 208\nhold 25 48\nend 40";
    for (bool with_end_hook : {false, true}) {
        SCOPED_TRACE(with_end_hook);
        FolderCopy folder;
        fs::remove(folder.path() / "Media/Zolp-gioc.txt");
        fs::create_directory(folder.path() / "Media/Zolp-gioc.txt");
        HeadlessBackend backend(script_of(script));
        bool ended = false;
        ::testing::internal::CaptureStderr();
        const int status = AvvioPROGRAMMA(backend, Build::Desktop, folder.path().string(), 1,
                                          with_end_hook ? [&](const Game&) { ended = true; }
                                                        : std::function<void(const Game&)>{});
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, with_end_hook);
        EXPECT_EQ(status, kErrorLineStore);
        EXPECT_EQ(count(said, "cannot write Media/Zolp-gioc.txt"), 1) << said;
        EXPECT_TRUE(fs::is_empty(folder.path() / "Media/Zolp-gioc.txt"));
    }
}

// A player file that cannot be read whole (a FIFO with no writer, a link to a
// device that never ends) is neither waited on nor read without end: the game
// starts, plays on with no player, ends, and leaves the path as it was.
TEST(ProgramEnd, APlayerFileThatCannotBeReadWholeIsNotWaitedOnNorReplaced) {
    const char* script = "press 57\nhold 5-10 208\nhold 12 48\nhold 14-20 208\nhold 25 48\nend 40";
    struct Case {
        const char* name;
        void (*make)(const char* path);
        fs::file_type type;
    };
    const Case cases[] = {
        {"a FIFO", [](const char* p) { ASSERT_EQ(::mkfifo(p, 0600), 0); }, fs::file_type::fifo},
        {"a link to /dev/zero", [](const char* p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderCopy folder;
        const fs::path player = folder.path() / "Media/Zolp-gioc.txt";
        fs::remove(player);
        c.make(player.c_str());
        EXPECT_TRUE(runs_within(20, [&] {
            HeadlessBackend backend(script_of(script));
            ::testing::internal::CaptureStderr();
            const int status = AvvioPROGRAMMA(backend, Build::Desktop, folder.path().string(), 1);
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, kErrorLineStore) << "the options could not be stored";
            EXPECT_EQ(count(said, "cannot write Media/Zolp-gioc.txt: it could not be read (it is not a regular file)"), 1)
                << said;
        }));
        EXPECT_EQ(fs::symlink_status(player).type(), c.type);
        if (c.type == fs::file_type::symlink) {
            EXPECT_EQ(fs::read_symlink(player), "/dev/zero");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(player.parent_path()), fs::directory_iterator{}),
                  std::distance(fs::directory_iterator(fs::path(ZOLP_TEST_DATA) / "flow_menu/Media"),
                                fs::directory_iterator{}))
            << "nothing made beside it";
    }
}

// A player file in UTF-16 is no text the game reads: the menu's last entry
// cannot store the options in it and says so on screen, the stderr line names
// the file and its encoding, the file stays byte for byte, and the program
// ends with 7.
TEST(ProgramEnd, OptionsPutToAPlayerFileInUtf16AreToldAsNotSavedAndTheFileStaysAsItWas) {
    const char* script = "press 57\nhold 5-10 208\nhold 12 48\nhold 14-20 208\nhold 25 48\nend 40";
    for (bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "UTF-16 BE" : "UTF-16 LE");
        FolderCopy folder;
        const fs::path player = folder.path() / "Media/Zolp-gioc.txt";
        std::string text;
        for (const std::string& line : folder.lines("Media/Zolp-gioc.txt")) text += line + "\r\n";
        const std::string before = utf16(text, big_endian);
        std::ofstream(player, std::ios::binary | std::ios::trunc) << before;
        HeadlessBackend backend(script_of(script));
        std::vector<DrawCall> calls;
        int font = 0;
        ::testing::internal::CaptureStderr();
        const int status = AvvioPROGRAMMA(backend, Build::Desktop, folder.path().string(), 1,
                                          [&](const Game& g) { font = static_cast<int>(g.s.chchr); }, &calls);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, kErrorLineStore);
        EXPECT_EQ(said,
                  "zolp: cannot write Media/Zolp-gioc.txt: it could not be read (it is in UTF-16; save it as plain "
                  "text or UTF-8); the file is left as it was, the lines put to it are dropped\n"
                  "zolp: runtime error 7\n");
        EXPECT_TRUE(has_text(calls, font, "OPTIONS NOT SAVED!"));
        std::ifstream in(player, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    }
}

TEST(ProgramEnd, AWriteBackThatWorksEndsWithStatus0) {
    FolderCopy folder;
    HeadlessBackend backend(script_of("press 57\nhold 5-10 208\nhold 14-20 208\nhold 25 48\nend 40"));
    ::testing::internal::CaptureStderr();
    const int status = AvvioPROGRAMMA(backend, Build::Desktop, folder.path().string(), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(folder.lines("Media/Zolp-gioc.txt").size(), 8u) << "the options were stored";
}

}  // namespace
}  // namespace zolp::test
