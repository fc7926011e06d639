#include "platform/line_store.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <utility>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bounded_run.h"
#include "temp_folder.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;

class LineStoreTest : public test::TempFolderTest {
protected:
    static void write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::string get(const std::string& file, int line) {
        std::string out;
        store_.get_line(file, line, out);
        return out;
    }
    std::vector<std::string> folder_entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    LineStore store_;
};

TEST_F(LineStoreTest, MissingFileAnswersNoFileOnceThenNoData) {
    const std::string missing = path("missing.txt");
    EXPECT_EQ(get(missing, 7), "NO_FILE");
    EXPECT_EQ(get(missing, 7), "NO_DATA");
    EXPECT_EQ(get(missing, 0), "NO_DATA");

    // Switching away and back is a fresh switch to a missing file.
    write(path("other.txt"), "x\n");
    EXPECT_EQ(get(path("other.txt"), 0), "x");
    EXPECT_EQ(get(missing, 0), "NO_FILE");

    EXPECT_TRUE(store_.flush());
    EXPECT_FALSE(fs::exists(missing));  // reading never creates a file
}

TEST_F(LineStoreTest, LinesOutsideTheStoreAreRefused) {
    const std::string file = path("a.txt");
    write(file, "zero\n");
    for (int line : {-1, 256, 1000, INT_MIN, INT_MAX}) {
        std::string out = "unchanged";
        EXPECT_FALSE(store_.get_line(file, line, out)) << line;
        EXPECT_EQ(out, "NO_DATA") << line;
        EXPECT_FALSE(store_.put_line(file, line, "text")) << line;
    }
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(file), "zero\n");
}

TEST_F(LineStoreTest, ReadingSplitsLinesAndDropsTrailingControlBytes) {
    const std::string file = path("a.txt");
    write(file, "first\r\nsecond\n\nfourth \t\x01\r\n  lead\x7f\n\xe9t\xe9\x1f");
    const char* expected[] = {"first", "second", "NO_DATA", "fourth ", "  lead\x7f", "\xe9t\xe9",
                              "NO_DATA"};
    for (int line = 0; line < 7; ++line) EXPECT_EQ(get(file, line), expected[line]) << line;
    EXPECT_EQ(get(file, 255), "NO_DATA");
}

