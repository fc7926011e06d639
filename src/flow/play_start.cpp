#include "flow/play_start.h"

#include "board/map_file.h"
#include "flow/records.h"

namespace zolp {

namespace {

constexpr Number kFacingDown = 2;
constexpr Number kPlayZoom = 2;

// The stored replay of the map, or none when its line is the no-replay tag.
void read_stored_replay(Game& g) {
    State& s = g.s;
    s.replay_Str = g.rt.file_get_line(replay_file_path(s), s.map);
    if (s.replay_Str != s.null_Str) {
        s.rep = 0;
    } else {
        s.replay_Str = "";
        s.rep = -1;
    }
}

}  // namespace

// A run that ended while a move was under way (the clock ran out, or the
// figure left the exit on its last frames) must not carry that move into the
// next run: it would finish from the new start cell without its digit in the
// new move string, so a replay stored from that run would not repeat it.
void put_figure_at_rest(State& s) {
    s.movimento = -1;
    s.scivolo = -1;
    s.direzione = -1;
    s.movx = 0;
    s.movy = 0;
    s.animaffonda = 0;
}

EntryPoint play_start(Game& g) {
    State& s = g.s;
    s.zoom = kPlayZoom;
    g.rt.set_frame_rate(s.lfps);
    s.testoreplay = 0;
    s.sceltamenu = -1;
    return EntryPoint::MapStart;
}

EntryPoint map_start(Game& g) {
    g.s.tempo = 0;
    return EntryPoint::MapRestart;
}

EntryPoint map_restart(Game& g) {
    State& s = g.s;
    s.giocdir = kFacingDown;
    s.passi = 0;
    s.mosse_Str = "";
    s.testoreplay = 0;
    s.suonofine = 0;
    s.punti = 0;
    s.replay_Str = "";
    put_figure_at_rest(s);
    // Only watching plays from rep; the editor shows whether a replay exists.
    if (s.rivede == 1 || s.editor == 1) read_stored_replay(g);
    MappaCARICA(g);
    return EntryPoint::FrameHead;
}

}  // namespace zolp
