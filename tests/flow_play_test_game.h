// Helpers of the play and level-end tests: a game started on a copy of
// tests/data/flow_play, set up as the menu leaves it for play, its play
// screens run by a small dispatcher, and the texts it draws read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "test_keys.h"
#include "draw_log_reading.h"
#include "flow/entry_points.h"
#include "flow/level_end.h"
#include "flow/play_frame.h"
#include "flow/play_start.h"
#include "platform/draw_log.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace zolp::play_test {

namespace fs = std::filesystem;

// Scan codes of the fixture's key map.
using namespace test_keys;

// The font's first glyph, far above the sprites the fixture cuts, so that
// the texts can be read back from the drawing calls.
inline constexpr int kFontAnchor = 1000;

// The fixture's files.
inline const char* const kRecordsFile = "Media/Zolp-flow-punti.txt";
inline const char* const kReplayFile = "Media/Zolp-flow-memo.txt";
inline const char* const kPlayerFile = "Media/Zolp-gioc.txt";

// Frames of the fixture's play: with the key period 4 the first key frame is
// frame 3, which reads the keys of tick 4; a move takes 8 frames, so a
// direction held on ticks 1 to 8n - 4 walks n cells. The figure stands on the
// exit of map 0 after holding right for 2 cells.
// A key-script line holding `codes` on one tick. Frame k of play presents
// tick k and reads the keys of tick k + 1.
inline std::string hold_at(int tick, const std::vector<int>& codes) {
    std::string line = "hold " + std::to_string(tick);
    for (int code : codes) line += " " + std::to_string(code);
    return line + "\n";
}

inline std::string walk_right(int cells) { return "hold 1-" + std::to_string(8 * cells - 4) + " 205\n"; }

// A file edit made before the game starts: line `line` of `file` becomes `text`.
struct LineEdit {
    std::string file;
    int line;
    std::string text;
};

class PlayGame {
    // First: the game starts in the copied folder and is left after it.
    fs::path previous_;
    fs::path folder_;
    HeadlessBackend backend_;

public:
    // `script`: the key script; an "end" far off guards against a run that
    // never stops, and a wait for a key with no press left ends the program,
    // which the test then sees as a ProgramExit.
    explicit PlayGame(const std::string& script = "", const std::vector<LineEdit>& edits = {})
        : previous_(fs::current_path()), folder_(copy_fixture(edits)), backend_(script_of(script + "end 5000\n")),
          rt(backend_, 1), g(rt), s(g.s) {
        rt.runtime_startup({320, 240, false, 60, false}, folder_.string());
        Impostazioni(g);
        rt.create_offscreen(0, 0, 320, 240);
        s.chchr = kFontAnchor;
        // As the menu loop leaves the game when it starts play on map 0.
        s.rotazione = 0;
        s.zoom = 1;
        s.mappafissa = 1;
        s.animazione = 0;
        s.map = 0;
        s.map3 = -1;
        s.rivede = 0;
        rt.set_draw_log(&calls);
    }
    ~PlayGame() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    PlayGame(const PlayGame&) = delete;
    PlayGame& operator=(const PlayGame&) = delete;

    // Runs the play screens from `at` until the next entry point is `stop` or
    // lies outside play, at most `max_frames` play frames; returns it.
    EntryPoint run(EntryPoint at, EntryPoint stop, int max_frames = 500) {
        int frames = 0;
        while (at != stop && is_play(at)) {
            if (at == EntryPoint::FrameHead && ++frames > max_frames) {
                ADD_FAILURE() << "play did not reach the expected entry point";
                break;
            }
            at = screen(at);
        }
        return at;
    }

    // Runs `frames` play frames from the frame head; returns where the last led.
    EntryPoint frames(int count) {
        EntryPoint at = EntryPoint::FrameHead;
        for (int k = 0; k < count && at == EntryPoint::FrameHead; ++k) at = frame_head(g);
        return at;
    }

    // Play start to the first frame head, as the menu enters play.
    void enter_play() {
        EXPECT_EQ(run(EntryPoint::PlayStart, EntryPoint::FrameHead), EntryPoint::FrameHead);
    }

    // The lines of a file of the game folder as they stand on disk once the
    // runtime has written back what it holds.
    std::vector<std::string> lines(const std::string& name) {
        rt.line_store().flush();
        std::ifstream in(folder_ / name, std::ios::binary);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    // The files the runtime has written so far.
    std::vector<std::string> written() {
        rt.line_store().flush();
        return rt.line_store().written_files();
    }

    // Every glyph drawn since the last call, as text.
    std::string drawn_text() {
        std::string text;
        for (const DrawCall& c : calls) {
            const bool glyph = c.kind == DrawCall::Kind::Sprite || c.kind == DrawCall::Kind::Scaled;
            if (glyph && c.sprite >= kFontAnchor && c.sprite < kFontAnchor + 224)
                text += static_cast<char>(c.sprite - kFontAnchor + 32);
        }
        calls.clear();
        return text;
    }

    // Sound slots played since the last call.
    std::vector<int> sounds() {
        return test::take_sounds(calls);
    }

    HeadlessBackend& backend() { return backend_; }

private:
    static fs::path copy_fixture(const std::vector<LineEdit>& edits) {
        static std::mt19937_64 names{std::random_device{}()};
        const fs::path path = fs::temp_directory_path() / ("zolp-play-" + std::to_string(names()));
        fs::remove_all(path);
        fs::copy(fs::path(ZOLP_TEST_DATA) / "flow_play", path, fs::copy_options::recursive);
        for (const LineEdit& edit : edits) {
            std::vector<std::string> lines;
            {
                std::ifstream in(path / edit.file, std::ios::binary);
                for (std::string line; std::getline(in, line);) {
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    lines.push_back(line);
                }
            }
            if (static_cast<int>(lines.size()) <= edit.line) lines.resize(static_cast<std::size_t>(edit.line) + 1);
            lines[static_cast<std::size_t>(edit.line)] = edit.text;
            std::ofstream out(path / edit.file, std::ios::binary);
            for (const std::string& line : lines) out << line << "\r\n";
        }
        return path;
    }

    static bool is_play(EntryPoint at) {
        switch (at) {
            case EntryPoint::PlayStart:
            case EntryPoint::MapStart:
            case EntryPoint::MapRestart:
            case EntryPoint::FrameHead:
            case EntryPoint::LevelEnd:
            case EntryPoint::NextMap: return true;
            default: return false;
        }
    }

    EntryPoint screen(EntryPoint at) {
        switch (at) {
            case EntryPoint::PlayStart: return play_start(g);
            case EntryPoint::MapStart: return map_start(g);
            case EntryPoint::MapRestart: return map_restart(g);
            case EntryPoint::FrameHead: return frame_head(g);
            case EntryPoint::LevelEnd: return level_end(g);
            default: return next_map(g);
        }
    }

public:
    Runtime rt;
    Game g;
    State& s;
    std::vector<DrawCall> calls;
};

// The fourth frame is the first key frame; returns where it leads.
inline EntryPoint first_key_frame(PlayGame& play) { return play.frames(4); }

}  // namespace zolp::play_test
