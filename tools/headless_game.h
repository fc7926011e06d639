// The game started headless on the data of a game folder, for the tools that
// play or draw its maps without a window.
#pragma once

#include <string>
#include <utility>

#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace zolp::tools {

// A game started headless on the data of a game folder (its Media/ folder):
// the configuration, the pieces and the player's options as the game reads
// them at start-up. The runtime makes the folder the working directory.
// `keys` gives the presses that the game's waits for a key take.
struct HeadlessGame {
    HeadlessBackend backend;
    Runtime rt;
    Game g;

    explicit HeadlessGame(const std::string& folder, KeyScript keys = {})
        : backend(std::move(keys)), rt(backend, 1), g(rt) {
        backend.set_end_with_script(false);
        rt.runtime_startup({320, 240, false, 60, false}, folder);
        Impostazioni(g);
    }
};

}  // namespace zolp::tools
