// The handheld program: its whole screen, read through its buttons.
#include <cstdio>
#include <exception>

#include "app/demo.h"
#include "platform/program.h"
#include "platform/sdl/sdl_backend.h"

int main(int, char** argv) {
    try {
        zolp::SdlBackend backend(zolp::SdlBackend::Profile::Handheld);
        const zolp::WindowSettings settings{.width = 320, .height = 240, .fullscreen = true,
                                            .frame_rate = 60, .debug = false};
        return zolp::run_program(backend, settings, zolp::program_folder(argv[0]),
                                 zolp::run_demo, zolp::clock_seed());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolp: %s\n", e.what());
        return 1;
    }
}