// LF, CR LF, a run of CRs before an LF and a lone CR each end one line,
// mixed in one file as editors and converters may leave it, after a byte
// order mark that is no part of the first line; the write-back keeps every
// line, ended by CR LF, and no mark.
TEST_F(LineStoreTest, EachKindOfLineEndEndsOneLineAndEveryLineIsWrittenBack) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR only", "00 one\r01 two\r02 three\r", {"00 one", "01 two", "02 three"}},
        {"CR only, no last end", "a\rb", {"a", "b"}},
        {"all three mixed", "lf\ncrlf\r\ncr\rlast", {"lf", "crlf", "cr", "last"}},
        {"LF CR is two ends", "a\n\rb\n\r", {"a", "", "b", ""}},
        {"CR CR LF, a CR LF file converted once more, is one end", "00 one\r\r\n01 two\r\r\n", {"00 one", "01 two"}},
        {"any run of CRs before an LF is one end", "a\r\r\r\nb\r\r\r\r\n", {"a", "b"}},
        {"CR CR without an LF is two ends", "a\r\rb\r\r", {"a", "", "b", ""}},
        {"a run of CRs without an LF ends a line each", "a\r\r\rb", {"a", "", "", "b"}},
        {"a byte order mark is no part of the first line", "\xEF\xBB\xBF" "00 one\r\n01 two", {"00 one", "01 two"}},
        {"a byte order mark alone is an empty file", "\xEF\xBB\xBF", {}},
        {"a byte order mark before a line end", "\xEF\xBB\xBF\r\nx", {"", "x"}},
        {"a byte order mark after the start is text", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
        {"part of a mark is text", "\xEF\xBBx\n", {"\xEF\xBBx"}},
        {"empty lines of each kind", "\r\n\r\n\rx", {"", "", "", "x"}},
        {"control bytes before a CR are dropped", "a \x01\rb\t\r\nc", {"a ", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("mixed.txt");
        write(file, c.content);
        LineStore store;
        std::string out;
        for (std::size_t line = 0; line < c.lines.size(); ++line) {
            store.get_line(file, static_cast<int>(line), out);
            EXPECT_EQ(out, c.lines[line].empty() ? "NO_DATA" : c.lines[line]) << line;
        }
        store.get_line(file, static_cast<int>(c.lines.size()), out);
        EXPECT_EQ(out, "NO_DATA") << "no line beyond";

        const int put = static_cast<int>(c.lines.size()) + 1;
        ASSERT_TRUE(store.put_line(file, put, "put"));
        EXPECT_TRUE(store.flush());
        std::string expected;
        for (const std::string& line : c.lines) expected += line + "\r\n";
        EXPECT_EQ(read(file), expected + "\r\nput\r\n");
    }
}

// A file that starts with a UTF-16 byte order mark, FF FE or FE FF (a
// UTF-32 LE mark starts so too), is no text the store reads: it reads as no
// lines, and the puts to it are dropped at its write-back, with a reason
// that names the encoding, the file left byte for byte. Those bytes after the
// start, or one of them alone, are text.
TEST_F(LineStoreTest, AFileInUtf16ReadsAsNoLinesAndIsLeftByteForByte) {
    using namespace std::string_literals;
    const std::string in_utf16 = "it is in UTF-16; save it as plain text or UTF-8";
    struct Case {
        const char* name;
        std::string content;
        const char* line0;  // "NO_FILE": the file cannot be read
    };
    const Case cases[] = {
        {"UTF-16 LE", "\xFF\xFE" "f\0i\0r\0s\0t\0\r\0\n\0"s, "NO_FILE"},
        {"UTF-16 BE", "\xFE\xFF" "\0f\0i\0r\0s\0t\0\r\0\n"s, "NO_FILE"},
        {"UTF-32 LE", "\xFF\xFE\0\0" "f\0\0\0\n\0\0\0"s, "NO_FILE"},
        {"a UTF-16 mark alone", "\xFF\xFE", "NO_FILE"},
        {"the mark after the start is text", "first \xFF\xFE\n", "first \xFF\xFE"},
        {"one of its bytes is text", "\xFF" "first\n", "\xFF" "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("records.txt");
        write(file, c.content);
        const bool text = c.line0 != std::string("NO_FILE");
        LineStore store;
        EXPECT_EQ(store.why_unreadable(file), text ? "" : in_utf16);
        std::string out;
        store.get_line(file, 0, out);
        EXPECT_EQ(out, c.line0);
        store.get_line(file, 1, out);
        EXPECT_EQ(out, "NO_DATA");
        if (text) continue;

        ASSERT_TRUE(store.put_line(file, 0, "put"));
        EXPECT_FALSE(store.flush());
        const auto failures = store.take_failures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].reason, "it could not be read (" + in_utf16 + ")");
        EXPECT_FALSE(failures[0].kept);
        EXPECT_EQ(read(file), c.content);
        EXPECT_EQ(folder_entries(), std::vector<std::string>{"records.txt"}) << "no temporary left";
    }
}

TEST_F(LineStoreTest, SamePathReadsFromTheCache) {
    const std::string a = path("a.txt");
    write(a, "one\n");
    write(path("b.txt"), "bee\n");
    EXPECT_EQ(get(a, 0), "one");
    write(a, "changed\n");
    EXPECT_EQ(get(a, 0), "one");
    EXPECT_EQ(get(path("b.txt"), 0), "bee");
    EXPECT_EQ(get(a, 0), "changed");
}

TEST_F(LineStoreTest, SwitchingWritesTheChangedFileBackWithCrLf) {
    const std::string a = path("a.txt");
    write(a, "one\ntwo\n");
    EXPECT_TRUE(store_.put_line(a, 3, "four"));
    EXPECT_TRUE(store_.put_line(a, 0, "o\r\nn\re\n"));
    EXPECT_EQ(get(a, 0), "one");
    EXPECT_EQ(read(a), "one\ntwo\n");  // nothing written before the switch

    write(path("b.txt"), "");
    EXPECT_EQ(get(path("b.txt"), 0), "NO_DATA");
    EXPECT_EQ(read(a), "one\r\ntwo\r\n\r\nfour\r\n");
}

