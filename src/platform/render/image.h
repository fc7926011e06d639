// 32-bit pictures and the files they come from or go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolp::render {

// 0xAARRGGBB. Alpha 0 is a transparent pixel of a sprite; the screen is opaque.
using Pixel = std::uint32_t;

struct Image {
    int w = 0;
    int h = 0;
    std::vector<Pixel> px;  // row-major, w * h

    Image() = default;
    Image(int width, int height, Pixel fill = 0)
        : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}
    Pixel& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
    Pixel at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// The game's packed colour, red + green * 256 + blue * 65536, as an opaque pixel.
constexpr Pixel pixel_from_packed(int packed) {
    const auto c = static_cast<std::uint32_t>(packed);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Uncompressed BMP of 1, 4, 8, 24 or 32 bits (32 also with bit-field
// masks), bottom-up or top-down, at most 2048 pixels a side; every pixel
// comes back opaque. Nothing on a missing, short, malformed or larger file.
std::optional<Image> load_bmp(const std::string& path);
// The writers replace the file whole or leave it as it was (they write a
// temporary file beside it, then rename it); false on failure.
// Writes a 24-bit BMP (the tools make the game's sheets with it).
bool save_bmp(const std::string& path, const Image& img);
// Writes an RGB PNG (stored, uncompressed deflate): frame captures.
bool save_png(const std::string& path, const Image& img);

}  // namespace zolp::render
