// The desktop program: a 640 x 480 window.
#include <cstdio>
#include <exception>

#include "flow/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_backend.h"

int main(int, char** argv) {
    try {
        zolp::SdlBackend backend(zolp::SdlBackend::Profile::Desktop);
        return zolp::AvvioPROGRAMMA(backend, zolp::Build::Desktop, zolp::program_folder(argv[0]), zolp::clock_seed());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolp: %s\n", e.what());
        return 1;
    }
}
