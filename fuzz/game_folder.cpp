#include "game_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "flow/main_program.h"
#include "flow/menu_entries.h"
#include "key_steps.h"
#include "platform/headless/headless_backend.h"
#include "platform/program.h"
#include "platform/program_exit.h"
#include "scratch_folder.h"

namespace zolp::fuzz {

namespace {

namespace fs = std::filesystem;

struct GameFolder {
    std::string path;
    std::map<std::string, std::string> shipped;  // every shipped file by its name in the folder
    std::set<std::string> replaced;              // names the last lay-out wrote or removed
};

std::string must_read(const fs::path& file) {
    auto content = read_file(file.string());
    if (!content) {
        std::fprintf(stderr, "zolp fuzz: cannot read the shipped file %s\n", file.c_str());
        std::abort();
    }
    return *content;
}

void must_write(const std::string& path, const std::string& content) {
    if (write_file(path, content)) return;
    std::fprintf(stderr, "zolp fuzz: cannot write %s\n", path.c_str());
    std::abort();
}

GameFolder make_game_folder() {
    GameFolder folder;
    folder.path = scratch_folder() + "/game";
    fs::create_directories(folder.path + "/Media");
    const fs::path source = ZOLP_SOURCE_DIR;
    for (const auto& entry : fs::directory_iterator(source / "Media"))
        if (entry.is_regular_file())
            folder.shipped["Media/" + entry.path().filename().string()] = must_read(entry.path());
    for (const char* readme : {"Read_Me.txt", "Leggimi.txt"}) folder.shipped[readme] = must_read(source / readme);
    for (const auto& [name, content] : folder.shipped) must_write(folder.path + "/" + name, content);
    return folder;
}

GameFolder& game_folder() {
    static GameFolder folder = make_game_folder();
    return folder;
}

bool is_text(const std::string& name) { return fs::path(name).extension() == ".txt"; }

// The headless backend that shows the game to a watch before every frame.
class WatchedBackend : public HeadlessBackend {
public:
    WatchedBackend(KeyScript script, const std::function<void(const Game&)>& each_frame)
        : HeadlessBackend(std::move(script)), each_frame_(each_frame) {}

    void watch(const Game& game) { game_ = &game; }

    void show(const render::Image& frame) override {
        if (game_ && each_frame_) each_frame_(*game_);
        HeadlessBackend::show(frame);
    }

private:
    const std::function<void(const Game&)>& each_frame_;
    const Game* game_ = nullptr;
};

}  // namespace

const std::string& game_folder_path() { return game_folder().path; }

const std::string& shipped_file(const std::string& name) {
    const auto& shipped = game_folder().shipped;
    const auto found = shipped.find(name);
    if (found == shipped.end()) {
        std::fprintf(stderr, "zolp fuzz: %s is not a shipped file\n", name.c_str());
        std::abort();
    }
    return found->second;
}

std::string with_first_line(const std::string& file, const std::string& line) {
    const std::size_t end = file.find("\r\n");
    return line + (end == std::string::npos ? std::string("\r\n") : file.substr(end));
}

void lay_out_game_folder(const FileSet& files) {
    GameFolder& folder = game_folder();
    // Files the game made (another map set's files, a temporary file of a
    // write-back) go; the text files it may have written come back as shipped.
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        const std::string name = fs::relative(entry.path(), folder.path).generic_string();
        if (entry.is_regular_file() && !folder.shipped.count(name)) strays.push_back(entry.path());
    }
    std::error_code ignored;
    for (const fs::path& stray : strays) fs::remove(stray, ignored);
    for (const auto& [name, content] : folder.shipped)
        if (is_text(name) || folder.replaced.count(name)) must_write(folder.path + "/" + name, content);

    folder.replaced.clear();
    for (const auto& [name, content] : files) {
        folder.replaced.insert(name);
        if (content) must_write(folder.path + "/" + name, *content);
        else fs::remove(folder.path + "/" + name, ignored);
    }
}

std::map<std::string, std::string> laid_out_text_files(const FileSet& files) {
    std::map<std::string, std::string> laid_out;
    for (const auto& [name, content] : game_folder().shipped)
        if (is_text(name)) laid_out[name] = content;
    for (const auto& [name, content] : files) {
        if (content && is_text(name)) laid_out[name] = *content;
        else laid_out.erase(name);
    }
    return laid_out;
}

int run_game(KeyScript script, const GameWatch& watch) {
    WatchedBackend backend(std::move(script), watch.each_frame);
    backend.set_keep_last_frame(false);
    // The game works in its folder; libFuzzer's paths are relative to where
    // it was started.
    const fs::path started_in = fs::current_path();
    // As AvvioPROGRAMMA runs the main program, with the game in the watch's
    // sight from its first frame on.
    const int status = run_program(
        backend, project_settings(Build::Desktop), game_folder().path,
        [&](Runtime& rt) {
            rt.set_draw_log(watch.draw_log);
            auto game = std::make_unique<Game>(rt);
            backend.watch(*game);
            try {
                // The screens one after another as CorpoPROGRAMMA runs them,
                // with the watch at each level end.
                for (EntryPoint at = EntryPoint::StartUp;;) {
                    if (at == EntryPoint::LevelEnd && watch.level_end) watch.level_end(*game);
                    at = run_screen(*game, at);
                }
            } catch (const ProgramExit&) {
                rt.shutdown();
                if (watch.at_end) watch.at_end(*game);
                throw;
            }
        },
        1);
    fs::current_path(started_in);
    return status;
}

void check_first_menu_tick() {
    // The menu entry under the cursor when the run ends on the screen that
    // `sceltamenu` names (0 the menu, -1 play); -1 on another screen.
    const auto entry_at_end = [](std::vector<KeyScript::Hold> holds, std::uint64_t end, Number sceltamenu) {
        lay_out_game_folder({});
        KeyScript script = presses_only();
        script.holds = std::move(holds);
        script.end = end;
        script.explicit_end = true;
        Number opz = -1;
        run_game(std::move(script),
                 {.at_end = [&](const Game& g) { opz = g.s.sceltamenu == sceltamenu ? g.s.opz : -1; }});
        return opz;
    };
    // Up just before the first menu frame is not seen; up on it moves the
    // cursor from the records to play, and B then starts play.
    constexpr Number kInMenu = 0, kInPlay = -1;
    const KeyScript::Hold up_early{kFirstMenuTick - 1, kFirstMenuTick - 1, {kKeyUp}};
    const KeyScript::Hold up{kFirstMenuTick, kFirstMenuTick, {kKeyUp}};
    const KeyScript::Hold b{kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}};
    const bool on_time = entry_at_end({up_early}, kFirstMenuTick + 1, kInMenu) == kRecordsEntry &&
                         entry_at_end({up, b}, kFirstMenuTick + 12, kInPlay) == kPlayEntry;
    if (on_time) return;
    std::fprintf(stderr, "zolp fuzz: the first menu frame is no longer tick %d: the title or the menu changed its\n"
                         "ticks; set kFirstMenuTick in fuzz/key_steps.h (the seeds' key steps count from it)\n",
                 static_cast<int>(kFirstMenuTick));
    std::abort();
}
}  // namespace zolp::fuzz
