// The SDL2 platform: a window that shows the 320 x 240 picture, the keyboard
// and game controllers as PC scan codes, a steady clock and mixed sound.
//
// Keys are reported as PC set-1 scan codes (extended keys at 128 + code).
// In the Handheld profile every game controller is read as well, as fixed
// key codes (held while the button is; a new press also types a character):
//
//   button                       code  key          typed
//   d-pad up / left stick up      200  Up           -
//   d-pad right / stick right     205  Right        -
//   d-pad down / stick down       208  Down         -
//   d-pad left / stick left       203  Left         -
//   A                              30  A            'a'
//   B                              48  B            'b'
//   X                              45  X            'x'
//   Y                              21  Y            'y'
//   left shoulder (L)              38  L            'l'
//   right shoulder (R)             19  R            'r'
//   Back / Select                  18  E            'e'
//   Start                          31  S            13
//   left trigger (volume down)    209  Page Down    -
//   right trigger (volume up)     201  Page Up      -
//   both triggers together          1  Escape       -
//
// Sticks and triggers count past half their travel.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct Mix_Chunk;
union SDL_Event;

namespace zolp {

class SdlBackend : public Backend {
public:
    enum class Profile { Desktop, Handheld };

    // Starts SDL; throws std::runtime_error when there is no video, or no
    // display and SDL_VIDEODRIVER asks for none. Sound that cannot be opened
    // leaves the program silent.
    explicit SdlBackend(Profile profile);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The picture is always 320 x 240: width and height are not used. The
    // first call opens the window; later calls only switch full screen.
    void open_display(int width, int height, bool fullscreen) override;
    InputEvent pump_input(KeyStates& held, KeyStates& pressed, std::vector<int>& typed) override;
    void show(const render::Image& frame) override;

    std::int64_t clock_ns() override;
    void sleep_ns(std::int64_t ns) override;
    void wait_input(std::int64_t ns, WaitReason why) override;

    SoundFile load_sound(int slot, const std::string& path, int voices) override;
    void play_sound(int slot, SoundLevels levels) override;
    void stop_all_sounds() override;

    // The window, once open, for tests that resize it or read what it shows.
    SDL_Window* window() const { return window_; }

private:
    static constexpr int kSoundSlots = 128;

    // What one controller holds: its buttons and its axes' last positions.
    struct PadState {
        std::uint32_t buttons = 0;
        std::array<int, 6> axes{};
    };

    void create_window(bool fullscreen);
    void set_fullscreen(bool on);
    // The keys that the controllers hold now.
    KeyStates pad_keys() const;
    // Returns true when the event ends the program.
    bool handle_key(const SDL_Event& event, std::vector<int>& typed);
    void handle_pad(const SDL_Event& event, std::vector<int>& typed);
    void open_controller(int device_index);
    void close_controllers();
    void assign_channels();

    Profile profile_;
    std::chrono::steady_clock::time_point start_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool fullscreen_ = false;
    struct { int x = 0, y = 0, w = 0, h = 0; } windowed_;  // the window's place before full screen

    KeyStates keyboard_{};
    // Keys pressed since the last pump_input, still down or not.
    KeyStates pressed_{};
    std::map<std::int32_t, PadState> pads_;  // by joystick instance id

    bool audio_ = false;
    std::array<Mix_Chunk*, kSoundSlots> chunks_{};
    std::array<int, kSoundSlots> voices_{};         // channels reserved per slot
    std::array<int, kSoundSlots> first_channel_{};  // a slot's channels are contiguous
};

}  // namespace zolp