TEST_F(LineStoreTest, OnlyChangedFilesAreWritten) {
    const std::string a = path("a.txt");
    const std::string original = "one\ntwo \x01\n";
    write(a, original);
    const auto old_time = fs::last_write_time(a) - std::chrono::hours(24);
    fs::last_write_time(a, old_time);

    EXPECT_EQ(get(a, 1), "two ");
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(get(path("b.txt"), 0), "NO_FILE");
    EXPECT_EQ(read(a), original);
    EXPECT_EQ(fs::last_write_time(a), old_time);

    // After a successful flush the cache is clean: switching away does not
    // write the file a second time.
    EXPECT_TRUE(store_.put_line(a, 1, "2"));
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(a), "one\r\n2\r\n");
    fs::last_write_time(a, old_time);
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(get(path("b.txt"), 0), "NO_FILE");
    EXPECT_EQ(fs::last_write_time(a), old_time);
}

TEST_F(LineStoreTest, PutOnMissingFileCreatesItAtFlush) {
    const std::string file = path("new.txt");
    EXPECT_TRUE(store_.put_line(file, 2, "x"));
    EXPECT_EQ(get(file, 2), "x");  // a put line is read back, not "NO_FILE"
    EXPECT_EQ(get(file, 0), "NO_DATA");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(file), "\r\n\r\nx\r\n");
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"new.txt"});
}

TEST_F(LineStoreTest, PathThatCannotBeReadIsNeverOverwritten) {
    const std::string folder = path("folder.txt");
    fs::create_directory(folder);
    const std::string plain = path("plain");
    write(plain, "file\n");
    const std::string under_file = plain + "/child.txt";

    for (const std::string& file : {folder, under_file}) {
        EXPECT_EQ(get(file, 0), "NO_FILE") << file;
        EXPECT_TRUE(store_.put_line(file, 0, "kept in memory")) << file;
        EXPECT_EQ(get(file, 0), "kept in memory") << file;
        EXPECT_FALSE(store_.flush()) << file;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(read(plain), "file\n");
    EXPECT_EQ(folder_entries().size(), 2u);
}

// Only a regular file of at most 64 MiB is read. Anything else that exists
// is a file that cannot be read: never waited on, never read without end,
// never replaced by a write-back.
TEST_F(LineStoreTest, WhatCannotBeReadWholeIsNeitherWaitedOnNorReplaced) {
    constexpr off_t kBound = off_t{64} << 20;
    const auto file_of_size = [](const std::string& file, off_t size) {
        write(file, "first\n");
        ASSERT_EQ(::truncate(file.c_str(), size), 0);
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;  // "" when the file is read
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is not a regular file"},
        {"a file one byte over 64 MiB", [&](const std::string& p) { file_of_size(p, kBound + 1); },
         "it is larger than 64 MiB"},
        {"a file under 64 MiB", [&](const std::string& p) { file_of_size(p, 4096); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("player.txt");
        c.make(file);
        struct stat before;
        ASSERT_EQ(::lstat(file.c_str(), &before), 0);
        const bool readable = *c.reason == '\0';

        EXPECT_TRUE(test::runs_within(20, [&] {
            LineStore store;
            std::string out;
            store.get_line(file, 0, out);
            EXPECT_EQ(out, readable ? "first" : "NO_FILE");
            if (readable) return;
            ASSERT_TRUE(store.put_line(file, 0, "put"));
            EXPECT_FALSE(store.flush());
            const auto failures = store.take_failures();
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].reason, std::string("it could not be read (") + c.reason + ")");
            EXPECT_FALSE(failures[0].kept);
        }));

        struct stat after;
        ASSERT_EQ(::lstat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "still what it was";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(folder_entries(), std::vector<std::string>{"player.txt"}) << "no temporary left";
        fs::remove_all(file);
    }
}

// A missing file that became something else than a file before its
// write-back is not replaced.
TEST_F(LineStoreTest, WriteBackReplacesOnlyAMissingOrRegularFile) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("records.txt");
        LineStore store;
        ASSERT_TRUE(store.put_line(file, 0, "put"));
        c.make(file);
        EXPECT_FALSE(store.flush());
        const auto failures = store.take_failures();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].reason, c.reason);
        EXPECT_TRUE(failures[0].kept);
        EXPECT_EQ(fs::symlink_status(file).type(),
                  c.reason == std::string("Is a directory") ? fs::file_type::directory : fs::file_type::fifo);
        EXPECT_EQ(folder_entries(), std::vector<std::string>{"records.txt"}) << "no temporary left";
        fs::remove_all(file);
    }
}

