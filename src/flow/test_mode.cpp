#include "flow/test_mode.h"

#include "board/map_choice.h"
#include "platform/strings.h"

namespace zolp {

namespace {

// The play mode for each board direction, two characters each: up watches
// (1), right plays plainly (0), down records (-1), left plays plainly (0).
const char* const kPlayModes = "0100-100";
constexpr Number kRecordDirection = 2;

}  // namespace

std::optional<EntryPoint> choose_play_mode(Game& g) {
    State& s = g.s;
    if (s.tasb == 0 || s.tasdir <= -1) return std::nullopt;
    s.rivede = string_to_number(string_mid(kPlayModes, s.tasdir * 2, 2));
    if (s.tasdir == kRecordDirection) s.replay_Str = "";
    return EntryPoint::MapStart;
}

std::optional<EntryPoint> switch_to_editor(Game& g) {
    State& s = g.s;
    if (s.tassel == 0 || s.tassta == 0) return std::nullopt;
    s.editor = 1;
    return EntryPoint::MapStart;
}

std::optional<EntryPoint> step_to_another_map(Game& g) {
    State& s = g.s;
    if (s.tassel == 0 || s.tasdir <= -1) return std::nullopt;
    MappaSceglie(g);
    s.replay_Str = "";
    s.rivede = 0;
    return EntryPoint::MapStart;
}

void toggle_walls(Game& g) {
    State& s = g.s;
    if (s.tasx == 0 || s.tasy == 0) return;
    s.tasx = 0;
    s.tasy = 0;
    s.mostramuri = 1 - s.mostramuri;
}

}  // namespace zolp
