// The line store against a small model of what it promises. The input's
// three parts are a list of operations and the contents of two files (a
// part the input does not reach is a missing file). The operations get and
// put lines of either file, write the store back, and set how much room the
// disk has left, which the store's writer (its seam for every byte it
// writes) spends like a filling disk. Every answer, every file on disk after
// an operation, every failure the store tells and the folder (no temporary
// file left) are checked against the model:
// - a file reads as file_lines.h says: a byte order mark at its start is no
//   part of line 0; LF, CR LF and a run of CRs followed by LF each end one
//   line, a CR that no LF follows ends one by itself; each line is without
//   the bytes below 32 at its end; lines 0 to 255 are addressable;
// - a file that starts with a UTF-16 mark (FF FE or FE FF, the file's own
//   or one that a put wrote there) cannot be read: it reads as a missing
//   file, and the puts to it are dropped at its write-back, which fails
//   with its reason, so that it is never written;
// - a line outside 0 to 255, an empty line and a line past the end read
//   "NO_DATA"; the first read after switching to a missing file or one that
//   cannot be read reads "NO_FILE", unless a line was put first;
// - a put keeps the file's other lines and drops CR and LF from its text;
// - only a changed file is written, when the store switches to the other
//   file or is flushed: all its lines (beyond 255 too), each ended by CR LF,
//   with no byte order mark;
// - a write-back that fails on a full disk leaves the file on disk as it was
//   and keeps the lines in memory, where reads see them; every later
//   write-back tries them again; flush() is true only when no put is left
//   unwritten, or dropped by that flush;
// - a file's failure is told once when it starts failing or fails for
//   another reason, and again only after it was written;
// - at the end, with room on the disk again, a flush writes every line
//   still held: no line is lost.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_lines.h"
#include "input_parts.h"
#include "platform/line_store.h"
#include "scratch_folder.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

std::string content_of(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    return content;
}

// A disk with `room` bytes left, spent by every byte written, written or
// not in the end; a write beyond it fails as on a full disk.
struct Disk {
    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);
    std::size_t room = kUnlimited;

    long write(int fd, const char* data, std::size_t size) {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const long n = static_cast<long>(::write(fd, data, std::min(size, room)));
        if (n > 0 && room != kUnlimited) room -= static_cast<std::size_t>(n);
        return n;
    }
};

// Why a write-back failed.
enum class Failure { None, FullDisk, InUtf16 };

struct Told {
    int file;
    Failure why;
};

// The store as its comments describe it.
struct Model {
    std::optional<std::string> disk[2];
    std::size_t room = Disk::kUnlimited;
    int open = -1;
    std::vector<std::string> lines;  // the open file's
    bool fresh_missing = false;
    bool unreadable = false;  // the open file is in UTF-16: its puts are dropped
    bool unwritten = false;   // the open file's lines are not all on disk
    bool changed = false;     // puts since the open file's last write-back
    std::optional<std::vector<std::string>> held[2];  // a file not open whose write-back failed
    Failure failing[2] = {Failure::None, Failure::None};
    std::vector<Told> failures;  // the failures to be told, oldest first

    static bool in_range(int line) { return line >= 0 && line < LineStore::kLines; }

    void fail(int file, Failure why) {
        if (failing[file] != why) failures.push_back({file, why});
        failing[file] = why;
    }
    bool write(int file, const std::vector<std::string>& lines_to_write) {
        const std::string content = content_of(lines_to_write);
        if (room != Disk::kUnlimited && content.size() > room) {
            room = 0;  // the bytes that fitted went to the temporary, which is gone
            fail(file, Failure::FullDisk);
            return false;
        }
        if (room != Disk::kUnlimited) room -= content.size();
        disk[file] = content;
        failing[file] = Failure::None;
        return true;
    }
    void retry_held() {
        for (int f = 0; f < 2; ++f)
            if (held[f] && write(f, *held[f])) held[f].reset();
    }
    // False when the open file's lines did not reach the disk.
    bool write_open() {
        changed = false;
        if (unreadable) {
            fail(open, Failure::InUtf16);
            unwritten = false;  // dropped
            return false;
        }
        if (write(open, lines)) unwritten = false;
        return !unwritten;
    }
    bool flush() {
        retry_held();
        const bool open_written = !(open >= 0 && unwritten) || write_open();
        return open_written && !held[0] && !held[1];
    }
    void switch_to(int file) {
        if (file == open) return;
        if (open >= 0) {
            if (changed) {
                retry_held();
                write_open();
            }
            if (unwritten) held[open] = std::move(lines);
        }
        open = file;
        changed = false;
        fresh_missing = false;
        unreadable = false;
        unwritten = held[file].has_value();
        if (held[file]) {
            lines = std::move(*held[file]);
            held[file].reset();
            return;
        }
        unreadable = disk[file] && in_utf16(*disk[file]);
        lines = disk[file] ? file_lines(*disk[file]) : std::vector<std::string>{};
        fresh_missing = !disk[file] || unreadable;
    }
    std::string get(int file, int line) {
        if (!in_range(line)) return "NO_DATA";
        switch_to(file);
        if (fresh_missing) {
            fresh_missing = false;
            return "NO_FILE";
        }
        const auto n = static_cast<std::size_t>(line);
        return n < lines.size() && !lines[n].empty() ? lines[n] : "NO_DATA";
    }
    void put(int file, int line, std::string_view text) {
        if (!in_range(line)) return;
        switch_to(file);
        if (static_cast<std::size_t>(line) >= lines.size()) lines.resize(static_cast<std::size_t>(line) + 1);
        std::string& stored = lines[static_cast<std::size_t>(line)];
        stored.clear();
        for (char c : text)
            if (c != '\r' && c != '\n') stored += c;
        fresh_missing = false;
        unwritten = true;
        changed = true;
    }
};

