// A map line and key steps (the input's two parts). The line becomes map 0
// of the shipped map set, the menu starts play on it with test mode on, and
// the steps drive the game from there: moves and slides, the view and speed
// keys, test mode's replay keys (B with a direction: watch, record, plain
// play), the editor (Select with Start) with its pieces, scrolling and
// saving (Y with Start), and back to the menu. The run is checked as
// checked_run.h says; the index error may end it only when a line of the
// map file holds a byte that names no piece (line ends in the map line move
// the maps after it down). The steps reach at most kMostTicks ticks past the
// first menu frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "checked_run.h"
#include "file_lines.h"
#include "input_parts.h"
#include "key_steps.h"
#include "platform/line_store.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr std::uint64_t kMostTicks = 2000;

// A map's cells are the bytes 35 + piece, pieces 0 to 127; a byte above
// that names no piece, and reading its cell ends the program with the index
// error. Only the first 256 bytes of a line are cells.
constexpr unsigned char kLastPieceByte = 35 + 127;
constexpr std::size_t kCells = 256;

bool names_no_piece(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size() && i < LineStore::kLines; ++i) {
        const std::string cells = lines[i].substr(0, kCells);
        for (char c : cells)
            if (static_cast<unsigned char>(c) > kLastPieceByte) return true;
    }
    return false;
}

// The shipped first configuration file with test mode switched on.
std::string configuration_in_test_mode() {
    std::string config = shipped_file("Media/Zolp-dat1.txt");
    const std::string off = "=SETTA TEST 01", on = "=SETTA TEST 00";
    const std::size_t at = config.find(off);
    if (at == std::string::npos) {
        std::fprintf(stderr, "zolp fuzz: the shipped configuration has no line \"%s\"\n", off.c_str());
        std::abort();
    }
    return config.replace(at, off.size(), on);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string config = configuration_in_test_mode();
    const auto parts = split_parts(data, size, 2);
    FileSet files;
    files["Media/Zolp-dat1.txt"] = config;
    const std::string maps = with_first_line(shipped_file("Media/Zolp-sch1-mappe.txt"), parts[0]);
    files["Media/Zolp-sch1-mappe.txt"] = maps;

    // The menu's cursor up to its play entry and B; the steps start as the
    // zoom into play begins.
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kFirstMenuTick, {kKeyUp}}, {kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}}};
    add_key_steps(script, parts.size() > 1 ? parts[1] : "", kFirstMenuTick + 2, kMostTicks);
    RunChecks checks;
    checks.index_error_allowed = names_no_piece(file_lines(maps));
    run_checked(files, std::move(script), checks);
    return 0;
}
