// Map 0 of the shipped set won through the whole program, from the title on,
// on save files as editors and file systems leave them: a byte order mark at
// the start, line ends converted twice (CR CR LF), a records file that is a
// FIFO, files saved as UTF-16. A file that can be read is read as the game
// wrote it and rewritten as the game writes it; one that cannot is left
// alone, and the run that could not save to it ends with the line store's
// error.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "draw_log_reading.h"
#include "flow/main_program.h"
#include "maps_shipped_game.h"
#include "test_keys.h"
#include "utf16_text.h"

namespace zolp::test::won_map_files {

const char* const kRecords = "Media/Zolp-sch1-punti.txt";
const char* const kReplays = "Media/Zolp-sch1-memo.txt";
const char* const kPlayer = "Media/Zolp-gioc.txt";
const char* const kByteOrderMark = "\xEF\xBB\xBF";
// Map 0's records as a new map's: every win beats them.
const char* const kBeatenRecords = "00 9999 --- ---- --- 9999 --- ";

std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_lines(const fs::path& path, const std::vector<std::string>& lines, const std::string& mark,
                 const std::string& end) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << mark;
    for (const std::string& line : lines) out << line << end;
}

// From the title into map 0, its stored replay's moves played with the
// arrows (each held across one key frame, a move every 8 frames), a key for
// the records screen, and on into map 1 until the script ends, which ends
// the program as its end does.
std::string winning_script() {
    const int arrows[] = {200, 205, 208, 203};
    std::string script = "press 57\nhold 19 200\nhold 20 48\n";
    int tick = 30;
    const std::string replay = file_lines(shipped_media("Zolp-sch1-memo.txt")).at(0);
    for (char move : replay) {
        if (move < '0' || move > '3') continue;  // a letter opens a page only when watched
        script += "hold " + std::to_string(tick) + "-" + std::to_string(tick + 3) + " " +
                  std::to_string(arrows[move - '0']) + "\n";
        tick += 8;
    }
    return script + "press 57\nend " + std::to_string(tick + 100) + "\n";
}

struct WonRun {
    int status = -1;
    std::string said;  // stderr
    Number map = -1;   // where the program ended
    std::vector<DrawCall> calls;
    int font = 0;
};

// A copy of the shipped data with map 0's records beaten by any win, and
// `prepare` applied to it before the program runs.
WonRun win_map_0(const ShippedFolder& folder, const std::function<void(const fs::path&)>& prepare) {
    std::vector<std::string> records = file_lines(folder.path() / kRecords);
    records.at(0) = kBeatenRecords;
    write_lines(folder.path() / kRecords, records, "", "\r\n");
    prepare(folder.path());
    HeadlessBackend backend(test_keys::script_of(winning_script()));
    WonRun r;
    ::testing::internal::CaptureStderr();
    r.status = AvvioPROGRAMMA(
        backend, Build::Desktop, folder.path().string(), 1,
        [&](const Game& g) {
            r.map = g.s.map;
            r.font = static_cast<int>(g.s.chchr);
        },
        &r.calls);
    r.said = ::testing::internal::GetCapturedStderr();
    return r;
}

