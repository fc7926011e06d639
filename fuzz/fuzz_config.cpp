// Both configuration files from the input (its two parts; a missing second
// part is a missing second file), then the start-up, the title, the menu
// and a few frames of play on the first map.
#include <cstddef>
#include <cstdint>

#include "game_folder.h"
#include "input_parts.h"
#include "key_steps.h"

using namespace zolp;
using namespace zolp::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = split_parts(data, size, 2);
    FileSet files;
    files["Media/Zolp-dat1.txt"] = parts[0];
    files["Media/Zolp-dat2.txt"] = parts.size() > 1 ? std::optional(parts[1]) : std::nullopt;
    lay_out_game_folder(files);

    // With the shipped keys: the menu's cursor up to its play entry, B to
    // play, then right for a few moves.
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kFirstMenuTick, {kKeyUp}},
                    {kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}},
                    {kFirstMenuTick + 10, kFirstMenuTick + 40, {kKeyRight}}};
    script.end = kFirstMenuTick + 60;
    script.explicit_end = true;
    run_game(std::move(script));
    return 0;
}
