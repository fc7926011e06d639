#include "platform/line_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace zolp {

namespace {

const char* const kNoData = "NO_DATA";
const char* const kNoFile = "NO_FILE";

bool in_range(int line) { return line >= 0 && line < LineStore::kLines; }

std::string error_text(int error) { return std::generic_category().message(error); }

// A bound on the files the store reads: a game file is a few kilobytes, and
// anything beyond this is no file of the game's.
constexpr long long kMaxFileBytes = 64LL << 20;
// Links followed from a path to its file before giving up (as the system does).
constexpr int kMaxLinkHops = 40;

// A UTF-8 byte order mark, which some editors put at the start of a text
// file; it is no part of the file's first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why `content` is no text the store reads, or "". A file that starts with a
// UTF-16 byte order mark (FF FE or FE FF: a Windows editor's "Unicode", or
// what PowerShell 5 redirects into a file; a UTF-32 mark starts so too) holds
// a NUL beside every ASCII character: read byte by byte its lines would be
// garbled, and written back the file would be a mix of both encodings.
std::string not_text(std::string_view content) {
    const std::string_view mark = content.substr(0, 2);
    if (mark == "\xFF\xFE" || mark == "\xFE\xFF") return "it is in UTF-16; save it as plain text or UTF-8";
    return "";
}

// Splits `content` into lines, after a byte order mark at its very start.
// LF, CR LF and a run of CRs followed by LF (a CR LF file whose LF was turned
// into CR LF once more) each end one line; a CR that no LF follows ends a
// line by itself (so LF CR is two ends, with an empty line between). The
// bytes below 32 at the end of a line are dropped. A last line without an
// end is a line.
std::vector<std::string> split_lines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = content.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) end = content.size();
        std::size_t keep = end;
        while (keep > start && static_cast<unsigned char>(content[keep - 1]) < 32) --keep;
        lines.emplace_back(content, start, keep - start);
        if (end == content.size()) break;
        if (content[end] == '\n') {
            start = end + 1;
            continue;
        }
        // A run of CRs, taken whole so that a long one costs its length once.
        const std::size_t after = std::min(content.find_first_not_of('\r', end), content.size());
        if (after < content.size() && content[after] == '\n') {
            start = after + 1;
        } else {
            lines.resize(lines.size() + (after - end - 1));  // each further CR ends an empty line
            start = after;
        }
    }
    return lines;
}

// Why a path of this status is no file the store reads or replaces: a
// folder, a FIFO or a device could block or never end; "" for a regular file.
std::string not_a_file(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return error_text(EISDIR);
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    return "";
}

// Reads the whole of the open file `fd` into `content`; "" when it worked,
// otherwise why not. Only a regular file of at most kMaxFileBytes is read.
std::string read_whole(int fd, std::string& content) {
    const std::string too_large = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    struct stat status;
    if (::fstat(fd, &status) != 0) return error_text(errno);
    if (std::string why = not_a_file(status); !why.empty()) return why;
    if (status.st_size > kMaxFileBytes) return too_large;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return "";
        if (got < 0) {
            if (errno == EINTR) continue;
            return error_text(errno);
        }
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileBytes)) return too_large;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file and splits it into lines. A missing file (ENOENT,
// also a link that points nowhere) may be created later; any other failure,
// including a path that is not a regular file and a file that is no text the
// store reads, marks a path that must never be overwritten, and `why` says
// what went wrong.
ReadResult read_lines(const std::string& path, std::vector<std::string>& lines, std::string& why) {
    lines.clear();
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = error_text(errno);
        return ReadResult::Unreadable;
    }
    std::string content;
    why = read_whole(fd, content);
    ::close(fd);
    if (why.empty()) why = not_text(content);
    if (!why.empty()) return ReadResult::Unreadable;
    lines = split_lines(content);
    return ReadResult::Ok;
}

// Where the bytes of `path` live: `path` itself, or, for a symbolic link,
// the end of its chain of links (a relative link is taken from the link's
// folder), which need not exist yet. "" with `why` set when the chain is too
// long or a link cannot be read.
std::string where_bytes_live(const std::string& path, std::string& why) {
    std::filesystem::path at = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat status;
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return at.string();
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(at, error);
        if (error) {
            why = error.message();
            return "";
        }
        at = at.parent_path() / target;  // an absolute target replaces the whole
    }
    why = error_text(ELOOP);
    return "";
}

