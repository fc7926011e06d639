// The shipped game folder (Media/ and the readme files) copied into the
// scratch folder, and the whole game run in it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw_log.h"
#include "platform/headless/key_script.h"
#include "state/game.h"

namespace zolp::fuzz {

// Files by name relative to the game folder ("Media/Zolp-dat1.txt"): the
// content to write, or nothing for a missing file.
using FileSet = std::map<std::string, std::optional<std::string>>;

// A shipped file's content, by name relative to the game folder.
const std::string& shipped_file(const std::string& name);

// The game folder, where the game runs.
const std::string& game_folder_path();

// `file` (lines ended by CR LF) with its first line replaced by `line`.
std::string with_first_line(const std::string& file, const std::string& line);

// Lays the game folder out as shipped, then writes `files` over it. What an
// earlier run wrote or left behind is put back as shipped or removed, so
// that every input starts from the same folder.
void lay_out_game_folder(const FileSet& files);

// The text files of the game folder as lay_out_game_folder(files) lays them
// out, by name.
std::map<std::string, std::string> laid_out_text_files(const FileSet& files);

// What looks at a run from outside: `each_frame` sees the game as every
// frame is shown (and may end the run as the key script's end does, by
// throwing ProgramExit{0}); `at_end` sees it as it stood when the program
// ended, its files written back; `level_end` sees it as each level end
// begins (flow/level_end.h: a map won, or a recording or a watched replay
// come to their end), the map ended still the current one.
// `draw_log`, when given, records the drawing calls as the headless
// driver's --log does.
struct GameWatch {
    std::function<void(const Game&)> each_frame;
    std::function<void(const Game&)> at_end;
    std::function<void(const Game&)> level_end;
    std::vector<DrawCall>* draw_log = nullptr;
};

// Runs the game from its start-up in the game folder with `script`, as the
// desktop program's entry runs it (seed 1); returns its exit status. A
// runtime error, such as an index out of range (9), is the game's own end
// and only gives a status other than 0.
int run_game(KeyScript script, const GameWatch& watch = {});

// Stops the process with a message unless, with the shipped files, the first
// menu frame is kFirstMenuTick and B there starts play: the targets' key
// steps and their seeds count their ticks from there.
void check_first_menu_tick();

}  // namespace zolp::fuzz
