// A readme text and key steps (the input's two parts). The text stands in
// both readme files; the menu's cursor goes down to the readme entry and B
// opens the viewer, and the steps drive it from its first page on: scrolling
// with up and down, and back to the menu. Besides what every run keeps
// (checked_run.h), on every shown frame from the viewer's opening on the
// page keeps to the text's bounds: with "EOF" on line E, the page never
// shows it (its 16 lines end before E) and starts no higher than E - 16
// nor than line 0, and the furthest start down may reach is 255 until
// "EOF" has been met and E - 16 after; without "EOF" the page starts within
// lines 0 to 255.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "checked_run.h"
#include "file_lines.h"
#include "flow/menu_entries.h"
#include "input_parts.h"
#include "key_steps.h"
#include "platform/line_store.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr int kPageLines = 16;
constexpr Number kNoEndMet = LineStore::kLines - 1;  // readme1 until "EOF" is met
constexpr std::uint64_t kMostTicks = 2000;

// The cursor stands on the records on the first menu frame; Down moves it
// an entry a frame. B on the readme entry opens the viewer on the tick after.
constexpr std::uint64_t kViewerTick = kFirstMenuTick + (kReadmeEntry - kRecordsEntry) + 1;

KeyScript to_the_viewer() {
    KeyScript script = presses_only();
    script.holds = {{kFirstMenuTick, kViewerTick - 2, {kKeyDown}}, {kViewerTick - 1, kViewerTick - 1, {kKeyB}}};
    return script;
}

// The line "EOF" that ends the text, as the viewer reads the file.
std::optional<int> end_line(const std::string& text) {
    const auto lines = file_lines(text);
    const std::size_t readable = std::min<std::size_t>(lines.size(), LineStore::kLines);
    for (std::size_t i = 0; i < readable; ++i)
        if (lines[i] == "EOF") return static_cast<int>(i);
    return std::nullopt;
}

void check_page(const State& s, std::optional<int> end) {
    if (!end) {
        if (!(s.readme >= 0 && s.readme <= kNoEndMet && s.readme1 == kNoEndMet))
            broken("the page starts outside the text");
        return;
    }
    const Number settled = *end - kPageLines;
    if (!(s.readme + (kPageLines - 1) < *end)) broken("the page shows the line \"EOF\"");
    if (!(s.readme >= std::min<Number>(0, settled))) broken("the page starts above the text");
    if (!(s.readme1 == kNoEndMet || s.readme1 == settled)) broken("down may scroll past the text's end");
    if (!(s.readme <= s.readme1)) broken("the page starts below where down may reach");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    // The steps count from the viewer's first page: it must be open then.
    KeyScript script = to_the_viewer();
    script.end = kViewerTick;
    script.explicit_end = true;
    Number readme1 = 0;
    lay_out_game_folder({});
    run_game(std::move(script), {.at_end = [&](const Game& g) { readme1 = g.s.readme1; }});
    if (readme1 != kNoEndMet) {
        std::fprintf(stderr, "zolp fuzz: the readme viewer is not open on tick %d: the menu changed its entries\n",
                     static_cast<int>(kViewerTick));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = split_parts(data, size, 2);
    const std::string& text = parts[0];
    const std::optional<int> end = end_line(text);
    FileSet files;
    files["Read_Me.txt"] = text;
    files["Leggimi.txt"] = text;

    KeyScript script = to_the_viewer();
    add_key_steps(script, parts.size() > 1 ? parts[1] : "", kViewerTick, kMostTicks);
    RunChecks checks;
    bool opened = false;
    checks.each_frame = [&](const Game& g) {
        // readme1 is 0 until the viewer first opens, then never again.
        opened = opened || g.s.readme1 != 0;
        if (opened) check_page(g.s, end);
    };
    run_checked(files, std::move(script), checks);
    return 0;
}
