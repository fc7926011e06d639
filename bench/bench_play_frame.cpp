// Cost of one play frame: the board frame of a full 16 × 16 map in the
// scrolling view at zoom 2, with the figure, the panel and the frame's end,
// drawn on the headless platform. Prints nanoseconds per frame.
//
// Usage: bench_play_frame [frames]   (default 2000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/board_frame.h"
#include "board/frame_presentation.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/game.h"

namespace {

using zolp::Game;
using zolp::Number;
using zolp::render::Image;
using zolp::render::Pixel;
using Clock = std::chrono::steady_clock;

constexpr int kCellW = 20, kCellH = 32;

// Sprite numbers of the pieces and sprite groups below.
constexpr int kFloorSprite = 1, kWallSprite = 2, kBlockSprite = 3, kPillarSprite = 4, kEggSprite = 5;
constexpr int kSlideSprite = 6;   // and its frames 7 to 9
constexpr int kExitSprite = 10;   // and its open frame 11
constexpr int kBoothSprite = 12;  // the booth and its glass, 12 to 17
constexpr int kSwitchSprite = 18;
constexpr int kFigureSprite = 20;  // 43 figure frames
constexpr int kCompassSprite = 70;
constexpr int kFontSprite = 80;

Pixel shade(int r, int g, int b, int y) {
    const int k = 255 - 3 * y;
    return 0xFF000000u | static_cast<Pixel>((r * k / 255) << 16 | (g * k / 255) << 8 | (b * k / 255));
}

// A block standing on its cell: transparent above `top`, a lit top face of
// 12 rows, then its darker front.
Image block(int top, int r, int g, int b) {
    Image img(kCellW, kCellH);
    for (int y = top; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) img.at(x, y) = y < top + 12 ? shade(r, g, b, 0) : shade(r, g, b, y);
    return img;
}

// A round figure or egg: opaque inside an ellipse, transparent around it.
Image oval(int r, int g, int b) {
    Image img(kCellW, kCellH);
    for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) {
            const double dx = (x + 0.5 - 10) / 8, dy = (y + 0.5 - 20) / 11;
            if (dx * dx + dy * dy <= 1) img.at(x, y) = shade(r, g, b, y);
        }
    return img;
}

// A glyph: a few strokes on a transparent cell.
Image glyph(int code) {
    Image img(kCellW, kCellH);
    for (int y = 6; y < 26; ++y)
        for (int x = 4; x < 16; ++x)
            if ((x * 7 + y * code) % 5 == 0) img.at(x, y) = 0xFFFFFFFFu;
    return img;
}

void piece(Game& g, char c, int sprite, const char* letters, const std::string& frames = "") {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", sprite);
    g.s.pezzi_Str(static_cast<unsigned char>(c) - 35) = std::string(4, c) + number + letters + frames;
}

