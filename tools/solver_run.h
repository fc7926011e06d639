// A map played without drawing or keys: the game's own rules of a move, fed
// frame by frame the way the play loop feeds them, one whole move at a time.
// Used by the map solver and the map-set tools.
#pragma once

#include <bitset>
#include <cmath>
#include <string>

#include "board/map_file.h"
#include "board/map_lookup.h"
#include "board/rules.h"
#include "flow/play_start.h"
#include "headless_game.h"
#include "state/game.h"
#include "state/number_helpers.h"

namespace zolp::tools {

// What a run is between two moves, with the figure at rest: enough to put the
// game back there and try another move.
struct RunPoint {
    std::string map;
    Number x = 0, y = 0;
    Number eggs = 0, chicks = 0, exit_count = 0;
    Number steps = 0, points = 0, time = 0;
    Number frame = 0;  // the animation counter, which decides the key frames
};

class MapRun {
public:
    enum class Outcome { Moved, Refused, Failed };

    explicit MapRun(Game& game) : g_(game), s_(game.s) {}

    // Loads map `map` as a run starts: counters cleared, the figure at rest
    // facing down, the animation counter at 0.
    RunPoint start(Number map) {
        s_.map = map;
        s_.editor = 0;
        s_.rivede = 0;
        s_.rotazione = 0;
        s_.passi = 0;
        s_.punti = 0;
        s_.tempo = 0;
        s_.animazione = 0;
        s_.mosse_Str = "";
        MappaCARICA(g_);
        return here();
    }

    RunPoint here() const {
        RunPoint p;
        p.map = s_.mappa_Str;
        p.x = s_.giocx;
        p.y = s_.giocy;
        p.eggs = s_.uova;
        p.chicks = s_.uova2;
        p.exit_count = s_.finelivello;
        p.steps = s_.passi;
        p.points = s_.punti;
        p.time = s_.tempo;
        p.frame = s_.animazione;
        return p;
    }

    void go_to(const RunPoint& p) {
        s_.mappa_Str = p.map;
        s_.giocx = p.x;
        s_.giocy = p.y;
        s_.uova = p.eggs;
        s_.uova2 = p.chicks;
        s_.finelivello = p.exit_count;
        s_.passi = p.steps;
        s_.punti = p.points;
        s_.tempo = p.time;
        s_.animazione = p.frame;
        put_figure_at_rest(s_);
        s_.giocdir = 2;
        s_.mosse_Str = "";
    }

    // One pressed move in board direction `direction` and every forced slide
    // move after it, from the figure at rest to the figure at rest: the frames
    // waiting for the next key frame, then the frames of the moves. The
    // digits the rules added to the move string are left in digits().
    // Refused: the pressed move met a wall or the board's edge (nothing but
    // the facing changed). Failed: a limit of the play loop was passed, or
    // the slides carry the figure round in a circle, which only the clock
    // ends: a move from slide to slide changes nothing on the map, so coming
    // back to a slide means going round for ever.
    Outcome move(Number direction) {
        s_.mosse_Str = "";
        std::bitset<kBoardCells> slides_entered;
        bool started = false;
        for (int f = 0; f < kMostFramesOfAMove; ++f) {
            if (limit_passed()) return Outcome::Failed;
            s_.animazione = s_.animazione + 1;
            if (s_.animazione == kAnimationFrames) s_.animazione = 0;
            if (s_.scivolo == -1) s_.tasdir = -1;
            if (s_.finelivello == 0) s_.tempo = s_.tempo + 1 / s_.lfps;
            if (!started && is_key_frame()) {
                s_.tasdir = direction;
                started = true;
            }
            if (s_.scivolo > -1) {
                s_.tasdir = GiroLIMITI(s_.scivolo - s_.rotazione, 0, 3);
                s_.scivolo = -1;
            }
            s_.ok = 0;
            AzioniGIOCO(g_);
            if (!started) continue;
            if (s_.ok == 1 && s_.mosse_Str.size() == 1) return Outcome::Refused;
            if (s_.movimento == -1 && s_.scivolo == -1) return limit_passed() ? Outcome::Failed : Outcome::Moved;
            if (s_.scivolo > -1) {
                const int cell = to_int(s_.giocy) * kBoardSide + to_int(s_.giocx);
                if (slides_entered[static_cast<std::size_t>(cell)]) return Outcome::Failed;
                slides_entered.set(static_cast<std::size_t>(cell));
            }
        }
        return Outcome::Failed;
    }

    const std::string& digits() const { return s_.mosse_Str; }

    // The exit is open and the figure stands on it: the level ends once it
    // has stood there long enough, which nothing can stop any more.
    bool won() {
        if (s_.finelivello <= 0) return false;
        s_.xr = s_.giocx;
        s_.yr = s_.giocy;
        MappaLeggeTILE(g_);
        return s_.tipo_Str == "X";
    }

    // A limit that the play loop tests at the head of every frame.
    bool limit_passed() const {
        return s_.tempo > s_.troppotempo || s_.pochipunti > s_.punti || s_.passi > s_.troppipassi;
    }

    // The piece character stored at cell (x, y).
    char cell(Number x, Number y) const {
        return s_.mappa_Str[static_cast<std::size_t>(to_int(y) * kBoardSide + to_int(x))];
    }

private:
    static constexpr Number kAnimationFrames = 8;
    // A move takes 8 frames and waits at most 7 for its key frame; a ride on
    // the slides is at most as long as the clock allows.
    static constexpr int kMostFramesOfAMove = 30000;

    bool is_key_frame() const {
        const Number period = s_.animazione / s_.ogni;
        return period == std::trunc(period) && s_.movimento == -1;
    }

    Game& g_;
    State& s_;
};

}  // namespace zolp::tools
