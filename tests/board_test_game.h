// A game for the board tests: the defaults of the start-up, a handful of
// pieces of every class, boards written row by row, and play frames driven as
// the play loop drives them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "draw_log_reading.h"
#include "piece_codes.h"
#include "board/rules.h"
#include "platform/draw_log.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/defaults.h"
#include "state/game.h"
#include "state/number_helpers.h"

namespace zolp::test {

// A piece of the fixture: its map character, the characters shown under view
// rotations 0 to 3, its class letter and its parameter letter.
struct FixturePiece {
    char piece;
    const char* rotations;
    char class_letter;
    char parameter_letter;
};

// Turned families follow the clockwise order of their forms, so that the
// piece shown under rotation r is the form r steps further on.
inline const FixturePiece kFixturePieces[] = {
    {'#', "####", 'M', '-'},  // wall
    {'$', "$$$$", 'F', '!'},  // the figure's start
    {'%', "%%%%", 'B', '-'},  // blocking
    {'&', "&&&&", 'U', '-'},  // blocking
    {'\'', "''''", 'N', '-'}, // blocking
    {',', ",,,,", 'N', '-'},  // hole left by a sinking cell
    {'.', "....", 'F', '-'},  // floor
    {'8', "8888", 'F', '-'},  // a chick's cell once the chick is taken
    {'9', "9999", 'F', '-'},  // switch table "0" toggles 9 and :
    {':', "::::", 'F', '-'},
    {'0', "0000", 'I', '0'},  // switches, by table
    {'1', "1111", 'I', '1'},
    {'2', "2222", 'I', '2'},
    {'3', "3333", 'I', '3'},
    {'4', "4444", 'I', '4'},
    {'7', "7777", 'I', '7'},  // a table that does not exist
    {';', ";<=>", 'C', '0'},  // booths closed top+left, top+right, right+bottom, bottom+left
    {'<', "<=>;", 'C', '1'},
    {'=', "=>;<", 'C', '2'},
    {'>', ">;<=", 'C', '3'},
    {'?', "?@?@", 'C', '4'},  // closed top+bottom, left+right
    {'@', "@?@?", 'C', '5'},
    {'W', "WX{}", 'C', '6'},  // closed left, top, right, bottom
    {'X', "X{}W", 'C', '7'},
    {'{', "{}WX", 'C', '8'},
    {'}', "}WX{", 'C', '9'},
    {'b', "bbbb", 'C', '5'},  // a booth without turned forms
    {'^', "^^^^", 'F', '-'},  // what a "U" parameter leaves
    {'a', "aaaa", 'F', 'A'},  // sinking
    {'j', "jklm", 'G', '0'},  // slides up, right, down, left
    {'k', "klmj", 'G', '1'},
    {'l', "lmjk", 'G', '2'},
    {'m', "mjkl", 'G', '3'},
    {'o', "oooo", 'O', '-'},  // egg
    {'p', "pppp", 'P', '-'},  // chick
    {'q', "qqqq", 'P', 'A'},  // chick on a sinking cell
    {'u', "uuuu", 'F', 'U'},  // marked on entering
    {'v', "vvvv", 'V', 'U'},  // marked on entering, with a sound
};

// A board of floor with the given rows written over its top-left corner.
inline std::string board(std::initializer_list<std::string> rows) {
    std::string map(256, '.');
    int y = 0;
    for (const std::string& row : rows) map.replace(static_cast<std::size_t>(y++) * 16, row.size(), row);
    return map;
}

inline std::string board_row(const State& s, int y) { return s.mappa_Str.substr(static_cast<std::size_t>(y) * 16, 16); }

class BoardGame {
public:
    // `presses`: how many waits for a key the test allows; one more ends the
    // program, so that an unexpected wait cannot hang a test.
    explicit BoardGame(int presses = 0) : backend(script(presses)), rt(backend, 1), g(rt), s(g.s) {
        defaults_step(g);
        for (const FixturePiece& p : kFixturePieces) {
            std::string descriptor = std::string(p.rotations) + NumeroCIFRE(g, piece_of(p.piece) + 1, 3);
            descriptor += p.class_letter;
            descriptor += p.parameter_letter;
            s.pezzi_Str(piece_of(p.piece)) = descriptor;
        }
        s.chcabin = piece_of(';');
        s.chgioca = piece_of('$');
        s.chsotto = piece_of('.');
        s.chghibuco = piece_of(',');
        s.chuovo = piece_of('o');
        s.chuovo2 = piece_of('p');
        s.suoni = 1;
        rt.set_draw_log(&calls);
    }

    // The figure at (x, y) on a board, as a loaded map leaves it.
    void place(const std::string& map, Number x, Number y) {
        s.mappa_Str = map;
        s.giocx = x;
        s.giocy = y;
    }

    // One play frame as the play loop runs it: a pending slide becomes the
    // move of this frame, otherwise `direction` (a key, or -1 for none).
    void frame(Number direction = -1) {
        if (s.scivolo > -1) {
            s.tasdir = GiroLIMITI(s.scivolo - s.rotazione, 0, 3);
            s.scivolo = -1;
        } else {
            s.tasdir = direction;
        }
        s.ok = 0;
        AzioniGIOCO(g);
    }

    // A direction pressed, then frames until the figure stands still again,
    // forced slide moves included. Returns the number of frames.
    int move(Number direction) {
        frame(direction);
        int frames = 1;
        while ((s.movimento != -1 || s.scivolo != -1) && frames < 1000) {
            frame();
            ++frames;
        }
        return frames;
    }

    // The sound slots played since the last call.
    std::vector<int> sounds() {
        return test::take_sounds(calls);
    }

    HeadlessBackend backend;
    Runtime rt;
    Game g;
    State& s;
    std::vector<DrawCall> calls;

private:
    static KeyScript script(int presses) {
        KeyScript k;
        k.end = 1000000;
        k.explicit_end = true;
        k.presses.assign(static_cast<std::size_t>(presses), 30);
        return k;
    }
};

}  // namespace zolp::test