// Writes `content` to the file `path` holds (through its links) whole or not
// at all: the text goes to a temporary beside that file, reaches the disk,
// and only then replaces the old file in one rename; a link stays a link.
// Returns "" on success; otherwise why it failed, the temporary being
// removed and the old file left as it was.
std::string replace_file(const std::string& path, const std::string& content, const LineStore::Writer& write) {
    std::string why;
    const std::string target = where_bytes_live(path, why);
    if (target.empty()) return why;
    // Only a regular file is ever replaced.
    struct stat old_status;
    const bool exists = ::stat(target.c_str(), &old_status) == 0;
    if (exists && !(why = not_a_file(old_status)).empty()) return why;

    const std::string temporary = LineStore::temporary_name(target);
    // A temporary that exists now belongs to another writer of the same
    // file: it is left alone rather than written over.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return "its temporary file " + temporary + " is in use";
        return error_text(errno);
    }
    if (exists) ::fchmod(fd, old_status.st_mode & 07777);  // keep the old file's permissions

    int error = 0;
    std::size_t done = 0;
    while (error == 0 && done < content.size()) {
        const long n = write(fd, content.data() + done, content.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            error = errno;
        } else if (n == 0) {
            error = EIO;  // no progress: give up rather than spin
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) return "";
    ::unlink(temporary.c_str());
    return error_text(error);
}

}  // namespace

LineStore::LineStore(Writer writer)
    : writer_(writer ? std::move(writer) : Writer([](int fd, const char* data, std::size_t size) {
          return static_cast<long>(::write(fd, data, size));
      })) {}

std::string LineStore::temporary_name(const std::string& path) { return path + ".tmp"; }

void LineStore::switch_to(const std::string& path) {
    if (loaded_ && path == path_) return;
    if (loaded_) {
        // Only new puts start a write-back; a file whose write failed and
        // that was only read since waits for the next one.
        if (changed_) {
            retry_held_files();
            write_open_file();
        }
        if (unwritten_) held_.push_back({path_, std::move(lines_)});
    }
    open(path);
}

void LineStore::open(const std::string& path) {
    path_ = path;
    loaded_ = true;
    changed_ = false;
    unreadable_ = false;
    fresh_missing_ = false;
    if (opened_.insert(path).second) {  // a killed writer's leftover
        std::string ignored;
        const std::string target = where_bytes_live(path, ignored);
        if (!target.empty()) ::unlink(temporary_name(target).c_str());
    }

    const auto held = std::find_if(held_.begin(), held_.end(), [&](const HeldFile& f) { return f.path == path; });
    if (held != held_.end()) {
        lines_ = std::move(held->lines);
        held_.erase(held);
        unwritten_ = true;
        return;
    }
    unwritten_ = false;
    const ReadResult result = read_lines(path, lines_, unreadable_reason_);
    unreadable_ = result == ReadResult::Unreadable;
    fresh_missing_ = result != ReadResult::Ok;
}

bool LineStore::get_line(const std::string& path, int line, std::string& out) {
    if (!in_range(line)) {
        out = kNoData;
        return false;
    }
    switch_to(path);
    if (fresh_missing_) {
        fresh_missing_ = false;
        out = kNoFile;
    } else if (static_cast<std::size_t>(line) >= lines_.size() || lines_[line].empty()) {
        out = kNoData;
    } else {
        out = lines_[line];
    }
    return true;
}

std::string LineStore::why_unreadable(const std::string& path) {
    switch_to(path);
    return unreadable_ ? unreadable_reason_ : "";
}

bool LineStore::put_line(const std::string& path, int line, const std::string& text) {
    if (!in_range(line)) return false;
    switch_to(path);
    if (static_cast<std::size_t>(line) >= lines_.size()) lines_.resize(line + 1);
    std::string& stored = lines_[line];
    stored.clear();
    for (char c : text) {
        if (c != '\r' && c != '\n') stored += c;
    }
    fresh_missing_ = false;  // the file now has content to read
    unwritten_ = true;
    changed_ = true;
    return true;
}

bool LineStore::flush() {
    retry_held_files();
    const bool open_file_written = !(loaded_ && unwritten_) || write_open_file();
    return open_file_written && held_.empty();
}

bool LineStore::write_open_file() {
    changed_ = false;
    if (unreadable_) {
        record_failure(path_, "it could not be read (" + unreadable_reason_ + ")", false);
        unwritten_ = false;
        return false;
    }
    if (write(path_, lines_)) unwritten_ = false;
    return !unwritten_;
}

void LineStore::retry_held_files() {
    std::vector<HeldFile> still_held;
    for (HeldFile& file : held_) {
        if (!write(file.path, file.lines)) still_held.push_back(std::move(file));
    }
    held_ = std::move(still_held);
}

bool LineStore::write(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    const std::string why = replace_file(path, content, writer_);
    if (!why.empty()) {
        record_failure(path, why, true);
        return false;
    }
    failing_.erase(path);
    if (std::find(written_.begin(), written_.end(), path) == written_.end()) written_.push_back(path);
    return true;
}

void LineStore::record_failure(const std::string& path, const std::string& reason, bool kept) {
    const auto [failing, first] = failing_.try_emplace(path, reason);
    if (!first && failing->second == reason) return;  // still failing as it did: told already
    failing->second = reason;
    failures_.push_back({path, reason, kept});
}

std::vector<LineStore::WriteFailure> LineStore::take_failures() { return std::exchange(failures_, {}); }

}  // namespace zolp
