// The line store against a small model of what it promises. The input's
// three parts are a list of operations and the contents of two files (a
// part the input does not reach is a missing file). The operations get and
// put lines of either file and write the store back; every answer, every
// file on disk after a write-back, and the folder (no temporary file left)
// are checked against the model:
// - a file reads as lines ended by LF or CR LF, each without the bytes
//   below 32 at its end; lines 0 to 255 are addressable;
// - a line outside 0 to 255, an empty line and a line past the end read
//   "NO_DATA"; the first read after switching to a missing file reads
//   "NO_FILE", unless a line was put first;
// - a put keeps the file's other lines and drops CR and LF from its text;
// - only a changed file is written, when the store switches to the other
//   file or is flushed: all its lines (beyond 255 too), each ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input_parts.h"
#include "platform/line_store.h"
#include "scratch_folder.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

std::vector<std::string> lines_of(const std::string& content) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '\n') line += content[i];
        if (content[i] == '\n' || i + 1 == content.size()) {
            while (!line.empty() && static_cast<unsigned char>(line.back()) < 32) line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

std::string content_of(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line + "\r\n";
    return content;
}

// The store as its comments describe it.
struct Model {
    std::optional<std::string> disk[2];
    int open = -1;
    std::vector<std::string> lines;
    bool fresh_missing = false;
    bool dirty = false;

    static bool in_range(int line) { return line >= 0 && line < LineStore::kLines; }

    void flush() {
        if (open >= 0 && dirty) disk[open] = content_of(lines);
        dirty = false;
    }
    void switch_to(int file) {
        if (file == open) return;
        flush();
        open = file;
        lines = disk[file] ? lines_of(*disk[file]) : std::vector<std::string>{};
        fresh_missing = !disk[file];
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
        dirty = true;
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

    LineStore store;
    Operations ops(parts[0]);
    while (ops.more()) {
        // Bits 0-1: get, put, flush, get; bit 2: the second file; bits 3-4:
        // which lines the next byte numbers.
        const unsigned op = ops.next();
        const int file = (op >> 2) & 1;
        const unsigned kind = op & 3;
        if (kind == 2) {
            model.flush();
            check(store.flush());
            check_disk();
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
    }
    model.flush();
    check(store.flush());
    check_disk();
    return 0;
}