// Each save file read as the game wrote it, with a byte order mark or lines
// ended by CR CR LF, gives the same files after the won map as the file the
// game wrote: the player's record line 0 under the player's name, every
// other line where it was, CR LF ends and no mark.
TEST(WonMapFiles, ASaveFileAsAnEditorLeftItIsReadAndRewrittenAsTheGameWroteIt) {
    ShippedFolder reference_folder;
    const WonRun reference = win_map_0(reference_folder, [](const fs::path&) {});
    ASSERT_EQ(reference.status, 0) << reference.said;
    ASSERT_EQ(reference.map, 1) << "map 0 won";
    const std::vector<std::string> records = file_lines(reference_folder.path() / kRecords);
    ASSERT_EQ(records.size(), 30u);
    EXPECT_EQ(records[0], "00 0058 PL1 0075 PL1 0010 PL1 ");

    struct Case {
        const char* what;
        std::vector<const char*> files;
        const char* mark;
        const char* end;
    };
    const Case cases[] = {
        {"a byte order mark on the records and the player file", {kRecords, kPlayer}, kByteOrderMark, "\r\n"},
        {"a byte order mark on the replays", {kReplays}, kByteOrderMark, "\r\n"},
        {"CR CR LF line ends on the records", {kRecords}, "", "\r\r\n"},
        {"CR CR LF line ends on the replays and the player file", {kReplays, kPlayer}, "", "\r\r\n"},
        {"both on every save file", {kRecords, kReplays, kPlayer}, kByteOrderMark, "\r\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedFolder folder;
        const WonRun r = win_map_0(folder, [&](const fs::path& at) {
            for (const char* file : c.files) write_lines(at / file, file_lines(at / file), c.mark, c.end);
        });
        EXPECT_EQ(r.status, 0) << r.said;
        EXPECT_EQ(r.said, "");
        EXPECT_EQ(r.map, 1) << "map 0 won";
        for (const char* file : {kRecords, kReplays, kPlayer}) {
            EXPECT_EQ(bytes_of(folder.path() / file), bytes_of(reference_folder.path() / file)) << file;
        }
    }
}

// A records file that is a FIFO cannot be read, so the records put to it
// are dropped rather than written over it: the records screen says so, the
// stderr line names the file, the FIFO stays, and the run ends with 7.
TEST(WonMapFiles, RecordsDroppedForAFileThatCannotBeReadEndTheRunWithError7) {
    ShippedFolder folder;
    const fs::path records = folder.path() / kRecords;
    const WonRun r = win_map_0(folder, [&](const fs::path&) {
        fs::remove(records);
        ASSERT_EQ(::mkfifo(records.c_str(), 0600), 0);
    });
    EXPECT_EQ(r.status, kErrorLineStore);
    EXPECT_EQ(r.map, 1) << "map 0 won";
    EXPECT_EQ(r.said,
              "zolp: cannot write Media/Zolp-sch1-punti.txt: it could not be read (it is not a regular file); "
              "the file is left as it was, the lines put to it are dropped\n"
              "zolp: runtime error 7\n");
    EXPECT_TRUE(has_text(r.calls, r.font, "RECORDS NOT SAVED!")) << "the notice on the records screen";
    EXPECT_EQ(fs::symlink_status(records).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(folder.path() / "Media/Zolp-sch1-punti.txt.tmp"));
}

// The records and the player file in UTF-16 are no text the game reads: they
// read as no lines, and the lines put to them are dropped rather than
// written over them. The records screen says so, a stderr line names each
// file and its encoding, both files stay byte for byte, and the run ends
// with 7.
TEST(WonMapFiles, RecordsAndAPlayerFileInUtf16AreLeftByteForByteAndTheRunEndsWithError7) {
    for (bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "UTF-16 BE" : "UTF-16 LE");
        ShippedFolder folder;
        std::map<std::string, std::string> before;
        const WonRun r = win_map_0(folder, [&](const fs::path& at) {
            for (const char* file : {kRecords, kPlayer}) {
                before[file] = utf16(bytes_of(at / file), big_endian);
                std::ofstream(at / file, std::ios::binary | std::ios::trunc) << before[file];
            }
        });
        EXPECT_EQ(r.status, kErrorLineStore);
        EXPECT_EQ(r.map, 1) << "map 0 won";
        const std::string dropped =
            ": it could not be read (it is in UTF-16; save it as plain text or UTF-8); "
            "the file is left as it was, the lines put to it are dropped\n"
            "zolp: runtime error 7\n";
        EXPECT_EQ(r.said, "zolp: cannot write Media/Zolp-sch1-punti.txt" + dropped +
                              "zolp: cannot write Media/Zolp-gioc.txt" + dropped);
        EXPECT_TRUE(has_text(r.calls, r.font, "RECORDS NOT SAVED!")) << "the notice on the records screen";
        for (const char* file : {kRecords, kPlayer}) EXPECT_EQ(bytes_of(folder.path() / file), before[file]) << file;
    }
}

}  // namespace zolp::test::won_map_files