// A save file that is a symbolic link is written through it: the file at the
// end of the chain of links is replaced by way of a temporary beside it, and
// every link stays as it was.
TEST_F(LineStoreTest, WritingThroughLinksReplacesTheFileTheyLeadTo) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> its target, made in order
        const char* file;  // where the bytes end up, under the test folder; "" when nowhere
        const char* reason;  // the failure, when it fails
    };
    const Case cases[] = {
        {"absolute link", {{"game/save.txt", "@/data/save.txt"}}, "data/save.txt", ""},
        {"relative link", {{"game/save.txt", "../data/save.txt"}}, "data/save.txt", ""},
        {"chain of links",
         {{"game/save.txt", "hop.txt"}, {"game/hop.txt", "../data/hop2.txt"}, {"data/hop2.txt", "save.txt"}},
         "data/save.txt", ""},
        {"link to nowhere in a folder that exists", {{"game/save.txt", "../data/new.txt"}}, "data/new.txt", ""},
        {"link to nowhere in a missing folder", {{"game/save.txt", "../missing/new.txt"}}, "", "No such file or directory"},
        {"loop of links", {{"game/save.txt", "loop.txt"}, {"game/loop.txt", "save.txt"}}, "",
         "it could not be read (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directory(dir_ / "game");
        fs::create_directory(dir_ / "data");
        write(path("data/save.txt"), "old 0\rold 1\r");
        write(path("data/hop.txt"), "not this one\n");
        for (const auto& [link, target] : c.links) {
            const std::string to = target[0] == '@' ? path(target.substr(2)) : target;
            fs::create_symlink(to, dir_ / link);
        }
        const auto tree = [&] {
            std::vector<std::string> entries;
            for (const auto& entry : fs::recursive_directory_iterator(dir_))
                entries.push_back(entry.path().lexically_relative(dir_).string() +
                                  (fs::is_symlink(entry.symlink_status()) ? " -> " + fs::read_symlink(entry).string()
                                                                         : ""));
            std::sort(entries.begin(), entries.end());
            return entries;
        };
        const auto before = tree();
        const bool written = *c.file != '\0';
        const std::string kept = written && std::string(c.file) == "data/save.txt" ? "old 0\r\nold 1\r\n" : "";

        // Where each temporary is made: the folder of the file the links lead to.
        std::vector<std::string> temporaries;
        LineStore store([&](int fd, const char* data, std::size_t size) -> long {
            temporaries.push_back(fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string());
            return static_cast<long>(::write(fd, data, size));
        });
        const std::string save = path("game/save.txt");
        ASSERT_TRUE(store.put_line(save, 2, "new 2"));
        EXPECT_EQ(store.flush(), written);
        const auto failures = store.take_failures();

        auto expected = before;
        if (written && kept.empty()) {
            expected.push_back(c.file);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(tree(), expected) << "the links stay, no temporary is left";
        EXPECT_EQ(read(path("data/hop.txt")), "not this one\n");
        if (written) {
            EXPECT_TRUE(failures.empty());
            EXPECT_EQ(read(path(c.file)), (kept.empty() ? "\r\n\r\n" : kept) + "new 2\r\n");
            ASSERT_EQ(temporaries.size(), 1u);
            EXPECT_EQ(temporaries[0], fs::canonical(dir_ / "data").string() + "/" +
                                          fs::path(LineStore::temporary_name(c.file)).filename().string());
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].path, save);
            EXPECT_EQ(failures[0].reason, c.reason);
            EXPECT_TRUE(temporaries.empty());
        }
        fs::remove_all(dir_ / "game");
        fs::remove_all(dir_ / "data");
    }
}

