// The input as a BMP file in place of every sprite sheet (the pieces, the
// walls, the font, the title and finale), then the start-up up to the
// title: the sheets loaded and cut into sprites as the shipped
// configuration says. Besides what every run keeps (checked_run.h):
// - the sprites' numbers do not depend on the pictures: the next sprite to
//   cut and the first sprite of every group are those of the shipped sheets;
// - every sprite cut is the rectangle of the screen it was cut from, with
//   the sheet drawn at the top left over black: the picture's pixels where
//   it reaches, black made transparent, nothing beyond the screen (a sheet
//   that cannot be read leaves every sprite cut from it wholly transparent).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checked_run.h"
#include "key_steps.h"
#include "platform/render/image.h"
#include "scratch_folder.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

const char* const kSheets[] = {"Media/Zolp-pez1.bmp", "Media/Zolp-pez2.bmp", "Media/Zolp-font.bmp",
                               "Media/Zolp-titl.bmp"};
constexpr int kScreenWidth = 320, kScreenHeight = 240;
constexpr render::Pixel kOpaque = 0xFF000000u, kRgb = 0x00FFFFFFu;

// The numbers that cutting gives: the next sprite, then the groups' first ones.
std::vector<Number> numbering(const State& s) {
    return {s.spr, s.chvarie, s.chchr, s.chtitolo, s.chufo, s.chwife, s.chraggio};
}

// The start-up to the title, which waits for a key that does not come.
KeyScript to_the_title() {
    KeyScript script;
    script.end = kFirstMenuTick - 1;
    script.explicit_end = true;
    return script;
}

std::vector<Number> shipped_numbering() {
    std::vector<Number> shipped;
    lay_out_game_folder({});
    run_game(to_the_title(), {.at_end = [&](const Game& g) { shipped = numbering(g.s); }});
    return shipped;
}

// What a cut of the screen at (x, y) gives, with `sheet` drawn at the top
// left over black and black transparent.
render::Pixel cut_pixel(const std::optional<render::Image>& sheet, long long x, long long y) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    const bool on_sheet = sheet && x < sheet->w && y < sheet->h;
    const render::Pixel rgb = on_sheet ? sheet->at(static_cast<int>(x), static_cast<int>(y)) & kRgb : 0;
    return rgb == 0 ? 0 : (rgb | kOpaque);
}

void check_cuts(const Game& g, const std::vector<DrawCall>& calls, const std::optional<render::Image>& sheet) {
    for (const DrawCall& call : calls) {
        if (call.kind != DrawCall::Kind::Capture || call.sprite == 0) continue;
        const render::Image* sprite = g.rt.renderer().sprite(call.sprite);
        if (!sprite || sprite->w != call.w || sprite->h != call.h)
            broken("sprite " + std::to_string(call.sprite) + " does not have the size it was cut with");
        for (int j = 0; j < call.h; ++j)
            for (int i = 0; i < call.w; ++i)
                if (sprite->at(i, j) != cut_pixel(sheet, static_cast<long long>(call.x) + i, static_cast<long long>(call.y) + j))
                    broken("sprite " + std::to_string(call.sprite) + " differs from the sheet at " + std::to_string(i) +
                           "," + std::to_string(j));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_first_menu_tick();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Number> shipped = shipped_numbering();
    const std::string picture(reinterpret_cast<const char*>(data), size);
    FileSet files;
    for (const char* sheet : kSheets) files[sheet] = picture;

    // The sheet as the game reads it.
    const std::string copy = scratch_folder() + "/sheet.bmp";
    if (!write_file(copy, picture)) broken("cannot write " + copy);
    const std::optional<render::Image> sheet = render::load_bmp(copy);

    std::vector<DrawCall> calls;
    RunChecks checks;
    checks.draw_log = &calls;
    checks.at_end = [&](const Game& g) {
        if (numbering(g.s) != shipped) broken("the sprites' numbers depend on the sheets' pictures");
        check_cuts(g, calls, sheet);
    };
    run_checked(files, to_the_title(), checks);
    return 0;
}
