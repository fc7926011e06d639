// The line store: a one-file cache of a text file addressed by line number.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zolp {

// Lines 0..255 are addressable. Reading a line outside that range, or an empty
// or missing line, answers "NO_DATA"; the first read after switching to a file
// that cannot be opened answers "NO_FILE", unless a line was put before it.
// On reading, a UTF-8 byte order mark at the file's start is no part of line
// 0; LF, CR LF and a run of CRs followed by LF each end one line, and a CR
// that no LF follows ends a line by itself (LF CR is two ends); the bytes
// below 32 at the end of a line are dropped. Only a regular file of
// at most 64 MiB is read: any other path that exists (a folder, a FIFO, a
// device, a larger file) is a file that cannot be read, and is never waited
// on. So is a file that starts with a UTF-16 byte order mark (FF FE or FE
// FF), which is no text the store reads: it reads as no lines and is left
// byte for byte.
//
// Writing back: a file with new puts is written when the cache switches to
// another file, and on flush() (the program's end among others). The file is
// written whole or not at all (a temporary file beside it, named after it,
// reaches the disk and then replaces it in one rename), every line ended by
// CR LF. Lines beyond 255 and lines of any length are kept whole. A path that
// is a symbolic link is written through it: the file at the end of its chain
// of links is replaced (its temporary made beside it) and the links stay; a
// link that points nowhere makes that file, if its folder exists. Only a
// missing or regular file is ever replaced.
//
// A write-back that fails leaves the old file as it was and keeps the lines in
// memory: reads and puts of that file see them, and every later write-back
// (of another file on a switch, or flush()) tries the file again. Puts to a
// file that exists but could not be read are never written, so the file is
// never overwritten with only the lines put to it: its write-back fails and
// the puts are dropped. A failure is kept for take_failures() once, when the
// file starts failing or fails for another reason; one that keeps failing the
// same way on every retry is not told again until it has been written.
//
// A temporary file left beside a file by a writer that was killed is removed
// when the store first opens that file.
class LineStore {
public:
    static constexpr int kLines = 256;

    // Writes bytes to an open file descriptor as POSIX write() does: the
    // count written, or -1 with errno set. Every byte the store writes goes
    // through it, so that a test can make a write fail.
    using Writer = std::function<long(int fd, const char* data, std::size_t size)>;

    // A write-back that did not reach the disk.
    struct WriteFailure {
        std::string path;
        std::string reason;
        bool kept = true;  // the lines are held for the next write-back; false: dropped
    };

    // `writer` defaults to the system's write().
    explicit LineStore(Writer writer = {});

    // Returns false (and reads "NO_DATA") when `line` is outside 0..255.
    bool get_line(const std::string& path, int line, std::string& out);
    // "" when `path` is missing or reads as lines; otherwise why it is a
    // file that cannot be read. The store turns to `path`, as get_line does.
    std::string why_unreadable(const std::string& path);
    // Returns false (and stores nothing) when `line` is outside 0..255.
    // CR and LF in `text` are dropped so that a line stays one line.
    bool put_line(const std::string& path, int line, const std::string& text);
    // Writes the open file back if it holds unwritten puts, and tries again
    // every file whose write-back failed before; true when no put is left
    // unwritten.
    bool flush();

    // The failures since the last call, oldest first.
    std::vector<WriteFailure> take_failures();
    // Every file written back so far, in the order of their first write.
    const std::vector<std::string>& written_files() const { return written_; }

    // The temporary file through which `path` is written.
    static std::string temporary_name(const std::string& path);

private:
    // A file whose lines are not on the disk yet.
    struct HeldFile {
        std::string path;
        std::vector<std::string> lines;
    };

    void switch_to(const std::string& path);
    void open(const std::string& path);
    // Writes the open file's puts; false when they did not reach the disk
    // (still unwritten, or dropped for a file that could not be read).
    bool write_open_file();
    void retry_held_files();
    // Writes `lines` to `path`; false (and a failure recorded) when it did not work.
    bool write(const std::string& path, const std::vector<std::string>& lines);
    // Keeps a failure for take_failures(), unless `path` already failed so.
    void record_failure(const std::string& path, const std::string& reason, bool kept);

    Writer writer_;
    std::string path_;
    std::vector<std::string> lines_;
    bool loaded_ = false;         // a cache is open (path_ is meaningful)
    bool unreadable_ = false;     // exists but could not be read: never written
    std::string unreadable_reason_;
    bool fresh_missing_ = false;  // next read answers "NO_FILE"
    bool unwritten_ = false;      // lines_ holds puts that are not on the disk
    bool changed_ = false;        // puts since the open file's last write-back
    std::vector<HeldFile> held_;  // other files whose write-back failed
    std::set<std::string> opened_;
    std::vector<WriteFailure> failures_;
    std::map<std::string, std::string> failing_;  // path -> why its last write-back failed
    std::vector<std::string> written_;
};

}  // namespace zolp
