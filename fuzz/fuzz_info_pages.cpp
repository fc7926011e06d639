// An information-page text and the stored replay of map 0 (the input's two
// parts). The text stands in both languages' page files of the shipped map
// set; the menu's cursor goes down to the replay entry and B watches the
// replay, whose page letters ("A" page 0, "B" page 1, ...) open the pages;
// each page takes a press. Besides what every run keeps (checked_run.h),
// on every shown frame after the first page the page's words keep to their
// bands (the last word's line at y 70 or above, or at 170 or below) and the
// right limit of the wrapping stays between 189 and 329 pixels.
#include <cstddef>
#include <cstdint>
#include <string>

#include "checked_run.h"
#include "flow/menu_entries.h"
#include "input_parts.h"
#include "key_steps.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr Number kAdvance = 9;  // tst, set by the first page
constexpr Number kTopBandEnd = 70, kBottomBandStart = 170;
constexpr Number kNarrowestLimit = kAdvance + 180, kWidestLimit = kAdvance + 320;
// Enough for the shipped replay of map 0 and its level end.
constexpr std::uint64_t kTicks = 1500;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = split_parts(data, size, 2);
    FileSet files;
    files["Media/Zolp-sch1-info-0.txt"] = parts[0];
    files["Media/Zolp-sch1-info-1.txt"] = parts[0];
    files["Media/Zolp-sch1-memo.txt"] =
        with_first_line(shipped_file("Media/Zolp-sch1-memo.txt"), parts.size() > 1 ? parts[1] : "");

    // From the records down to the replay entry, and B.
    static_assert(kReplayEntry == kRecordsEntry + 1);
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kFirstMenuTick, {kKeyDown}}, {kFirstMenuTick + 1, kFirstMenuTick + 1, {kKeyB}}};
    script.end = kFirstMenuTick + kTicks;
    script.explicit_end = true;

    RunChecks checks;
    checks.each_frame = [](const Game& g) {
        const State& s = g.s;
        if (s.tst != kAdvance) return;  // no page yet
        if (s.yt > kTopBandEnd && s.yt < kBottomBandStart) broken("a page's words stand between its two bands");
        if (s.xmax < kNarrowestLimit || s.xmax > kWidestLimit) broken("a page's wrapping limit left its range");
    };
    run_checked(files, std::move(script), checks);
    return 0;
}
