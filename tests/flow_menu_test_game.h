// Helpers of the menu, name-entry, readme and key tests: a game started on a
// copy of a small game folder, driven by a key script, with its drawing
// calls recorded and the texts they draw read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "draw_log_reading.h"
#include "test_keys.h"
#include "platform/draw_log.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace zolp::test {

namespace fs = std::filesystem;

// Scan codes of the fixture's key map.
using namespace test_keys;

// Glyph and sprite anchors the tests give the game, far above the sprites
// that the fixture cuts, so that the drawing calls can be read back.
inline constexpr int kFontAnchor = 1000;
inline constexpr int kVariousAnchor = 2000;
inline constexpr int kTitleAnchor = 3000;

// A throw-away copy of tests/data/flow_menu, made the working directory for
// the test's lifetime.
class FolderCopy {
public:
    FolderCopy() : previous_(fs::current_path()) {
        static std::mt19937_64 names{std::random_device{}()};
        path_ = fs::temp_directory_path() / ("zolp-flow-" + std::to_string(names()));
        fs::remove_all(path_);
        fs::copy(fs::path(ZOLP_TEST_DATA) / "flow_menu", path_, fs::copy_options::recursive);
        fs::current_path(path_);
    }
    ~FolderCopy() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    FolderCopy(const FolderCopy&) = delete;
    FolderCopy& operator=(const FolderCopy&) = delete;

    const fs::path& path() const { return path_; }

    // Writes a text file into the folder, each line ended by CR LF.
    void write(const std::string& name, const std::vector<std::string>& lines) const {
        std::ofstream out(path_ / name, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }

    // The lines of a file of the folder, line ends dropped.
    std::vector<std::string> lines(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

private:
    fs::path previous_;
    fs::path path_;
};

// The game as the start-up leaves it on the fixture folder, with the keys of
// `script`; the script does not end the program, the test decides.
class MenuGame {
public:
    explicit MenuGame(const std::string& script = "") : backend(script_of(script)), rt(backend, 1), g(rt), s(g.s) {
        backend.set_end_with_script(false);
        Impostazioni(g);
        s.chchr = kFontAnchor;
        s.chvarie = kVariousAnchor;
        s.chtitolo = kTitleAnchor;
        rt.set_draw_log(&calls);
    }

    // The calls that drew the last frame shown: from its last clearing to
    // black (the menu clears after rendering its backdrop) to its present.
    std::vector<DrawCall> last_frame_calls() const {
        std::vector<DrawCall> last, current;
        for (const DrawCall& c : calls) {
            if (c.kind == DrawCall::Kind::Present) {
                last = current;
                current.clear();
            } else if (c.kind == DrawCall::Kind::Clear) {
                current.clear();
            } else {
                current.push_back(c);
            }
        }
        return last;
    }

    FolderCopy folder;  // first: the start-up reads from it
    HeadlessBackend backend;
    Runtime rt;
    Game g;
    State& s;
    std::vector<DrawCall> calls;
};

// The texts in `calls` (draw_log_reading.h).
inline std::vector<DrawnText> drawn_texts(const std::vector<DrawCall>& calls) {
    return drawn_texts(calls, kFontAnchor);
}

inline bool has_text(const std::vector<DrawCall>& calls, const std::string& text) {
    return has_text(calls, kFontAnchor, text);
}

inline int count_kind(const std::vector<DrawCall>& calls, DrawCall::Kind kind) {
    int n = 0;
    for (const DrawCall& c : calls) n += c.kind == kind;
    return n;
}

}  // namespace zolp::test
