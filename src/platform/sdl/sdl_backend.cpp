#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/sdl/picture_area.h"

namespace zolp {

namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
constexpr int kMostVoices = 8;
// Waits are cut to a day so that a wild value still converts to milliseconds.
constexpr std::int64_t kLongestWaitNs = 24 * 3600 * kNanosecondsPerSecond;

constexpr std::uint8_t kEscape = 1;
constexpr std::uint8_t kVolumeUp = 201;    // Page Up
constexpr std::uint8_t kVolumeDown = 209;  // Page Down

struct KeyBinding {
    SDL_Scancode scancode;
    std::uint8_t code;
};

// SDL scancodes to PC set-1 scan codes; extended keys at 128 + code.
constexpr KeyBinding kKeyBindings[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_2, 3}, {SDL_SCANCODE_3, 4}, {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6}, {SDL_SCANCODE_6, 7}, {SDL_SCANCODE_7, 8}, {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10}, {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12}, {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18}, {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20}, {SDL_SCANCODE_Y, 21}, {SDL_SCANCODE_U, 22}, {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24}, {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34}, {SDL_SCANCODE_H, 35}, {SDL_SCANCODE_J, 36}, {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_APOSTROPHE, 40}, {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45}, {SDL_SCANCODE_C, 46}, {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48}, {SDL_SCANCODE_N, 49}, {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51}, {SDL_SCANCODE_PERIOD, 52}, {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F2, 60}, {SDL_SCANCODE_F3, 61}, {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63}, {SDL_SCANCODE_F6, 64}, {SDL_SCANCODE_F7, 65}, {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67}, {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76}, {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_HOME, 199}, {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210}, {SDL_SCANCODE_DELETE, 211},
};

constexpr auto kScanCodes = [] {
    std::array<std::uint8_t, SDL_NUM_SCANCODES> codes{};
    for (const KeyBinding& b : kKeyBindings) codes[b.scancode] = b.code;
    return codes;
}();

// Where a controller input comes from: a button, or an axis past half its
// travel towards its low or high end.
enum class Source { Button, AxisLow, AxisHigh };

struct PadBinding {
    Source source;
    int index;  // SDL_GameControllerButton or SDL_GameControllerAxis
    std::uint8_t code;
    int character;  // typed on a new press; 0 for none
};

// The handheld's fixed buttons (the table in sdl_backend.h).
constexpr PadBinding kPadBindings[] = {
    {Source::Button, SDL_CONTROLLER_BUTTON_DPAD_UP, 200, 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 205, 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 208, 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 203, 0},
    {Source::AxisLow, SDL_CONTROLLER_AXIS_LEFTY, 200, 0},
    {Source::AxisHigh, SDL_CONTROLLER_AXIS_LEFTX, 205, 0},
    {Source::AxisHigh, SDL_CONTROLLER_AXIS_LEFTY, 208, 0},
    {Source::AxisLow, SDL_CONTROLLER_AXIS_LEFTX, 203, 0},
    {Source::Button, SDL_CONTROLLER_BUTTON_A, 30, 'a'},
    {Source::Button, SDL_CONTROLLER_BUTTON_B, 48, 'b'},
    {Source::Button, SDL_CONTROLLER_BUTTON_X, 45, 'x'},
    {Source::Button, SDL_CONTROLLER_BUTTON_Y, 21, 'y'},
    {Source::Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 38, 'l'},
    {Source::Button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 19, 'r'},
    {Source::Button, SDL_CONTROLLER_BUTTON_BACK, 18, 'e'},
    {Source::Button, SDL_CONTROLLER_BUTTON_START, 31, 13},
    {Source::AxisHigh, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kVolumeDown, 0},
    {Source::AxisHigh, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kVolumeUp, 0},
};
constexpr int kHalfTravel = 16384;

static_assert(std::size(kPadBindings) <= 32, "a controller's inputs fit one mask");
static_assert(SDL_CONTROLLER_BUTTON_MAX <= 32, "a controller's buttons fit one mask");
static_assert(SDL_CONTROLLER_AXIS_MAX <= 6, "PadState keeps six axes");

// Which entries of kPadBindings a controller holds now, one bit each.
std::uint32_t held_inputs(std::uint32_t buttons, const std::array<int, 6>& axes) {
    std::uint32_t held = 0;
    for (std::size_t i = 0; i < std::size(kPadBindings); ++i) {
        const PadBinding& b = kPadBindings[i];
        const bool on = b.source == Source::Button  ? ((buttons >> b.index) & 1u) != 0
                        : b.source == Source::AxisLow ? axes[b.index] <= -kHalfTravel
                                                      : axes[b.index] >= kHalfTravel;
        if (on) held |= 1u << i;
    }
    return held;
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Ends SDL, started or half started, and reports why the game cannot run.
[[noreturn]] void quit_and_fail(const std::string& message) {
    SDL_Quit();
    throw std::runtime_error(message);
}

// SDL falls back on a video driver that shows nothing when it finds no
// display; such a driver serves only where SDL_VIDEODRIVER names it (the
// tests), elsewhere the game would run unseen until it is killed.
bool shows_nothing_unasked() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the variable or a hint
    if (asked != nullptr && *asked != '\0') return false;
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

SdlBackend::SdlBackend(Profile profile) : profile_(profile), start_(std::chrono::steady_clock::now()) {
    // The handheld's buttons belong to the game alone: they count even when
    // its screen has no input focus.
    if (profile_ == Profile::Handheld) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        quit_and_fail(std::string("cannot start the video: ") + SDL_GetError());
    }
    if (shows_nothing_unasked()) {
        quit_and_fail("no display to open the game's window on: start the game from a desktop session, "
                      "with DISPLAY set (e.g. DISPLAY=:0) or over ssh with X forwarding (ssh -X)");
    }
    // Sound is started apart so that a machine without it still plays, silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "zolp: no sound: %s\n", SDL_GetError());
    } else {
        audio_ = true;
    }
    if (profile_ == Profile::Handheld) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) open_controller(i);
    }
}

