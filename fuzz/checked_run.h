// The game run on a fuzz input's files and keys, and what every such run
// must keep, whatever the input:
// - the program ends with status 0, or with the index error (9) where the
//   caller says the input calls for it (a configuration entry or a map
//   cell that names a slot outside its table), or refusing its data
//   (status 1) where the caller lets it (a fuzzed configuration), or with
//   the line store's error (7) where a text file of the game folder is in
//   UTF-16 (file_lines.h), whose puts are dropped;
// - every text file of the game folder that the run did not write back is
//   as it was, byte for byte; a file it wrote back keeps every line (as the
//   line store reads lines, file_lines) but those the game puts: lines 0 to
//   7 of the player file, the lines of the maps whose level end ran in the
//   map set's records and replay files, and the lines of the maps played
//   (shown in play, the editor or test mode) in its map file; no other file
//   is written.
// A broken promise stops the process with a message (abort), which libFuzzer
// reports with the input.
//
// The work of one input is bounded, so that no input outruns a third of
// the per-input time limit of fuzz/run-fuzzers.sh (30 s) under the
// sanitizers: besides each target's bound on its ticks, a run ends, as
// through the end of its key script, once the game has drawn sprite 0, the
// whole picture, kMostPictureDraws times (a map whose cells name pieces
// without a sprite draws it once a cell: some 10 to 30 microseconds a draw,
// 4 ms a frame), once it has shown kMostTurnedFrames frames with the
// whole picture turned (the board is drawn into the surface whose picture
// is sprite 0, so that such cells draw the picture into itself, each from
// a copy of the part it reads: up to 13 ms a frame), or kMostCapturedFrames
// frames after a capture of the screen into sprite 0 (the menu's backdrop,
// captured afresh whenever it changes: some 5 ms, up to 13 ms with such
// cells). Other frames cost 1 to 2 ms. The slowest inputs found, made by
// hand and by fuzz_map_play in half an hour on 4 cores, take at most 3 s a
// run, 6.5 s as `fuzz_map_play INPUT` runs them (a process runs its first
// input twice, the second time to look for leaks).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game_folder.h"
#include "platform/draw_log.h"
#include "platform/headless/key_script.h"

namespace zolp::fuzz {

inline constexpr std::uint64_t kMostPictureDraws = 50000;
inline constexpr std::uint64_t kMostTurnedFrames = 30;
inline constexpr std::uint64_t kMostCapturedFrames = 200;

// What a target checks besides, and what its checks need.
struct RunChecks {
    // The configuration names a slot outside its table: the index error may
    // end the run.
    bool index_error_allowed = false;
    // The configuration is the input's: the game may refuse to start on it.
    bool refusal_allowed = false;
    // The target's own checks, on every shown frame and at the end.
    std::function<void(const Game&)> each_frame, at_end;
    // When given, gets every drawing call of the run, in order.
    std::vector<DrawCall>* draw_log = nullptr;
};

// Lays the game folder out with `files`, runs the game with `script` and
// checks the run.
void run_checked(const FileSet& files, KeyScript script, const RunChecks& checks = {});

// Stops the process with `what` on stderr, for libFuzzer to report.
[[noreturn]] void broken(const std::string& what);

}  // namespace zolp::fuzz
