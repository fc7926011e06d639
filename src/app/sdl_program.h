// Starting the game on the SDL platform, shared by zolp-desktop and
// zolp-handheld.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

#include "flow/game_data_check.h"
#include "flow/main_program.h"
#include "platform/program.h"
#include "platform/program_exit.h"
#include "platform/sdl/sdl_backend.h"

namespace zolp {

// Checks the game folder beside the program before any window opens, then
// runs the game; returns the exit status.
inline int run_sdl_program(const char* argv0, SdlBackend::Profile profile, Build build) {
    const std::string folder = program_folder(argv0);
    if (const std::string problem = missing_game_data(folder); !problem.empty()) {
        std::fprintf(stderr, "zolp: %s\n", problem.c_str());
        return kStatusUnusableData;
    }
    try {
        SdlBackend backend(profile);
        return AvvioPROGRAMMA(backend, build, folder, clock_seed());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolp: %s\n", e.what());
        return 1;
    }
}

}  // namespace zolp
