// zolp-headless: the game without window, sound device or sleeping, driven by
// a key script. For tests, benchmarks and reproducible runs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flow/game_data_check.h"
#include "flow/main_program.h"
#include "platform/headless/decimal.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/tick_list.h"
#include "platform/program.h"
#include "state/dump_state.h"

namespace {

// Printed on any option error, with exit status 2, the same status as an unreadable or unparsable
// key script.
const char kUsage[] =
    "usage: zolp-headless [options]\n"
    "  --folder DIR        game folder holding Media/ (default: the program's own folder)\n"
    "  --script FILE       key script (default: none, the run ends after its first frame)\n"
    "  --capture LIST      ticks to write as PNG images, e.g. 0,10,20-25\n"
    "  --capture-dir DIR   where the images go (default: the current folder)\n"
    "  --log FILE          write every drawing and sound call, one a line\n"
    "  --dump-state FILE   at the end, write every global as 'name = value' and the files written\n"
    "  --seed N            seed of the random numbers (default 1)\n";

// An empty path stays empty, so an option that was not given still reads as not given; a relative
// path is taken against the current folder, so "out/log.txt" started in /work gives
// /work/out/log.txt.
std::string absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

// Empty strings mean the option was not given; by default images go to the current folder, no tick
// is captured and the seed is 1.
struct Options {
    std::string folder, script, capture_dir = ".", log, dump;
    zolp::TickList captures;
    std::uint64_t seed = 1;
};

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a flag as the last argument refuses the whole command
        // line, as an unknown flag, a bad tick list or a bad seed do.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--folder") o.folder = value;
        else if (arg == "--script") o.script = value;
        else if (arg == "--capture-dir") o.capture_dir = value;
        else if (arg == "--log") o.log = value;
        else if (arg == "--dump-state") o.dump = value;
        else if (arg == "--capture") {
            // A repeated option keeps its last value; a later --capture list replaces the earlier
            // one.
            auto ticks = zolp::TickList::parse(value);
            if (!ticks) return false;
            o.captures = std::move(*ticks);
        }
        else if (arg == "--seed") { if (!zolp::parse_decimal(value, o.seed)) return false; }
        else return false;
    }
    return true;
}

// Every global, then the files that the run wrote back.
void write_dump(const std::string& path, const zolp::Game& g) {
    // A failed write is only reported and leaves the run's exit status as it is.
    std::ofstream out(path);
    zolp::dump_state(g.s, out);
    // Each file written back during the run goes on its own "written = " line after the globals.
    for (const auto& file : g.rt.line_store().written_files()) out << "written = " << file << '\n';
    if (!out) std::fprintf(stderr, "zolp-headless: cannot write the state dump %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Paths are taken relative to where the driver was started, before the
    // runtime moves into the game folder.
    o.script = absolute(o.script);
    o.log = absolute(o.log);
    o.dump = absolute(o.dump);
    o.capture_dir = absolute(o.capture_dir);
    // Without --folder, the game folder is the one program_folder derives from argv[0].
    const std::string folder = o.folder.empty() ? zolp::program_folder(argv[0]) : absolute(o.folder);
    // Tests start the game from bare folders: without data it still runs.
    if (const std::string problem = zolp::missing_game_data(folder); !problem.empty())
        std::fprintf(stderr, "zolp-headless: warning: %s\n", problem.c_str());

    zolp::KeyScript script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::fprintf(stderr, "zolp-headless: cannot read the key script %s\n", o.script.c_str());
            return 2;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        // On failure, the message that parse_key_script puts into `error` is printed as it is.
        auto parsed = zolp::parse_key_script(text, error);
        if (!parsed) {
            std::fprintf(stderr, "zolp-headless: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }

    zolp::HeadlessBackend backend(std::move(script));
    backend.set_keep_last_frame(false);  // nothing here looks at it; captures are written as they are shown
    backend.capture_frames(o.captures, o.capture_dir);
    std::vector<zolp::DrawCall> calls;
#ifdef ZOLP_FLOAT_NUMBERS
    // Builds with ZOLP_FLOAT_NUMBERS run with the handheld settings, the others with the desktop
    // ones.
    constexpr auto build = zolp::Build::Handheld;
#else
    constexpr auto build = zolp::Build::Desktop;
#endif
    // The seed keeps only its low 32 bits, so --seed 4294967297 runs as seed 1; the dump is
    // written from the callback, which is handed the game, and `calls` is passed only when --log
    // was given.
    const int status = zolp::AvvioPROGRAMMA(backend, build, folder, static_cast<std::uint32_t>(o.seed),
                                            [&](const zolp::Game& g) {
                                                if (!o.dump.empty()) write_dump(o.dump, g);
                                            },
                                            o.log.empty() ? nullptr : &calls);

    // The log is written only after the run has returned, from every call collected during it.
    if (!o.log.empty()) {
        std::ofstream out(o.log);
        for (const auto& call : calls) out << zolp::describe(call) << '\n';
        if (!out) std::fprintf(stderr, "zolp-headless: cannot write the log %s\n", o.log.c_str());
    }
    // Once the options and the script are accepted, the game's exit status becomes the driver's.
    return status;
}
