/*
 * Picks where play goes after a won map from rivede, editor and the recorded moves. level_end
 * stores a recording and switches to watching it, ends a watched replay at the menu, or checks
 * records. next_map then advances the map, storing progress at or past map2.
 */
#include "flow/level_end.h"

#include "flow/records.h"
#include "state/player_file_writing.h"

namespace zolp {

namespace {

constexpr Number kRecording = -1;
constexpr Number kWatching = 1;
constexpr Number kOrdinaryPlay = 0;

}  // namespace

EntryPoint level_end(Game& g) {
    State& s = g.s;
    if (s.editor == 0 && s.rivede == kRecording && !s.replay_Str.empty()) {
        g.rt.file_put_line(replay_file_path(s), s.map, s.replay_Str);
        s.rivede = kWatching;
        return EntryPoint::MapStart;
    }
    if (s.rivede == kWatching) {
        s.rivede = kOrdinaryPlay;
        return EntryPoint::MenuSetUp;
    }
    if (s.editor == 0 && s.rivede == kOrdinaryPlay) compare_with_records(g);
    return EntryPoint::NextMap;
}

EntryPoint next_map(Game& g) {
    State& s = g.s;
    if (s.prova == 0) s.rivede = kOrdinaryPlay;
    s.map = s.map + 1;
    // With mapmax 9, map 9 still counts as in the set, while map 10 leads to the finale.
    const bool in_set = s.map < s.mapmax + 1;
    if (s.map > s.map2 - 1 && in_set) store_progress(g);
    if (in_set) return EntryPoint::MapStart;
    g.rt.clear_to_black();
    return EntryPoint::Finale;
}

}  // namespace zolp