// Makes every write to a file fail beyond `bytes` while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit saved_{};
    void (*old_handler_)(int);
};

TEST_F(LineStoreTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string file = path("a.txt");
    write(file, "keep\r\nthis\r\n");
    EXPECT_TRUE(store_.put_line(file, 1, std::string(5000, 'z')));
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(store_.flush());
    }
    EXPECT_EQ(read(file), "keep\r\nthis\r\n");
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"a.txt"});

    // The change is still held and written once writing works again.
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(file), "keep\r\n" + std::string(5000, 'z') + "\r\n");
}

TEST_F(LineStoreTest, LongFilesAndLongLinesAreKeptWhole) {
    const std::string file = path("long.txt");
    std::vector<std::string> lines;
    std::string content;
    for (int i = 0; i < 300; ++i) {
        lines.push_back(std::string(5000, static_cast<char>('a' + i % 26)) + std::to_string(i));
        content += lines.back() + "\n";
    }
    write(file, content);

    EXPECT_EQ(get(file, 255), lines[255]);
    EXPECT_EQ(get(file, 256), "NO_DATA");
    lines[10] = "short";
    EXPECT_TRUE(store_.put_line(file, 10, lines[10]));
    EXPECT_TRUE(store_.flush());

    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_EQ(read(file), expected);
}

// A disk with room for `room` more bytes: a write beyond it fails as on a
// full disk, after the bytes that still fitted.
struct SmallDisk {
    std::size_t room;
    LineStore::Writer writer() {
        return [this](int fd, const char* data, std::size_t size) -> long {
            if (room == 0) {
                errno = ENOSPC;
                return -1;
            }
            const long n = ::write(fd, data, std::min(size, room));
            if (n > 0) room -= static_cast<std::size_t>(n);
            return n;
        };
    }
};

TEST_F(LineStoreTest, WriteBackFailingMidwayIsReportedAndTriedAgainLater) {
    SmallDisk disk{4};
    LineStore store(disk.writer());
    const std::string a = path("a.txt"), b = path("b.txt"), c = path("c.txt");
    write(a, "old\r\n");
    std::string out;

    ASSERT_TRUE(store.put_line(a, 1, "new line"));
    store.get_line(b, 0, out);  // the switch writes a back, and the disk fills up
    auto failures = store.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, a);
    EXPECT_EQ(failures[0].reason, "No space left on device");
    EXPECT_TRUE(failures[0].kept);
    EXPECT_EQ(read(a), "old\r\n") << "the old file is left whole";
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"a.txt"}) << "no temporary left";

    // The failed lines stay in memory and are what the file reads.
    store.get_line(a, 1, out);
    EXPECT_EQ(out, "new line");
    // Switching files with nothing new put is no write-back: no retry, no report.
    store.get_line(b, 0, out);
    EXPECT_TRUE(store.take_failures().empty());

    // The next write-back tries the held file again, along with the new one;
    // a failing the same way again is not told twice.
    ASSERT_TRUE(store.put_line(b, 0, "bee"));
    store.get_line(c, 0, out);
    failures = store.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, b);
    EXPECT_EQ(read(a), "old\r\n");

    disk.room = 1000;
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.take_failures().empty());
    EXPECT_EQ(read(a), "old\r\nnew line\r\n");
    EXPECT_EQ(read(b), "bee\r\n");
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(store.flush()) << "nothing is left to write";
}

// A file that fails on every write-back is told once, when it starts
// failing; again when it fails for another reason, or fails anew after it
// was written.
TEST_F(LineStoreTest, AFileFailingOnEveryWriteBackIsToldOnceAFailure) {
    SmallDisk disk{0};
    LineStore store(disk.writer());
    const std::string a = path("a.txt");
    std::string out;
    ASSERT_TRUE(store.put_line(a, 0, "one"));
    for (int retry = 0; retry < 3; ++retry) EXPECT_FALSE(store.flush()) << retry;
    store.get_line(path("b.txt"), 0, out);  // a switch with a put in between retries too
    ASSERT_TRUE(store.put_line(path("b.txt"), 0, "bee"));
    EXPECT_FALSE(store.flush());
    auto failures = store.take_failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, a);
    EXPECT_EQ(failures[0].reason, "No space left on device");
    EXPECT_EQ(failures[1].path, path("b.txt"));

    // Another reason is news.
    const std::string temporary = LineStore::temporary_name(a);
    write(temporary, "another writer's");
    EXPECT_FALSE(store.flush());
    failures = store.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "its temporary file " + temporary + " is in use");
    fs::remove(temporary);

    // Written at last, then failing anew: told again.
    disk.room = 100;
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.take_failures().empty());
    ASSERT_TRUE(store.put_line(a, 1, std::string(200, 'x')));
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    failures = store.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, a);
    EXPECT_EQ(read(a), "one\r\n");
}