SdlBackend::~SdlBackend() {
    if (audio_) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    close_controllers();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlBackend::open_display(int, int, bool fullscreen) {
    if (!window_) {
        create_window(fullscreen || profile_ == Profile::Handheld);
    } else if (profile_ == Profile::Desktop) {
        // The handheld has nothing but its screen: it stays full screen.
        set_fullscreen(fullscreen);
    }
}

void SdlBackend::create_window(bool fullscreen) {
    std::uint32_t flags = 0;
    if (profile_ == Profile::Desktop) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_UNDEFINED), static_cast<int>(SDL_WINDOWPOS_UNDEFINED),
                   kWindowWidth, kWindowHeight};
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Where the window system does not grant full screen (an X server
        // without a window manager) the window keeps the size it was made
        // with while SDL reports the screen's: made as large as the screen,
        // it covers it either way and the reported size is the real one.
        SDL_GetDisplayBounds(0, &place);
    }
    window_ = SDL_CreateWindow("Zolp", place.x, place.y, place.w, place.h, flags);
    if (!window_) fail("cannot open the window");

    // No vsync: the runtime paces the frames itself.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) fail("cannot draw in the window");

    // Nearest-pixel scaling keeps the small picture sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kPictureWidth, kPictureHeight);
    if (!texture_) fail("cannot make the screen texture");
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);

    fullscreen_ = fullscreen;
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
}

void SdlBackend::set_fullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        // As in create_window: the window first covers the screen, in case
        // full screen is not granted. Leaving full screen puts it back.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0) {
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = on;
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

void SdlBackend::show(const render::Image& frame) {
    const auto pixels = static_cast<std::size_t>(kPictureWidth) * kPictureHeight;
    if (!texture_ || frame.w != kPictureWidth || frame.h != kPictureHeight || frame.px.size() != pixels) {
        return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.px.data(), kPictureWidth * sizeof(render::Pixel));
    // The output is measured in the renderer's own pixels (more than the
    // window's on a high-DPI screen) on every frame, so that no change of
    // size can be missed.
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const PictureArea area = picture_area(w, h, kPictureWidth, kPictureHeight);
    const SDL_Rect place{area.x, area.y, area.w, area.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    SDL_RenderPresent(renderer_);
}

InputEvent SdlBackend::pump_input(KeyStates& held, KeyStates& pressed, std::vector<int>& typed) {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen elsewhere never reach us.
                keyboard_ = {};
                pressed_ = {};
                for (auto& entry : pads_) entry.second = {};
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (handle_key(event, typed)) quit = true;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (profile_ == Profile::Handheld) open_controller(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pads_.erase(event.cdevice.which) != 0) {
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            handle_pad(event, typed);
            break;
        default:
            break;
        }
    }

    const KeyStates pads = pad_keys();
    for (std::size_t i = 0; i < held.size(); ++i) held[i] = keyboard_[i] | pads[i];
    pressed = pressed_;
    pressed_ = {};
    return quit ? InputEvent::Quit : InputEvent::None;
}

KeyStates SdlBackend::pad_keys() const {
    KeyStates keys{};
    for (const auto& entry : pads_) {
        const std::uint32_t held = held_inputs(entry.second.buttons, entry.second.axes);
        for (std::size_t i = 0; i < std::size(kPadBindings); ++i) {
            if ((held >> i) & 1u) keys[kPadBindings[i].code] = 1;
        }
    }
    if (keys[kVolumeDown] && keys[kVolumeUp]) keys[kEscape] = 1;
    return keys;
}

bool SdlBackend::handle_key(const SDL_Event& event, std::vector<int>& typed) {
    const SDL_KeyboardEvent& key = event.key;
    const bool down = event.type == SDL_KEYDOWN;
    const int scancode = key.keysym.scancode;
    if (scancode >= 0 && scancode < SDL_NUM_SCANCODES) {
        const std::uint8_t code = kScanCodes[scancode];
        if (code != 0) {
            keyboard_[code] = down ? 1 : 0;
            if (down && !key.repeat) pressed_[code] = 1;
        }
    }
    if (!down || key.repeat) return false;
    // Printable ASCII, Space, Enter, Backspace, Tab and Escape have keycodes
    // equal to their characters; every other key's keycode is 128 or more.
    const SDL_Keycode sym = key.keysym.sym;
    if (sym >= 8 && sym < 128) typed.push_back(sym);
    return profile_ == Profile::Desktop && sym == SDLK_F4 && (key.keysym.mod & KMOD_ALT) != 0;
}

