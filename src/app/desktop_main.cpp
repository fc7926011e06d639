// The desktop program: a 640 x 480 window with the debug aids on.
#include <cstdio>
#include <exception>

#include "app/demo.h"
#include "platform/program.h"
#include "platform/sdl/sdl_backend.h"

int main(int, char** argv) {
    try {
        zolp::SdlBackend backend(zolp::SdlBackend::Profile::Desktop);
        const zolp::WindowSettings settings{.width = 640, .height = 480, .fullscreen = false,
                                            .frame_rate = 60, .debug = true};
        return zolp::run_program(backend, settings, zolp::program_folder(argv[0]),
                                 zolp::run_demo, zolp::clock_seed());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolp: %s\n", e.what());
        return 1;
    }
}
