#include "platform/line_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace zolp {

namespace {

const char* const kNoData = "NO_DATA";
const char* const kNoFile = "NO_FILE";

bool in_range(int line) { return line >= 0 && line < LineStore::kLines; }

std::string error_text(int error) { return std::generic_category().message(error); }

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file and splits it into lines. A missing file (ENOENT) may
// be created later; any other failure, including a directory or a read
// error, marks a path that must never be overwritten, and `why` says what
// went wrong.
ReadResult read_lines(const std::string& path, std::vector<std::string>& lines, std::string& why) {
    lines.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = error_text(errno);
        return ReadResult::Unreadable;
    }

    std::string content;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
    const int read_error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (read_error != 0) {
        why = error_text(read_error);
        return ReadResult::Unreadable;
    }

    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        // Drops the CR of a CR LF ending along with any other trailing
        // control bytes.
        std::size_t keep = end;
        while (keep > start && static_cast<unsigned char>(content[keep - 1]) < 32) --keep;
        lines.emplace_back(content, start, keep - start);
        start = end + 1;
    }
    return ReadResult::Ok;
}

// Writes `content` to `path` whole or not at all: the text goes to the file's
// temporary in the same folder, reaches the disk, and only then replaces the
// old file in one rename. Returns "" on success; otherwise why it failed, the
// temporary being removed and the old file left as it was.
std::string replace_file(const std::string& path, const std::string& content, const LineStore::Writer& write) {
    const std::string temporary = LineStore::temporary_name(path);
    // A temporary that exists now belongs to another writer of the same
    // file: it is left alone rather than written over.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return "its temporary file " + temporary + " is in use";
        return error_text(errno);
    }

    // Keep the old file's permissions.
    struct stat old_status;
    if (::stat(path.c_str(), &old_status) == 0) ::fchmod(fd, old_status.st_mode & 07777);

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
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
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
    if (opened_.insert(path).second) ::unlink(temporary_name(path).c_str());  // a killed writer's leftover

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
        failures_.push_back({path_, "it could not be read (" + unreadable_reason_ + ")", false});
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
        failures_.push_back({path, why, true});
        return false;
    }
    if (std::find(written_.begin(), written_.end(), path) == written_.end()) written_.push_back(path);
    return true;
}

std::vector<LineStore::WriteFailure> LineStore::take_failures() { return std::exchange(failures_, {}); }

}  // namespace zolp
