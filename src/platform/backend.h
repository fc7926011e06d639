// What a platform gives the runtime: a display, input, a clock and sound.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/image.h"
#include "platform/wav_check.h"

namespace zolp {

// Held state of the 256 PC scan codes (1 held, 0 not).
using KeyStates = std::array<std::uint8_t, 256>;

inline constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

enum class InputEvent { None, Quit };

// How a sound plays: each side's level, 0..255 (full on the side the sound
// leans to, fading on the other), and its volume, 0..kFullVolume.
struct SoundLevels {
    static constexpr int kFullVolume = 128;
    int left = 255, right = 255;
    int volume = kFullVolume;
};

// Why the runtime waits for input: a poll loop that presents nothing, or a
// wait for a key press.
enum class WaitReason { Poll, Key };

class Backend {
public:
    virtual ~Backend() = default;

    virtual void open_display(int width, int height, bool fullscreen) = 0;
    // Takes in the platform's input: `held`, the keys down now, and
    // `pressed`, the keys that went down since the last call, whether they
    // are still down or not (a key's own repeat while it is held down is no
    // new press). Characters of those presses are appended to `typed`.
    // Returns Quit when the player closed the window or pressed Alt+F4.
    virtual InputEvent pump_input(KeyStates& held, KeyStates& pressed, std::vector<int>& typed) = 0;
    // Shows a 320 x 240 frame.
    virtual void show(const render::Image& frame) = 0;

    // Steady clock in nanoseconds, and a wait on it that never spins. Whole
    // numbers: pacing frames needs no floating point, which the handheld
    // would do in software.
    virtual std::int64_t clock_ns() = 0;
    virtual void sleep_ns(std::int64_t ns) = 0;
    // Rests until input arrives or `ns` nanoseconds have passed, whichever
    // comes first, without spinning. A real platform may ignore `why`; a
    // scripted one uses it to pick the next input.
    virtual void wait_input(std::int64_t ns, WaitReason why) = 0;

    // Loads the WAV file at `path` into the slot, after read_sound_file has
    // checked it; a file that is missing or refused leaves the slot silent.
    // Returns what reading the file gave.
    virtual SoundFile load_sound(int slot, const std::string& path, int voices) = 0;
    virtual void play_sound(int slot, SoundLevels levels) = 0;
    virtual void stop_all_sounds() = 0;
};

}  // namespace zolp
