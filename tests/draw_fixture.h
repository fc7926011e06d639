// A game for the drawing tests: a headless runtime whose draw log records
// every drawing and sound call, a small set of pieces with sprites of their
// own, and helpers that build boards and read back what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "piece_codes.h"
#include "platform/draw_log.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/game.h"

namespace zolp::test {

// Sprite numbers of the fixture's pieces. The blank piece fills the boards;
// its draws are left out of drawn() so that a test sees only what it placed.
enum Sprite : int {
    kBlank = 1,
    kFloor = 10,
    kPlain = 20,
    kRaised = 30,    // parameter "P"
    kBlock = 32,     // class "B"
    kWall = 34,      // class "M"
    kWallX = 36,     // class "M", parameter "X"
    kMarked = 38,    // parameter "U"
    kSwitch = 40,    // class "I"
    kExitUp = 42,    // class "X", parameter "1"
    kExitDown = 44,  // class "X", parameter "2"
    kSlide = 50,     // class "G"; frames 51 to 54
    kBooth = 60,     // class "C", shape 5; glass 60 to 65
    kHidden = 70,    // class "M", parameter "."
    kHiddenV = 72,   // class "V", parameter "."
    kSinking = 80,   // parameter "A"
    kEditorOnly = 90,  // parameter "!"
    kFigure = 100,   // the start piece; figure frames 100 to 142
    kCompass = 150,  // chvarie; 150 to 155
    kFont = 160,     // chchr: glyph of code k is 160 + k - 32
};

// The map characters of those pieces.
inline constexpr char kBlankPiece = '_';
inline constexpr char kFloorPiece = '.';
inline constexpr char kPlainPiece = 'o';
inline constexpr char kRaisedPiece = 'P';
inline constexpr char kBlockPiece = 'B';
inline constexpr char kWallPiece = 'M';
inline constexpr char kWallXPiece = 'W';
inline constexpr char kMarkedPiece = 'U';
inline constexpr char kSwitchPiece = 'I';
inline constexpr char kExitUpPiece = 'E';
inline constexpr char kExitDownPiece = 'e';
inline constexpr char kSlidePiece = 'G';
inline constexpr char kBoothPiece = 'C';
inline constexpr char kHiddenPiece = 'H';
inline constexpr char kHiddenVPiece = 'V';
inline constexpr char kSinkingPiece = 'A';
inline constexpr char kEditorOnlyPiece = 'k';
inline constexpr char kFigurePiece = '$';

// A headless platform that also counts the calls that stop every sound.
struct SoundCountingBackend : HeadlessBackend {
    int stops = 0;
    void stop_all_sounds() override { ++stops; }
};

struct DrawGame {
    SoundCountingBackend backend;
    Runtime rt{backend, 1};
    Game g{rt};
    State& s = g.s;
    std::vector<DrawCall> calls;

    DrawGame() {
        backend.set_end_with_script(false);
        s.pezzi_Str.dim(128);
        s.testi_Str.dim(16, 2);
        s.menu_Str.dim(16, 2);
        s.chrdiff = 35;
        s.zoom = 1;
        s.mappafissa = 1;
        s.giocdir = 2;
        s.movimento = -1;
        s.direzione = -1;
        s.sceltamenu = -1;
        s.mostramuri = 1;
        s.vetri = 1;
        s.trasparenza = static_cast<Number>(-0.25);
        s.lingua = 1;
        s.suoni = 1;
        s.chvarie = kCompass;
        s.chchr = kFont;

        piece(kBlankPiece, kBlank, "F-");
        piece(kFloorPiece, kFloor, "F-");
        piece(kPlainPiece, kPlain, "F-");
        piece(kRaisedPiece, kRaised, "FP");
        piece(kBlockPiece, kBlock, "B-");
        piece(kWallPiece, kWall, "M-");
        piece(kWallXPiece, kWallX, "MX");
        piece(kMarkedPiece, kMarked, "FU");
        piece(kSwitchPiece, kSwitch, "I0");
        piece(kExitUpPiece, kExitUp, "X1");
        piece(kExitDownPiece, kExitDown, "X2");
        // The slide's frames are pieces of their own, sprites 51 to 54.
        piece(kSlidePiece, kSlide, "G2", "abcd");
        piece('a', kSlide + 1, "G2");
        piece('b', kSlide + 2, "G2");
        piece('c', kSlide + 3, "G2");
        piece('d', kSlide + 4, "G2");
        piece(kBoothPiece, kBooth, "C5");
        piece(kHiddenPiece, kHidden, "M.");
        piece(kHiddenVPiece, kHiddenV, "V.");
        piece(kSinkingPiece, kSinking, "FA");
        piece(kEditorOnlyPiece, kEditorOnly, "F!");
        piece(kFigurePiece, kFigure, "F-");
        s.chsotto = piece_of(kFloorPiece);
        s.chcabin = piece_of(kBoothPiece);
        s.chgioca = piece_of(kFigurePiece);

        for (int n = 1; n < kFont + 96; ++n) rt.renderer().set_sprite(n, render::Image(20, 32, 0xFFFFFFFFu));
        fill(kBlankPiece);
        rt.set_draw_log(&calls);
    }

    // A piece that looks the same under every view rotation.
    void piece(char c, int sprite, const char* letters, const std::string& frames = "") {
        std::string number = std::to_string(sprite);
        number.insert(0, 3 - number.size(), '0');
        s.pezzi_Str(piece_of(c)) = std::string(4, c) + number + letters + frames;
    }

    void fill(char c) { s.mappa_Str.assign(256, c); }
    void put(int x, int y, char c) { s.mappa_Str[static_cast<std::size_t>(y * 16 + x)] = c; }

    // The calls made so far, one line each, without the blank piece's.
    std::vector<std::string> drawn() const {
        std::vector<std::string> lines;
        for (const DrawCall& c : calls)
            if (!(c.sprite == kBlank && (c.kind == DrawCall::Kind::Sprite || c.kind == DrawCall::Kind::Scaled)))
                lines.push_back(describe(c));
        return lines;
    }

    // The texts drawn so far, each as "text @x,y *scale" (x, y of its first
    // glyph): a run of glyphs goes on while y and scale stay the same and each
    // glyph stands 1 to 20 pixels right of the one before.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        const DrawCall* last = nullptr;
        for (const DrawCall& c : calls) {
            if (c.kind != DrawCall::Kind::Scaled || c.sprite < kFont) {
                last = nullptr;
                continue;
            }
            const char glyph = static_cast<char>(c.sprite - kFont + 32);
            if (last && last->y == c.y && last->sx == c.sx && c.x > last->x && c.x - last->x <= 20) {
                std::string& run = out.back();
                run.insert(run.find(" @"), 1, glyph);
            } else {
                char where[64];
                std::snprintf(where, sizeof where, " @%d,%d *%g", c.x, c.y, c.sx);
                out.push_back(std::string(1, glyph) + where);
            }
            last = &c;
        }
        return out;
    }
};

}  // namespace zolp::test
