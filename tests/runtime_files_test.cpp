// The runtime's line files: failed write-backs are recorded as error 7 and
// reported on stderr wherever they happen, and the changes are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "temp_folder.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

// Each helper is static and shared by the tests below: read gives a file's bytes, start runs
// runtime_startup with or without the debug switch, and count counts a text's occurrences in the
// captured stderr.
class RuntimeFiles : public test::TempFolderTest {
protected:
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void start(Runtime& rt, bool debug) {
        WindowSettings settings;
        settings.debug = debug;
        rt.runtime_startup(settings, "");
    }
    static int count(const std::string& text, const std::string& part) {
        int n = 0;
        // Each search starts one past the last match, so overlapping matches count: "aa" in "aaa"
        // gives 2.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

enum class WriteBack { OnSwitch, OnFlush, AtTheEnd };

TEST_F(RuntimeFiles, FailedWriteBackRecordsError7AndNamesTheFileWhateverTheDebugSwitch) {
    const fs::path folder = dir_ / "not-yet";  // writing into it fails until it exists
    const std::string file = (folder / "a.txt").string();
    // Six runs, each debug setting with each write-back moment, each with its own backend and
    // runtime so no error or pending line carries over from the run before.
    for (bool debug : {false, true}) {
        for (WriteBack when : {WriteBack::OnSwitch, WriteBack::OnFlush, WriteBack::AtTheEnd}) {
            SCOPED_TRACE(testing::Message() << "debug " << debug << ", write-back " << static_cast<int>(when));
            HeadlessBackend backend;
            Runtime rt(backend, 1);
            start(rt, debug);
            // The put only stores the line, so the error stays 0; the missing folder shows only
            // when the line is written back.
            rt.file_put_line(file, 0, "kept");
            EXPECT_EQ(rt.error(), 0);

            ::testing::internal::CaptureStderr();
            switch (when) {
                // Reading another file makes the runtime switch files, and the switch writes back
                // a.txt; other.txt does not exist, so the read gives "NO_FILE".
                case WriteBack::OnSwitch: EXPECT_EQ(rt.file_get_line(path("other.txt"), 0), "NO_FILE"); break;
                case WriteBack::OnFlush: EXPECT_FALSE(rt.file_flush()); break;
                case WriteBack::AtTheEnd: EXPECT_FALSE(rt.shutdown()); break;
            }
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(rt.error(), kErrorLineStore);
            // The failure line appears exactly once with either debug setting, while the "runtime
            // error 7" report appears only when debug is on.
            EXPECT_EQ(count(said, "cannot write " + file + ": No such file or directory;"), 1) << said;
            EXPECT_EQ(count(said, "runtime error 7"), debug ? 1 : 0) << said;
            // After shutdown the runtime is not used again, so the checks that the line was kept
            // apply only to the other two moments.
            if (when == WriteBack::AtTheEnd) continue;

            // The lines were kept: still read, and written once writing works.
            EXPECT_EQ(rt.file_get_line(file, 0), "kept");
            // With the folder now present, the retry writes the kept line with a "\r\n" ending.
            fs::create_directory(folder);
            EXPECT_TRUE(rt.file_flush());
            EXPECT_EQ(read(file), "kept\r\n");
            // Removing the folder makes writing fail again in the next run.
            fs::remove_all(folder);
        }
    }
}

TEST_F(RuntimeFiles, TheEndReportsAFailedWriteBackOnce) {
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    start(rt, false);
    const std::string file = path("not-yet/a.txt");
    rt.file_put_line(file, 0, "x");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(rt.shutdown());
    // The second shutdown returns false again but prints nothing new, which the count of one below
    // checks.
    EXPECT_FALSE(rt.shutdown()) << "the answer stays";
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "cannot write " + file), 1) << said;
}

// Every write-back retries a failed file; its failure is printed (and error 7
// recorded) once, not once per retry.
TEST_F(RuntimeFiles, AFileFailingOnEveryRetryIsPrintedOnce) {
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    start(rt, true);
    const std::string file = path("not-yet/a.txt");
    rt.file_put_line(file, 0, "x");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(rt.file_flush());
    EXPECT_FALSE(rt.file_flush());
    rt.file_put_line(path("other.txt"), 0, "y");  // a switch and a write-back: the retry of a.txt
    EXPECT_FALSE(rt.file_flush());
    EXPECT_FALSE(rt.shutdown());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "cannot write " + file), 1) << said;
    EXPECT_EQ(count(said, "runtime error 7"), 1) << said;
    // Four write-backs leave only two "zolp:" lines in all.
    EXPECT_EQ(count(said, "zolp:"), 2) << said;
    // Writing a.txt fails, but other.txt is still written.
    EXPECT_EQ(read(path("other.txt")), "y\r\n");
}

TEST_F(RuntimeFiles, PutsToAFileThatCannotBeReadAreReportedTheSameWay) {
    // A directory with a text file's name cannot be read as a line file, so its write-back fails
    // with the "could not be read" message.
    const std::string folder = path("folder.txt");
    fs::create_directory(folder);
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    start(rt, false);
    rt.file_put_line(folder, 0, "x");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(rt.file_flush());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rt.error(), kErrorLineStore);
    EXPECT_EQ(count(said, "cannot write " + folder + ": it could not be read (Is a directory);"), 1) << said;
    // The failed write-back leaves the directory empty.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(RuntimeFiles, FlushIsTrueWhenNothingIsPendingOrTheFileIsOnDisk) {
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    start(rt, true);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rt.file_flush());
    const std::string file = path("a.txt");
    rt.file_put_line(file, 2, "map");
    EXPECT_TRUE(rt.file_flush());
    EXPECT_EQ(read(file), "\r\n\r\nmap\r\n");
    // A flush with nothing pending is true, and no flush here prints anything.
    EXPECT_TRUE(rt.file_flush());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(rt.error(), 0);
}

}  // namespace
}  // namespace zolp
