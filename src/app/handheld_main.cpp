// The handheld program: 320 x 240 full screen, buttons or a game controller.
#include "app/sdl_program.h"

int main(int, char** argv) {
    return zolp::run_sdl_program(argv[0], zolp::SdlBackend::Profile::Handheld, zolp::Build::Handheld);
}
