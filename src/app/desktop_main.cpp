// The desktop program: a 640 x 480 window.
#include "app/sdl_program.h"

int main(int, char** argv) {
    return zolp::run_sdl_program(argv[0], zolp::SdlBackend::Profile::Desktop, zolp::Build::Desktop);
}
