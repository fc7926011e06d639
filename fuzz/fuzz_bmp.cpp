// The input as a BMP file: read as the game reads its sheets and pictures,
// and what the reader returns drawn every way the game draws: as the
// background, cut into sprites that are drawn plain, scaled and turned, as a
// cross-fade, and whole as a sprite. A picture the reader returns must be
// whole and must come back unchanged through the BMP writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/headless/headless_backend.h"
#include "platform/render/image.h"
#include "platform/runtime.h"
#include "scratch_folder.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

// The writer's round trip is checked on pictures up to this many pixels.
constexpr std::size_t kMostRoundTripPixels = 64 * 1024;

void check(bool holds) {
    if (!holds) std::abort();
}

void check_picture(const std::string& folder, const render::Image& picture) {
    check(picture.w > 0 && picture.h > 0);
    check(picture.px.size() == static_cast<std::size_t>(picture.w) * static_cast<std::size_t>(picture.h));
    for (render::Pixel p : picture.px) check((p >> 24) == 0xFF);
    if (picture.px.size() > kMostRoundTripPixels) return;
    const std::string copy = folder + "/copy.bmp";
    check(render::save_bmp(copy, picture));
    const auto again = render::load_bmp(copy);
    check(again && again->w == picture.w && again->h == picture.h && again->px == picture.px);
}

void draw(const std::string& path, const std::optional<render::Image>& picture) {
    HeadlessBackend backend;
    backend.set_end_with_script(false);
    backend.set_keep_last_frame(false);
    Runtime rt(backend, 1);
    rt.runtime_startup({320, 240, false, 60, false}, "");

    // As the start-up cuts a sheet: background, black transparent, cells.
    rt.load_background(path);
    rt.set_transparent_color(0);
    rt.capture_sprite(1, 1, 1, 20, 32);
    rt.capture_sprite(2, 0, 0, 320, 240);
    rt.clear_to_black();
    rt.set_blend_mode(-0.5);
    rt.draw_sprite(1, 10, 10);
    rt.draw_sprite_scaled(1, 100, 80, 2.5, -1.5);
    rt.draw_sprite_rotated(2, 0, 0, 33);
    rt.set_sprite_filtering(1);
    rt.draw_sprite_scaled(2, 160, 120, 0.7, 1.3);
    rt.present_frame();
    rt.crossfade_to_picture(path);

    // The whole picture as one sprite, whatever its size.
    if (!picture) return;
    rt.renderer().set_sprite(3, *picture);
    rt.set_blend_mode(0.5);
    rt.draw_sprite(3, -5, -5);
    rt.draw_sprite_scaled(3, 160, 120, 0.25, 0.5);
    rt.set_sprite_filtering(0);
    rt.draw_sprite_rotated(3, 20, 20, 270);
    rt.present_frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = scratch_folder();
    const std::string path = folder + "/picture.bmp";
    check(write_file(path, {reinterpret_cast<const char*>(data), size}));
    const auto picture = render::load_bmp(path);
    if (picture) check_picture(folder, *picture);
    draw(path, picture);
    return 0;
}
