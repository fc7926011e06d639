// The player file, the records line and the replay line of map 0, and key
// steps (the input's four parts; an empty first part is a missing player
// file). The steps drive the game from its first menu frame, whose cursor
// stands on the records of map 0: through the menu (names, options, the
// watched replay), play, and the level end that holds a run against the
// records and writes records, replay and progress back. The run is checked
// as checked_run.h says; the steps reach at most kMostTicks ticks past the
// first menu frame.
#include <cstddef>
#include <cstdint>

#include "checked_run.h"
#include "input_parts.h"
#include "key_steps.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr std::uint64_t kMostTicks = 3000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = split_parts(data, size, 4);
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    FileSet files;
    files["Media/Zolp-gioc.txt"] = parts[0].empty() ? std::nullopt : std::optional(parts[0]);
    files["Media/Zolp-sch1-punti.txt"] = with_first_line(shipped_file("Media/Zolp-sch1-punti.txt"), part(1));
    files["Media/Zolp-sch1-memo.txt"] = with_first_line(shipped_file("Media/Zolp-sch1-memo.txt"), part(2));

    KeyScript script = presses_only();
    add_key_steps(script, part(3), kFirstMenuTick, kMostTicks);
    run_checked(files, std::move(script));
    return 0;
}
