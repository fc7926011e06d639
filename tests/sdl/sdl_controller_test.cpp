// The game controller through SDL's game controller API: a virtual joystick
// that SDL maps as a game controller stands for the handheld's buttons or a
// PC player's pad.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace zolp {
namespace {

using namespace sdl_test;
using Codes = std::vector<int>;

// The two ends of an axis's Sint16 range, a stick pushed fully one way or the other.
constexpr Sint16 kLow = -32768, kHigh = 32767;

// A controller plugged in while the program runs.
class VirtualPad {
public:
    // index_ is declared before joystick_, so it is set first and can be used to open the
    // joystick.
    VirtualPad()
        : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0)),
          joystick_(SDL_JoystickOpen(index_)) {}
    // unplug does nothing once joystick_ is null, so a test may unplug early and the destructor
    // still runs safely.
    ~VirtualPad() { unplug(); }
    bool ready() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
    // The joystick is closed before the virtual device is detached, then joystick_ is set to null
    // so a second call does nothing.
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

private:
    int index_;
    SDL_Joystick* joystick_;
};

struct SdlController : ::testing::Test {
    // A 320x240 display opened with the Handheld profile.
    SdlController() { backend.open_display(320, 240, true); }
    // The pad's state as SDL reports it, taken in with the next refresh.
    Input settle() {
        // Pumping moves the virtual device's changes into SDL's state before refresh takes them
        // in.
        SDL_PumpEvents();
        return refresh(backend);
    }

    // dummy_ is declared before backend, so the dummy drivers are chosen before SdlBackend is
    // built.
    bool dummy_ = (use_dummy_drivers(), true);
    SdlBackend backend{SdlBackend::Profile::Handheld};
};

struct PluggedController : SdlController {
    PluggedController() {
        EXPECT_TRUE(pad.ready()) << SDL_GetError();
        // One refresh takes the new controller up before the first press.
        refresh(backend);  // takes the new controller up
    }
    VirtualPad pad;
};

TEST_F(PluggedController, EachButtonGivesItsKeyCodeAndCharacter) {
    struct Case {
        SDL_GameControllerButton button;
        int code;
        std::vector<int> typed;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 30, {'a'}},        {SDL_CONTROLLER_BUTTON_B, 48, {'b'}},
        {SDL_CONTROLLER_BUTTON_X, 45, {'x'}},        {SDL_CONTROLLER_BUTTON_Y, 21, {'y'}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 38, {'l'}}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 19, {'r'}},
        {SDL_CONTROLLER_BUTTON_BACK, 18, {'e'}},     {SDL_CONTROLLER_BUTTON_START, 31, {13}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 200, {}},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 205, {}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 208, {}},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 203, {}},
    };
    // Each button is pressed, read twice, and released; its character is typed only on the first
    // refresh, and the d-pad types nothing.
    for (const Case& c : cases) {
        pad.button(c.button, true);
        const Input pressed = settle();
        EXPECT_EQ(held_codes(pressed.keys), Codes{c.code}) << "button " << c.button;
        EXPECT_EQ(pressed.typed, c.typed) << "button " << c.button;
        const Input held = settle();
        EXPECT_EQ(held_codes(held.keys), Codes{c.code}) << "still held, button " << c.button;
        EXPECT_TRUE(held.typed.empty()) << "typed once, button " << c.button;
        pad.button(c.button, false);
        EXPECT_EQ(held_codes(settle().keys), Codes{}) << "released, button " << c.button;
    }
}

TEST_F(PluggedController, TheLeftStickPastHalfItsTravelGivesTheDirections) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        Codes codes;
    };
    // 12000 and -12000 lie short of half the stick's travel, so they give no direction.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, kLow, {200}},  {SDL_CONTROLLER_AXIS_LEFTX, kHigh, {205}},
        {SDL_CONTROLLER_AXIS_LEFTY, kHigh, {208}}, {SDL_CONTROLLER_AXIS_LEFTX, kLow, {203}},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},    {SDL_CONTROLLER_AXIS_LEFTY, -12000, {}},
        {SDL_CONTROLLER_AXIS_RIGHTX, kHigh, {}},   // the right stick has no use
    };
    for (const Case& c : cases) {
        pad.axis(c.axis, c.value);
        EXPECT_EQ(held_codes(settle().keys), c.codes) << "axis " << c.axis << " at " << c.value;
        // The axis goes back to the middle before the next case so the cases do not mix.
        pad.axis(c.axis, 0);
        EXPECT_EQ(held_codes(settle().keys), Codes{}) << "axis " << c.axis << " back in the middle";
    }
}

TEST_F(PluggedController, TheTriggersTurnTheVolumeAndTogetherGiveEscape) {
    // The left trigger alone gives 209; both together add 201 and Escape (1).
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kHigh);
    EXPECT_EQ(held_codes(settle().keys), Codes{209});
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kHigh);
    EXPECT_EQ(held_codes(settle().keys), (Codes{1, 201, 209}));
    // Releasing the left trigger leaves only 201, from the right one.
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kLow);
    EXPECT_EQ(held_codes(settle().keys), Codes{201});
}

TEST_F(PluggedController, AQuickPressBetweenTwoRefreshesReadsAsHeldOnce) {
    // Pressed and released before the program looks again.
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    // The pump lets SDL see the press before the release, so the refresh after it reads the tap as
    // held once.
    SDL_PumpEvents();
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    const Input tap = settle();
    EXPECT_EQ(held_codes(tap.keys), Codes{30});
    EXPECT_EQ(tap.typed, std::vector<int>{'a'});
    EXPECT_EQ(held_codes(settle().keys), Codes{});

    // Both triggers squeezed for a moment: Escape with them.
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kHigh);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kHigh);
    SDL_PumpEvents();
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kLow);
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kLow);
    // The squeeze was released before the refresh, yet it still gives Escape along with both
    // volume codes, for one refresh only.
    EXPECT_EQ(held_codes(settle().keys), (Codes{1, 201, 209}));
    EXPECT_EQ(held_codes(settle().keys), Codes{});
}

TEST_F(SdlController, AControllerPluggedInOrRemovedMidGameIsTakenUpOrDropped) {
    EXPECT_EQ(held_codes(settle().keys), Codes{});
    // Plugging in twice shows that a controller can be taken up again after one has been removed.
    for (int plug = 0; plug < 2; ++plug) {
        VirtualPad pad;
        ASSERT_TRUE(pad.ready()) << SDL_GetError();
        settle();
        pad.button(SDL_CONTROLLER_BUTTON_B, true);
        EXPECT_EQ(held_codes(settle().keys), Codes{48}) << "plugged in, time " << plug;
        // Removing a pad with B held leaves no key stuck down.
        pad.unplug();  // with B still held
        EXPECT_EQ(held_codes(settle().keys), Codes{}) << "removed, time " << plug;
    }
}

}  // namespace
}  // namespace zolp
