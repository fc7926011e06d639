// The least an SDL program with the game's window costs while it idles: the
// yardstick of bench/idle_cpu.py. It starts SDL as the desktop game does
// (video, controllers, events, then sound through SDL_mixer), opens the same
// 640 x 480 window with the same renderer and 320 x 240 streaming texture, and
// then either
//
//   bench_bare_window wait        shows one frame and blocks in SDL_WaitEvent;
//   bench_bare_window present N   shows the frame N times a second, taking in
//                                 the events after each and sleeping until
//                                 the next is due,
//
// until the window is closed or the program is killed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kPictureWidth = 320, kPictureHeight = 240;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<Uint32> picture = std::vector<Uint32>(kPictureWidth * kPictureHeight, 0xFF203040u);

    bool open() {
        window = SDL_CreateWindow("Zolp", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return false;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kPictureWidth,
                                    kPictureHeight);
        return texture != nullptr;
    }

    void show() {
        SDL_UpdateTexture(texture, nullptr, picture.data(), kPictureWidth * sizeof(Uint32));
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        const SDL_Rect place{(w - 2 * kPictureWidth) / 2, (h - 2 * kPictureHeight) / 2, 2 * kPictureWidth,
                             2 * kPictureHeight};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
    }
};

bool is_quit(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

int usage() {
    std::fprintf(stderr, "usage: bench_bare_window wait | present FRAMES_PER_SECOND\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wait = argc == 2 && std::strcmp(argv[1], "wait") == 0;
    const int rate = argc == 3 && std::strcmp(argv[1], "present") == 0 ? std::atoi(argv[2]) : 0;
    if (!wait && rate <= 0) return usage();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const bool sound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!sound) std::fprintf(stderr, "bench_bare_window: no sound: %s\n", SDL_GetError());
    Window w;
    if (!w.open()) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    w.show();

    SDL_Event event;
    if (wait) {
        while (SDL_WaitEvent(&event) && !is_quit(event)) {
        }
    } else {
        const auto period = std::chrono::nanoseconds(1'000'000'000 / rate);
        auto due = std::chrono::steady_clock::now();
        for (bool quit = false; !quit;) {
            while (SDL_PollEvent(&event)) quit = quit || is_quit(event);
            due += period;
            std::this_thread::sleep_until(due);
            w.show();
        }
    }
    if (sound) Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