// Reads the operations one at a time.
class Operations {
public:
    explicit Operations(std::string_view bytes) : bytes_(bytes) {}
    bool more() const { return at_ < bytes_.size(); }
    unsigned next() { return more() ? static_cast<unsigned char>(bytes_[at_++]) : 0u; }
    std::string_view text(std::size_t length) {
        const std::string_view t = bytes_.substr(at_, length);
        at_ += t.size();
        return t;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Half the lines inside 0..255, a quarter above, a quarter below 0.
int line_number(unsigned kind, unsigned byte) {
    switch (kind) {
        case 2: return LineStore::kLines + static_cast<int>(byte);
        case 3: return -1 - static_cast<int>(byte);
        default: return static_cast<int>(byte);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = scratch_folder() + "/lines";
    static const std::string paths[2] = {folder + "/a.txt", folder + "/b.txt"};
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);

    const auto parts = split_parts(data, size, 3);
    Model model;
    for (int f = 0; f < 2; ++f) {
        if (static_cast<std::size_t>(f) + 1 >= parts.size()) continue;
        model.disk[f] = parts[static_cast<std::size_t>(f) + 1];
        check(write_file(paths[f], *model.disk[f]));
    }
    const auto check_disk = [&] {
        std::size_t files = 0;
        for (int f = 0; f < 2; ++f) {
            check(read_file(paths[f]) == model.disk[f]);
            files += model.disk[f] ? 1 : 0;
        }
        const auto entries = std::filesystem::directory_iterator(folder);
        check(static_cast<std::size_t>(std::distance(begin(entries), end(entries))) == files);
    };

    Disk disk;
    LineStore store([&](int fd, const char* bytes, std::size_t count) { return disk.write(fd, bytes, count); });
    // The failures the store told since the last check are the model's.
    const auto check_failures = [&] {
        const auto told = store.take_failures();
        check(told.size() == model.failures.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            check(told[i].path == paths[model.failures[i].file]);
            if (model.failures[i].why == Failure::FullDisk) {
                check(told[i].reason == "No space left on device" && told[i].kept);
            } else {
                check(told[i].reason == "it could not be read (it is in UTF-16; save it as plain text or UTF-8)" &&
                      !told[i].kept);
            }
        }
        model.failures.clear();
        check(disk.room == model.room);
    };
    const auto check_flush = [&] {
        const bool written = model.flush();
        check(store.flush() == written);
        check_disk();
        check_failures();
    };

    Operations ops(parts[0]);
    while (ops.more()) {
        // Bits 0-1: get, put, flush, get; bit 2: the second file; bits 3-4:
        // which lines the next byte numbers. An operation byte of 224 or more
        // sets the disk's room instead: 4 bytes for each unit of the next
        // byte, no bound for 255.
        const unsigned op = ops.next();
        if (op >= 224) {
            const unsigned units = ops.next();
            disk.room = model.room = units == 255 ? Disk::kUnlimited : std::size_t{4} * units;
            continue;
        }
        const int file = (op >> 2) & 1;
        const unsigned kind = op & 3;
        if (kind == 2) {
            check_flush();
            continue;
        }
        const int line = line_number((op >> 3) & 3, ops.next());
        if (kind == 1) {
            const std::string_view text = ops.text(ops.next());
            model.put(file, line, text);
            check(store.put_line(paths[file], line, std::string(text)) == Model::in_range(line));
        } else {
            std::string answer;
            check(store.get_line(paths[file], line, answer) == Model::in_range(line));
            check(answer == model.get(file, line));
        }
        check_disk();
        check_failures();
    }
    // The program's end: its flush and what it tells, then, with room again,
    // every line still held reaches the disk.
    check_flush();
    disk.room = model.room = Disk::kUnlimited;
    check_flush();
    check(store.flush());
    return 0;
}
