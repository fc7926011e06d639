// Renderer speed: a play-like frame of 400 blended sprites, the same at
// twice the size (as the board at zoom 2), a full-frame turn, and both
// sprite frames through SDL2's software renderer as the yardstick. Prints
// nanoseconds per frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/runtime_conversions.h"

namespace {

using zolp::render::Image;
using zolp::render::Pixel;
using zolp::render::Renderer;
using Clock = std::chrono::steady_clock;

constexpr int kSprites = 400;
constexpr int kPictures = 8;
constexpr int kSpriteW = 20, kSpriteH = 32;
// Slots in our renderer: the eight figures take 1 to 8 (kFirstSprite + k), and the full-screen
// gradient that is turned takes 100, clear of them.
constexpr int kFirstSprite = 1, kFrameSprite = 100;

// One entry of the frame's list, built once in main and fed to both renderers: a figure index
// below kPictures, its top-left corner, and its blend.
struct Draw {
    int picture, x, y;
    double mode;  // 0 opaque, -0.5 translucent, 0.5 additive
};

// Small deterministic generator, so every run draws the same list.
std::uint32_t next(std::uint32_t& state) {
    // A linear congruential step that wraps modulo 2^32 in the unsigned type; the low 8 bits, the
    // least random, are dropped.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// An oval figure: opaque inside, transparent around it.
Image figure(int k) {
    Image img(kSpriteW, kSpriteH);
    for (int y = 0; y < kSpriteH; ++y) {
        for (int x = 0; x < kSpriteW; ++x) {
            // Pixel centres scaled to -1..1 from the middle, e.g. x = 0 gives (0.5 - 10) / 10 =
            // -0.95; a pixel outside the unit circle is left as the image was made.
            const double dx = (x + 0.5 - kSpriteW / 2.0) / (kSpriteW / 2.0);
            const double dy = (y + 0.5 - kSpriteH / 2.0) / (kSpriteH / 2.0);
            if (dx * dx + dy * dy > 1) continue;
            // Each channel is masked to one byte so it cannot spill into the next: for k = 7, x =
            // 19 red is (280 + 152) & 0xFF = 176, and blue is 255 - 210 = 45.
            img.at(x, y) = 0xFF000000u | ((40u * k + 8u * x) & 0xFF) << 16 | ((6u * y) & 0xFF) << 8 | (255u - 30u * k);
        }
    }
    return img;
}

Image gradient(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + y) & 0xFF);
    return img;
}

// Runs `frame` for about a second after a short warm-up; nanoseconds per call.
template <class F>
double time_per_frame(F&& frame) {
    // Warm-up calls are not timed.
    for (int i = 0; i < 20; ++i) frame();
    long frames = 0;
    const auto start = Clock::now();
    auto now = start;
    // The clock is read only after each batch of 20, so reading it weighs little on fast frames;
    // the result is the mean over at least one second.
    while (now - start < std::chrono::seconds(1)) {
        for (int i = 0; i < 20; ++i) frame();
        frames += 20;
        now = Clock::now();
    }
    return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(frames);
}

// Largest difference of one colour channel between two frames: shows that
// both renderers drew the same picture, up to rounding.
int largest_difference(const Pixel* a, const Pixel* b, std::size_t n) {
    int most = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
            most = std::max(most, d < 0 ? -d : d);
        }
    return most;
}

struct SdlPeer {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    std::vector<SDL_Texture*> pictures;

    SDL_Texture* texture(Image& img) {
        // The surface only wraps img's pixels (pitch w * 4 bytes); the texture takes its own copy,
        // so the surface is freed at once and img need only live through this call.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.px.data(), img.w, img.h, 32, img.w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        return t;
    }

    bool open(Image& bg, std::vector<Image>& figures) {
        // The same ARGB8888 layout as our Image, so its pixels are compared with ours directly.
        target = SDL_CreateRGBSurfaceWithFormat(0, Renderer::kWidth, Renderer::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target) return false;
        renderer = SDL_CreateSoftwareRenderer(target);
        if (!renderer) return false;
        background = texture(bg);
        if (!background) return false;
        // No blending: the background overwrites the target, as blit_background does for ours.
        SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
        for (Image& f : figures) {
            pictures.push_back(texture(f));
            if (!pictures.back()) return false;
        }
        return true;
    }