void set_up(Game& g) {
    zolp::State& s = g.s;
    zolp::render::Renderer& r = g.rt.renderer();
    r.set_sprite(kFloorSprite, block(20, 120, 110, 90));
    r.set_sprite(kWallSprite, block(0, 150, 60, 40));
    r.set_sprite(kBlockSprite, block(6, 60, 90, 160));
    r.set_sprite(kPillarSprite, block(10, 180, 180, 60));
    r.set_sprite(kEggSprite, oval(240, 240, 220));
    for (int k = 0; k < 4; ++k) r.set_sprite(kSlideSprite + k, block(20, 60 + 40 * k, 160, 200));
    r.set_sprite(kExitSprite, block(18, 40, 200, 40));
    r.set_sprite(kExitSprite + 1, block(18, 80, 240, 80));
    for (int k = 0; k < 6; ++k) r.set_sprite(kBoothSprite + k, block(4 + k, 200, 200, 255));
    r.set_sprite(kSwitchSprite, block(16, 220, 60, 220));
    for (int k = 0; k < 43; ++k) r.set_sprite(kFigureSprite + k, oval(250, 120 + k, 40));
    for (int k = 0; k < 6; ++k) r.set_sprite(kCompassSprite + k, Image(40, 28, k == 0 ? 0xFF303030u : 0));
    for (int code = 32; code < 128; ++code) r.set_sprite(kFontSprite + code - 32, glyph(code));

    s.pezzi_Str.dim(128);
    s.testi_Str.dim(16, 2);
    s.menu_Str.dim(16, 2);
    s.chrdiff = 35;
    piece(g, '.', kFloorSprite, "F-");
    piece(g, 'M', kWallSprite, "M-");
    piece(g, 'B', kBlockSprite, "B-");
    piece(g, 'P', kPillarSprite, "FP");
    piece(g, 'o', kEggSprite, "O-");
    piece(g, 'G', kSlideSprite, "G1", "Gghi");
    piece(g, 'g', kSlideSprite + 1, "G1");
    piece(g, 'h', kSlideSprite + 2, "G1");
    piece(g, 'i', kSlideSprite + 3, "G1");
    piece(g, 'X', kExitSprite, "X1");
    piece(g, 'C', kBoothSprite, "C5");
    piece(g, 'I', kSwitchSprite, "I0");
    piece(g, '$', kFigureSprite, "F-");
    s.chsotto = '.' - 35;
    s.chcabin = 'C' - 35;
    s.chgioca = '$' - 35;
    s.chvarie = kCompassSprite;
    s.chchr = kFontSprite;
    const char* texts[5] = {"EGGS", "MAP", "TIME", "POINTS", "STEPS"};
    for (int k = 0; k < 5; ++k) s.testi_Str(k, 1) = texts[k];
    s.lingua = 1;

    // Walls round the edge; inside, floor with pieces of every kind.
    const char* const rows[16] = {
        "MMMMMMMMMMMMMMMM", "M..o...B....P..M", "M.PP..G...o..B.M", "M...I....C.....M",
        "M.B...o...PP...M", "M..G......X..o.M", "M.o..BB.......PM", "M.....P.o..I...M",
        "M..C.....B...G.M", "M.P...o.......oM", "M....I...PP..B.M", "M.o..B.......o.M",
        "M...G...o..C...M", "M.P.....B...P..M", "M..o..I....o...M", "MMMMMMMMMMMMMMMM"};
    for (const char* row : rows) s.mappa_Str += row;
    s.giocx = 7;
    s.giocy = 7;
    s.giocdir = 2;
    s.movimento = -1;
    s.direzione = -1;

    s.mappafissa = 0;
    s.zoom = 2;
    s.sceltamenu = -1;
    s.mostramuri = 1;
    s.vetri = 1;
    s.trasparenza = static_cast<Number>(-0.25);
    s.traspscivolo = static_cast<Number>(-0.5);
    s.lfps = 30;
    s.uova = 9;
    s.uova2 = 2;
    s.suoni = 0;
    g.rt.create_offscreen(0, 0, 320, 240);
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::atol(argv[1]) : 2000;
    zolp::HeadlessBackend backend;
    backend.set_end_with_script(false);
    backend.set_keep_last_frame(false);  // no frame is looked at
    zolp::Runtime rt(backend, 1);
    Game g(rt);
    set_up(g);

    double drawing = 0, total = 0;
    for (long frame = 0; frame < frames; ++frame) {
        g.s.animazione = static_cast<Number>(frame % 8);
        g.s.tempo = static_cast<Number>(frame) / g.s.lfps;
        const auto start = Clock::now();
        zolp::MappaRENDER(g);
        const auto drawn = Clock::now();
        zolp::mostraschermo(g);
        const auto end = Clock::now();
        drawing += std::chrono::duration<double, std::nano>(drawn - start).count();
        total += std::chrono::duration<double, std::nano>(end - start).count();
    }
    if (frames <= 0) return 0;
    std::printf("play frame, 16x16 board, scrolling view at zoom 2, %ld frames\n", frames);
    std::printf("board frame (MappaRENDER)   %10.0f ns/frame\n", drawing / static_cast<double>(frames));
    std::printf("whole frame (+mostraschermo)%10.0f ns/frame\n", total / static_cast<double>(frames));
    return 0;
}
