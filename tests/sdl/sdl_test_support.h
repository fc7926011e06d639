// The SDL platform under test: SDL's dummy drivers (no display, no sound
// device) and the events a player would cause.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/backend.h"

namespace zolp::sdl_test {

// Set before SDL starts; a test run by hand on a desktop opens no window.
inline void use_dummy_drivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A key event as the window system would deliver it.
inline void push_key(SDL_Scancode scancode, bool down, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// A press and its release, both before the program looks again.
inline void tap_key(SDL_Scancode scancode) {
    push_key(scancode, true);
    push_key(scancode, false);
}

// What one refresh of the backend's input gives: the keys held and pressed
// since the refresh before, and `keys`, the keys that either holds (what the
// game's first reading of each sees).
struct Input {
    KeyStates held{};
    KeyStates pressed{};
    KeyStates keys{};
    std::vector<int> typed;
    InputEvent event = InputEvent::None;
};

inline Input refresh(Backend& backend) {
    Input in;
    in.event = backend.pump_input(in.held, in.pressed, in.typed);
    for (std::size_t i = 0; i < in.keys.size(); ++i) in.keys[i] = in.held[i] | in.pressed[i];
    return in;
}

// The codes held in `keys`, in order.
inline std::vector<int> held_codes(const KeyStates& keys) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) codes.push_back(static_cast<int>(i));
    return codes;
}

}  // namespace zolp::sdl_test
