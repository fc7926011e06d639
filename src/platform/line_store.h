// The line store: a one-file cache of a text file addressed by line number.
#pragma once

#include <string>
#include <vector>

namespace zolp {

// Lines 0..255 are addressable. Reading a line outside that range, or an empty
// or missing line, answers "NO_DATA"; the first read after switching to a file
// that cannot be opened answers "NO_FILE", unless a line was put before it.
// Bytes below 32 at the end of a line are dropped; LF or CR LF end a line on
// reading.
//
// Writing back: only a changed file is written, and only when the cache
// switches to another file or flush() is called (program end). The file is
// written whole or not at all (temporary file in the same folder, flushed,
// then renamed over the old one), every line ended by CR LF. A file that
// exists but could not be read is never overwritten. Lines beyond 255 and
// lines of any length are kept whole.
class LineStore {
public:
    static constexpr int kLines = 256;

    // Returns false (and reads "NO_DATA") when `line` is outside 0..255.
    bool get_line(const std::string& path, int line, std::string& out);
    // Returns false (and stores nothing) when `line` is outside 0..255.
    // CR and LF in `text` are dropped so that a line stays one line.
    bool put_line(const std::string& path, int line, const std::string& text);
    // Writes a changed file back; false when the write failed (the old file is
    // then left as it was).
    bool flush();

    // Every file written back so far, in the order of their first write.
    const std::vector<std::string>& written_files() const { return written_; }

private:
    void switch_to(const std::string& path);

    std::string path_;
    std::vector<std::string> lines_;
    bool loaded_ = false;         // a cache is open (path_ is meaningful)
    bool unreadable_ = false;     // exists but could not be read: never written
    bool fresh_missing_ = false;  // next read answers "NO_FILE"
    bool dirty_ = false;
    std::vector<std::string> written_;
};

}  // namespace zolp