void SdlBackend::handle_pad(const SDL_Event& event, std::vector<int>& typed) {
    const bool axis = event.type == SDL_CONTROLLERAXISMOTION;
    const auto found = pads_.find(axis ? event.caxis.which : event.cbutton.which);
    if (found == pads_.end()) return;
    PadState& pad = found->second;
    const std::uint32_t before = held_inputs(pad.buttons, pad.axes);
    const KeyStates keys_before = pad_keys();
    if (axis) {
        if (event.caxis.axis < pad.axes.size()) pad.axes[event.caxis.axis] = event.caxis.value;
    } else if (event.cbutton.button < 32) {
        const std::uint32_t bit = 1u << event.cbutton.button;
        pad.buttons = event.type == SDL_CONTROLLERBUTTONDOWN ? pad.buttons | bit : pad.buttons & ~bit;
    }
    const std::uint32_t pressed = held_inputs(pad.buttons, pad.axes) & ~before;
    for (std::size_t i = 0; i < std::size(kPadBindings); ++i) {
        if (((pressed >> i) & 1u) != 0 && kPadBindings[i].character != 0) typed.push_back(kPadBindings[i].character);
    }
    // A key the controllers hold now and did not hold before is pressed,
    // both triggers' Escape included.
    const KeyStates keys_after = pad_keys();
    for (std::size_t i = 0; i < keys_after.size(); ++i) pressed_[i] |= keys_after[i] & ~keys_before[i];
}

void SdlBackend::open_controller(int device_index) {
    // SDL also announces the controllers present at start-up: open each once.
    if (!SDL_IsGameController(device_index)) return;
    if (pads_.count(SDL_JoystickGetDeviceInstanceID(device_index)) != 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = {};
}

void SdlBackend::close_controllers() {
    for (const auto& entry : pads_) {
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(entry.first)) {
            SDL_GameControllerClose(controller);
        }
    }
    pads_.clear();
}

std::int64_t SdlBackend::clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
}

void SdlBackend::sleep_ns(std::int64_t ns) {
    if (ns <= 0) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(ns, kLongestWaitNs)));
}

// Blocks until the window system queues an event (left in the queue for
// pump_input) or the time is up: a rest ends as soon as a key is pressed.
void SdlBackend::wait_input(std::int64_t ns, WaitReason) {
    constexpr std::int64_t kNsPerMs = 1'000'000;
    const std::int64_t wait = std::clamp<std::int64_t>(ns, 0, kLongestWaitNs);
    const int ms = std::max(1, static_cast<int>((wait + kNsPerMs - 1) / kNsPerMs));
    SDL_WaitEventTimeout(nullptr, ms);
}

SoundFile SdlBackend::load_sound(int slot, const std::string& path, int voices) {
    std::vector<unsigned char> wav;
    const SoundFile read = read_sound_file(path, wav);
    if (!audio_ || slot < 0 || slot >= kSoundSlots) return read;
    if (chunks_[slot]) {
        Mix_FreeChunk(chunks_[slot]);
        chunks_[slot] = nullptr;
    }
    // Decoded from the checked bytes; null: the slot stays silent.
    if (read == SoundFile::Fits && wav.size() <= static_cast<std::size_t>(INT_MAX))
        chunks_[slot] = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    const int wanted = std::clamp(voices, 1, kMostVoices);
    if (wanted != voices_[slot]) {
        voices_[slot] = wanted;
        assign_channels();
    }
    return read;
}

// Lays the slots' channels end to end in slot order. A sound still playing on
// a channel that moved to another slot only keeps that channel busy until it ends.
void SdlBackend::assign_channels() {
    int total = 0;
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        first_channel_[slot] = total;
        total += voices_[slot];
    }
    Mix_AllocateChannels(total);
}

void SdlBackend::play_sound(int slot, SoundLevels levels) {
    static_assert(SoundLevels::kFullVolume == MIX_MAX_VOLUME);
    if (!audio_ || slot < 0 || slot >= kSoundSlots || !chunks_[slot]) return;
    const int first = first_channel_[slot];
    for (int channel = first; channel < first + voices_[slot]; ++channel) {
        if (Mix_Playing(channel)) continue;
        Mix_SetPanning(channel, static_cast<Uint8>(std::clamp(levels.left, 0, 255)),
                       static_cast<Uint8>(std::clamp(levels.right, 0, 255)));
        Mix_Volume(channel, std::clamp(levels.volume, 0, SoundLevels::kFullVolume));
        Mix_PlayChannel(channel, chunks_[slot], 0);
        return;
    }
    // Every voice of the slot is busy: the request is dropped.
}

void SdlBackend::stop_all_sounds() {
    if (audio_) Mix_HaltChannel(-1);
}

}  // namespace zolp
