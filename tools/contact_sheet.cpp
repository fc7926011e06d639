// Writes one picture of every sprite that the start-up cuts from the sheets,
// each in its own cell under its number, so that the art can be
// reviewed at a glance.
//
// Usage: contact_sheet GAME_FOLDER OUT.png   (GAME_FOLDER holds Media/)
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/render/image.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace {

using zolp::render::Image;
using zolp::render::Pixel;

constexpr int kColumns = 16;
constexpr int kCellW = 48, kCellH = 60, kPictureH = 50;
constexpr Pixel kBackground = 0xFF404048u, kInk = 0xFFFFFFFFu;

// Digits 0-9 in 3 x 5 pixels, a row of three bits per line.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void draw_number(Image& out, int number, int x, int y) {
    const std::string text = std::to_string(number);
    for (char c : text) {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[c - '0'][row] & (4 >> col)) out.at(x + col, y + row) = kInk;
        x += 4;
    }
}

// The sprite shrunk by a whole factor until it fits the cell's picture area,
// its transparent pixels showing the cell's background.
void draw_sprite(Image& out, const Image& sprite, int x, int y) {
    int shrink = 1;
    while (sprite.w / shrink > kCellW - 2 || sprite.h / shrink > kPictureH - 2) ++shrink;
    for (int sy = 0; sy < sprite.h / shrink; ++sy)
        for (int sx = 0; sx < sprite.w / shrink; ++sx) {
            const Pixel p = sprite.at(sx * shrink, sy * shrink);
            if (p >> 24) out.at(x + sx, y + sy) = p | 0xFF000000u;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet GAME_FOLDER OUT.png\n");
        return 2;
    }
    const std::string out_path = std::filesystem::absolute(argv[2]).string();
    zolp::HeadlessBackend backend;
    backend.set_end_with_script(false);
    zolp::Runtime rt(backend, 1);
    rt.runtime_startup({}, argv[1]);
    zolp::Game g(rt);
    zolp::Impostazioni(g);

    const int count = static_cast<int>(g.s.spr) - 1;  // sprites 1 .. spr - 1 were cut
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    Image sheet(kColumns * kCellW, rows * kCellH, kBackground);
    for (int n = 1; n <= count; ++n) {
        const int x = (n - 1) % kColumns * kCellW, y = (n - 1) / kColumns * kCellH;
        draw_number(sheet, n, x + 2, y + 2);
        if (const Image* sprite = rt.renderer().sprite(n)) draw_sprite(sheet, *sprite, x + 1, y + kCellH - kPictureH);
    }
    if (!zolp::render::save_png(out_path, sheet)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out_path.c_str());
        return 1;
    }
    std::printf("%d sprites written to %s\n", count, out_path.c_str());
    return 0;
}
