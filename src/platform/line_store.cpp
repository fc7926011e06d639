#include "platform/line_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace zolp {

namespace {

const char* const kNoData = "NO_DATA";
const char* const kNoFile = "NO_FILE";

bool in_range(int line) { return line >= 0 && line < LineStore::kLines; }

enum class ReadResult { Ok, Missing, Unreadable };

// Reads the whole file and splits it into lines. A missing file (ENOENT) may
// be created later; any other failure, including a directory or a read
// error, marks a path that must never be overwritten.
ReadResult read_lines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;

    std::string content;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return ReadResult::Unreadable;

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

// A name beside `path` that no other writer in this or another process uses.
std::string temporary_name(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// Writes `content` to `path` whole or not at all: the text goes to a
// temporary file in the same folder, reaches the disk, and only then replaces
// the old file in one rename. On any failure the temporary is removed and the
// old file is left as it was.
bool replace_file(const std::string& path, const std::string& content) {
    const std::string temporary = temporary_name(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (!file) return false;

    // Keep the old file's permissions.
    struct stat old_status;
    if (stat(path.c_str(), &old_status) == 0) fchmod(fileno(file), old_status.st_mode & 07777);

    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace

void LineStore::switch_to(const std::string& path) {
    if (loaded_ && path == path_) return;
    if (loaded_) flush();

    path_ = path;
    loaded_ = true;
    dirty_ = false;
    const ReadResult result = read_lines(path, lines_);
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
    dirty_ = true;
    return true;
}

bool LineStore::flush() {
    if (!loaded_ || !dirty_) return true;
    if (unreadable_) return false;

    std::string content;
    for (const std::string& line : lines_) {
        content += line;
        content += "\r\n";
    }
    if (!replace_file(path_, content)) return false;
    dirty_ = false;
    if (std::find(written_.begin(), written_.end(), path_) == written_.end()) written_.push_back(path_);
    return true;
}

}  // namespace zolp