TEST_F(LineStoreTest, PutsToAPathThatCannotBeReadAreReportedAndDropped) {
    const std::string folder = path("folder.txt");
    fs::create_directory(folder);
    std::string out;
    ASSERT_TRUE(store_.put_line(folder, 0, "x"));
    store_.get_line(path("other.txt"), 0, out);  // the switch is the write-back

    const auto failures = store_.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, folder);
    EXPECT_EQ(failures[0].reason, "it could not be read (Is a directory)");
    EXPECT_FALSE(failures[0].kept);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(store_.flush()) << "the dropped puts are not tried again";
    EXPECT_TRUE(store_.take_failures().empty());
}

TEST_F(LineStoreTest, FolderThatCannotBeWrittenKeepsTheChangesUntilItCan) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    const fs::path folder = dir_ / "read-only";
    fs::create_directory(folder);
    const std::string file = (folder / "a.txt").string();
    write(file, "old\n");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    ASSERT_TRUE(store_.put_line(file, 0, "new"));
    EXPECT_FALSE(store_.flush());
    const auto failures = store_.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "Permission denied");
    EXPECT_EQ(read(file), "old\n");

    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(file), "new\r\n");
}

TEST_F(LineStoreTest, TemporaryOfAKilledWriterIsGoneAfterTheNextStartAndWrite) {
    const std::string file = path("a.txt");
    write(file, "old\r\n");
    const auto old_time = fs::last_write_time(file) - std::chrono::hours(24);
    fs::last_write_time(file, old_time);

    // A writer killed in the middle of its write-back.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        LineStore store([](int fd, const char* data, std::size_t size) -> long {
            if (::write(fd, data, size / 2) >= 0) ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        });
        store.put_line(file, 0, std::string(100, 'n'));
        store.flush();
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::string temporary = LineStore::temporary_name(file);
    ASSERT_EQ(read(temporary).size(), 51u) << "half of the file reached its temporary";
    EXPECT_EQ(read(file), "old\r\n");

    // The next start removes the leftover when it opens the file, and leaves
    // the file itself untouched.
    LineStore next;
    std::string out;
    next.get_line(file, 0, out);
    EXPECT_EQ(out, "old");
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(read(file), "old\r\n");
    EXPECT_EQ(fs::last_write_time(file), old_time);

    // Its writes go through the same temporary name and leave nothing behind.
    ASSERT_TRUE(next.put_line(file, 0, "new"));
    EXPECT_TRUE(next.flush());
    ASSERT_TRUE(next.put_line(file, 1, "again"));
    EXPECT_TRUE(next.flush());
    EXPECT_EQ(read(file), "new\r\nagain\r\n");
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"a.txt"});
}

TEST_F(LineStoreTest, TemporaryOfAnotherWriterIsNotWrittenOver) {
    const std::string file = path("a.txt");
    write(file, "old\r\n");
    std::string out;
    store_.get_line(file, 0, out);  // opened: from now on a temporary is another writer's
    const std::string temporary = LineStore::temporary_name(file);
    write(temporary, "theirs");

    ASSERT_TRUE(store_.put_line(file, 0, "mine"));
    EXPECT_FALSE(store_.flush());
    const auto failures = store_.take_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "its temporary file " + temporary + " is in use");
    EXPECT_EQ(read(temporary), "theirs");
    EXPECT_EQ(read(file), "old\r\n");

    fs::remove(temporary);
    EXPECT_TRUE(store_.flush());
    EXPECT_EQ(read(file), "mine\r\n");
}

}  // namespace
}  // namespace zolp
