#include "checked_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/map_file.h"
#include "file_lines.h"
#include "flow/records.h"
#include "platform/game_array.h"
#include "platform/line_store.h"
#include "platform/program_exit.h"
#include "platform/render/image.h"
#include "scratch_folder.h"

namespace zolp::fuzz {

namespace {

constexpr int kPlayerFileLines = 8;  // name, progress (2), five options

// What the watch saw of a run.
struct Seen {
    std::set<int> maps_played;  // shown in play, the editor and test mode
    std::set<int> maps_ended;   // whose level end ran
    std::uint64_t turned_frames = 0, captured_frames = 0, picture_draws = 0;
    const void* backdrop = nullptr;  // the pixels of sprite 0 on the last frame
    // Known at the end: the files written back and the files the game
    // writes, by the paths it gives them.
    std::vector<std::string> written;
    std::string player_file, records_file, replay_file, map_file;
};

// Notes `map` among `maps` when it numbers a line of a file.
void note_map(std::set<int>& maps, Number map) {
    if (map > -1 && map < LineStore::kLines) maps.insert(static_cast<int>(map));
}

// Whether `call` draws sprite 0, the whole picture.
bool draws_picture(const DrawCall& call) {
    const bool sprite = call.kind == DrawCall::Kind::Sprite || call.kind == DrawCall::Kind::Scaled ||
                        call.kind == DrawCall::Kind::Rotated;
    return sprite && call.sprite == 0;
}

// The lines of `name` that the run may have put.
std::set<int> lines_put(const Seen& seen, const std::string& name) {
    if (name == seen.player_file) {
        std::set<int> lines;
        for (int line = 0; line < kPlayerFileLines; ++line) lines.insert(line);
        return lines;
    }
    // Only a level end writes records and replays; the editor saves the
    // map being edited.
    if (name == seen.records_file || name == seen.replay_file) return seen.maps_ended;
    if (name == seen.map_file) return seen.maps_played;
    return {};
}

void check_file(const Seen& seen, const std::string& name, const std::string& before) {
    const auto after = read_file(game_folder_path() + "/" + name);
    if (!after) broken(name + " is gone after the run");
    if (*after == before) return;
    if (std::find(seen.written.begin(), seen.written.end(), name) == seen.written.end())
        broken(name + " changed, but the run did not write it back");
    const std::set<int> may_change = lines_put(seen, name);
    const std::vector<std::string> old_lines = file_lines(before), new_lines = file_lines(*after);
    const std::string none;
    for (std::size_t i = 0; i < std::max(old_lines.size(), new_lines.size()); ++i) {
        if (i < LineStore::kLines && may_change.count(static_cast<int>(i))) continue;
        const std::string& old_line = i < old_lines.size() ? old_lines[i] : none;
        const std::string& new_line = i < new_lines.size() ? new_lines[i] : none;
        if (old_line != new_line) broken(name + ": line " + std::to_string(i) + " changed, which the run did not put");
    }
}

}  // namespace

void broken(const std::string& what) {
    std::fprintf(stderr, "zolp fuzz: %s\n", what.c_str());
    std::abort();
}

void run_checked(const FileSet& files, KeyScript script, const RunChecks& checks) {
    lay_out_game_folder(files);
    const std::map<std::string, std::string> before = laid_out_text_files(files);

    Seen seen;
    GameWatch watch;
    // Every drawing call is logged, into the target's own log when it keeps
    // one, so that the draws of the whole picture can be counted; a log of
    // the run's own is emptied on every frame.
    std::vector<DrawCall> own_log;
    std::vector<DrawCall>& log = checks.draw_log ? *checks.draw_log : own_log;
    std::size_t calls_counted = 0;
    watch.draw_log = &log;
    watch.each_frame = [&](const Game& g) {
        const State& s = g.s;
        if (s.sceltamenu == -1) note_map(seen.maps_played, s.map);
        if (checks.each_frame) checks.each_frame(g);
        // A capture of the screen into sprite 0 gives it new pixels.
        const render::Image* zero = g.rt.renderer().sprite(0);
        const void* backdrop = zero ? zero->px.data() : nullptr;
        const bool captured = backdrop != seen.backdrop;
        seen.backdrop = backdrop;
        if (captured && ++seen.captured_frames >= kMostCapturedFrames) throw ProgramExit{0};
        if (s.video > 0 && ++seen.turned_frames >= kMostTurnedFrames) throw ProgramExit{0};
        for (; calls_counted < log.size(); ++calls_counted)
            if (draws_picture(log[calls_counted])) ++seen.picture_draws;
        if (&log == &own_log) {
            own_log.clear();
            calls_counted = 0;
        }
        if (seen.picture_draws >= kMostPictureDraws) throw ProgramExit{0};
    };
    watch.level_end = [&](const Game& g) { note_map(seen.maps_ended, g.s.map); };
    watch.at_end = [&](const Game& g) {
        seen.written = g.rt.line_store().written_files();
        seen.player_file = g.s.filegioc_Str;
        seen.records_file = records_file_path(g.s);
        seen.replay_file = replay_file_path(g.s);
        seen.map_file = map_file_path(g.s);
        if (checks.at_end) checks.at_end(g);
    };
    const int status = run_game(std::move(script), watch);

    // Lines put to a file in UTF-16, which the game does not read, are
    // dropped: the run may end with the line store's error.
    const bool file_in_utf16 =
        std::any_of(before.begin(), before.end(), [](const auto& file) { return in_utf16(file.second); });
    const bool allowed = status == 0 || (status == kErrorIndex && checks.index_error_allowed) ||
                         (status == kStatusUnusableData && checks.refusal_allowed) ||
                         (status == kErrorLineStore && file_in_utf16);
    if (!allowed)
        broken("the run ended with status " + std::to_string(status));
    for (const auto& [name, content] : before) check_file(seen, name, content);
}

}  // namespace zolp::fuzz
