// The game on a copy of the shipped data (Media/ and the readme files), for
// the tests of the map set: its maps, replays, records, pages and readmes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../tools/play_screens.h"
#include "flow/entry_points.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace zolp::test {

namespace fs = std::filesystem;

// The source tree, whose Media/ folder and readmes the game ships with.
inline fs::path source_folder() { return fs::path(ZOLP_TEST_DATA).parent_path().parent_path(); }

// The lines of a text file as the game reads them (CR LF or LF).
inline std::vector<std::string> file_lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline fs::path shipped_media(const std::string& name) { return source_folder() / "Media" / name; }

// A copy of the shipped data in a folder of its own, removed afterwards, so
// that nothing a run writes reaches the source tree.
class ShippedFolder {
public:
    ShippedFolder() : previous_(fs::current_path()) {
        static std::mt19937_64 names{std::random_device{}()};
        path_ = fs::temp_directory_path() / ("zolp-maps-" + std::to_string(names()));
        fs::create_directories(path_);
        fs::copy(source_folder() / "Media", path_ / "Media", fs::copy_options::recursive);
        for (const char* readme : {"Read_Me.txt", "Leggimi.txt"}) fs::copy(source_folder() / readme, path_ / readme);
    }
    ~ShippedFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    ShippedFolder(const ShippedFolder&) = delete;
    ShippedFolder& operator=(const ShippedFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
};

// The headless platform, with a look at every frame it shows.
class WatchedBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    std::function<void(const render::Image&)> on_show;
    // A key held on every read, besides the script's (-1: none).
    std::function<int()> held;
    InputEvent pump_input(KeyStates& keys, KeyStates& pressed, std::vector<int>& typed) override {
        const InputEvent event = HeadlessBackend::pump_input(keys, pressed, typed);
        if (const int code = held ? held() : -1; code >= 0) keys[static_cast<std::size_t>(code)] = 1;
        return event;
    }
    void show(const render::Image& frame) override {
        if (on_show) on_show(frame);
        HeadlessBackend::show(frame);
    }
};

// The game started on the shipped data as the program starts it, with the
// play screens run by a small dispatcher the way the main program runs them.
// Every wait for a key (an information page) gets a press.
class ShippedGame {
    ShippedFolder folder_;
    WatchedBackend backend_;

public:
    ShippedGame() : backend_(tools::presses_for_pages()), rt(backend_, 1), g(rt), s(g.s) {
        rt.runtime_startup({320, 240, false, 60, false}, folder_.path().string());
        Impostazioni(g);
        rt.create_offscreen(0, 0, 320, 240);
    }

    // Watches map `map` as the menu starts it (`map3` 111 for a stored replay,
    // 0 for the demonstration) until the play screens leave play or
    // `max_frames` frames have passed; in the fixed view as the menu leaves
    // it, or with `fixed_view` 0 in the scrolling view. Returns where play went.
    EntryPoint watch(Number map, Number map3, int max_frames, Number fixed_view = 1) {
        return ended(tools::watch_map(g, map, map3, max_frames, fixed_view));
    }

    // Plays map `map` in ordinary play as the menu's play entry starts it, in
    // the fixed view, holding the arrow of each direction of `moves` in turn:
    // the arrow of the move string's next digit is held until the rules have
    // added it, so forced slide moves in `moves` take their digits without a
    // key. Returns where play went once the level end is over.
    EntryPoint play(Number map, const std::string& moves, int max_frames) {
        backend_.held = [this, moves] {
            const std::size_t next = s.mosse_Str.size();
            return next < moves.size() ? kArrows[moves[next] - '0'] : -1;
        };
        const EntryPoint next = ended(tools::play_map(g, map, max_frames));
        backend_.held = nullptr;
        return next;
    }

    const fs::path& folder() const { return folder_.path(); }
    // Calls `f` with every frame shown from now on.
    void on_frame(std::function<void(const render::Image&)> f) { backend_.on_show = std::move(f); }

    Runtime rt;
    Game g;
    State& s;
    Number level_end_count = 0;

private:
    // The shipped key map's arrows, board directions up, right, down, left
    // while the view is not turned.
    static constexpr int kArrows[] = {200, 205, 208, 203};

    EntryPoint ended(const tools::PlayEnd& end) {
        level_end_count = end.level_end_count;
        return end.next;
    }
};

}  // namespace zolp::test