    // The list at `factor` times the size, each sprite centred where it
    // would stand unscaled.
    void frame(const std::vector<Draw>& list, int factor = 1) {
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (const Draw& d : list) {
            SDL_Texture* t = pictures[d.picture];
            // Any positive mode is additive, the rest blended; both -0.5 and 0.5 draw at alpha
            // 128, mode 0 at 255.
            SDL_SetTextureBlendMode(t, d.mode > 0 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(t, d.mode == 0 ? 255 : 128);
            const int grow = factor - 1;
            // With factor 2, grow is 1: the rect starts 10 left and 16 up and is 40 x 64, so its
            // centre stays at d.x + 10, d.y + 16; factor 1 gives the unscaled rect.
            const SDL_Rect at{d.x - grow * kSpriteW / 2, d.y - grow * kSpriteH / 2, factor * kSpriteW, factor * kSpriteH};
            SDL_RenderCopy(renderer, t, nullptr, &at);
        }
        // Flushed so the batched draws are done inside the timed call.
        SDL_RenderFlush(renderer);
    }

    // The null checks cover an open that stopped partway.
    ~SdlPeer() {
        for (SDL_Texture* t : pictures)
            if (t) SDL_DestroyTexture(t);
        if (background) SDL_DestroyTexture(background);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
};

}  // namespace

int main() {
    Image bg = gradient(Renderer::kWidth, Renderer::kHeight);
    std::vector<Image> figures;
    for (int k = 0; k < kPictures; ++k) figures.push_back(figure(k));

    std::vector<Draw> list;
    std::uint32_t seed = 12345;
    const double modes[] = {0, -0.5, 0.5};
    for (int i = 0; i < kSprites; ++i) {
        // The range runs from half a sprite before the left edge to half past the right, so some
        // sprites are clipped.
        const int x = static_cast<int>(next(seed) % (Renderer::kWidth + kSpriteW)) - kSpriteW / 2;
        const int y = static_cast<int>(next(seed) % (Renderer::kHeight + kSpriteH)) - kSpriteH / 2;
        // Picture and blend cycle apart, every 8 and every 3 entries.
        list.push_back({i % kPictures, x, y, modes[i % 3]});
    }

    Renderer r;
    for (int k = 0; k < kPictures; ++k) r.set_sprite(kFirstSprite + k, figures[k]);
    r.set_sprite(kFrameSprite, gradient(Renderer::kWidth, Renderer::kHeight));

    const double sprites_ns = time_per_frame([&] {
        r.blit_background(bg);
        for (const Draw& d : list) {
            r.set_blend(zolp::blend_of(d.mode));
            r.draw_sprite(kFirstSprite + d.picture, d.x, d.y);
        }
    });
    // The list is the same each frame, so the last timed frame stands for all, for the comparison
    // with SDL below.
    const Image ours_frame = r.screen();
    // Twice the size, as the board is drawn at zoom 2.
    const double scaled_ns = time_per_frame([&] {
        r.blit_background(bg);
        for (const Draw& d : list) {
            r.set_blend(zolp::blend_of(d.mode));
            zolp::render::Stretch across, down;
            // A sprite is drawn only when both stretch_of calls succeed.
            if (zolp::stretch_of(d.x, kSpriteW, 2, across) && zolp::stretch_of(d.y, kSpriteH, 2, down))
                r.draw_sprite_scaled(kFirstSprite + d.picture, across, down);
        }
    });
    const Image ours_scaled_frame = r.screen();
    // The turn is timed with a default-made blend, not the last sprite's.
    r.set_blend({});
    const zolp::render::Turn turn = zolp::turn_of(30);
    const double turn_ns = time_per_frame([&] { r.draw_sprite_rotated(kFrameSprite, 0, 0, turn); });
    // Filtering is on only for the second turn's timing.
    r.set_filtering(true);
    const double turn_filtered_ns = time_per_frame([&] { r.draw_sprite_rotated(kFrameSprite, 0, 0, turn); });
    r.set_filtering(false);

    std::printf("sprites: %d of %dx%d, opaque/translucent/additive mix, over a background\n", kSprites, kSpriteW,
                kSpriteH);
    std::printf("ours  sprite frame      %10.0f ns/frame\n", sprites_ns);
    std::printf("ours  same at factor 2  %10.0f ns/frame\n", scaled_ns);
    std::printf("ours  320x240 turn 30   %10.0f ns/frame\n", turn_ns);
    std::printf("ours  turn, filtered    %10.0f ns/frame\n", turn_filtered_ns);

    SdlPeer sdl;
    if (!sdl.open(bg, figures)) {
        std::printf("SDL software renderer unavailable: %s\n", SDL_GetError());
        return 1;
    }
    const double sdl_ns = time_per_frame([&] { sdl.frame(list); });
    std::printf("SDL   sprite frame      %10.0f ns/frame\n", sdl_ns);
    // The target still holds SDL's last timed frame at factor 1.
    std::printf("largest channel difference ours vs SDL: %d\n",
                largest_difference(ours_frame.px.data(), static_cast<const Pixel*>(sdl.target->pixels),
                                   ours_frame.px.size()));
    // Below 1 means ours took less time per frame.
    std::printf("ratio ours/SDL          %10.2f\n", sprites_ns / sdl_ns);
    const double sdl_scaled_ns = time_per_frame([&] { sdl.frame(list, 2); });
    std::printf("SDL   same at factor 2  %10.0f ns/frame\n", sdl_scaled_ns);
    // The factor-2 run has just redrawn the target, so this compares the scaled frames.
    std::printf("largest channel difference ours vs SDL at factor 2: %d\n",
                largest_difference(ours_scaled_frame.px.data(), static_cast<const Pixel*>(sdl.target->pixels),
                                   ours_scaled_frame.px.size()));
    std::printf("ratio ours/SDL, factor 2%10.2f\n", scaled_ns / sdl_scaled_ns);
    return 0;
}
