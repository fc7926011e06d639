// A map line and key steps (the input's two parts). The line becomes map 0
// of the shipped map set, the menu starts play on it with test mode on, and
// the steps drive the game from there: moves and slides, the view and speed
// keys, test mode's replay keys (B with a direction: watch, record, plain
// play), the editor (Select with Start) with its pieces, scrolling and
// saving (Y with Start), and back to the menu.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game_folder.h"
#include "input_parts.h"
#include "key_steps.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr std::uint64_t kMostTicks = 2000;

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
    files["Media/Zolp-sch1-mappe.txt"] = with_first_line(shipped_file("Media/Zolp-sch1-mappe.txt"), parts[0]);
    lay_out_game_folder(files);

    // The menu's cursor up to its play entry and B; the steps start as the
    // zoom into play begins.
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kFirstMenuTick, {kKeyUp}}, {kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}}};
    add_key_steps(script, parts.size() > 1 ? parts[1] : "", kFirstMenuTick + 2, kMostTicks);
    run_game(std::move(script));
    return 0;
}
