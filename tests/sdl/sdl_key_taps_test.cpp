// Keys through the real SDL backend and the runtime: the input is refreshed
// once per presented frame (and once per rest of a poll loop); a key reads as
// held while it is down, and a key pressed since the game last read it reads
// as held by every read until the next refresh, however many frames the game
// went without reading it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/program_exit.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace zolp {
namespace {

using namespace sdl_test;

constexpr int kEscape = 1, kUp = 200, kDown = 208;

struct SdlKeys : ::testing::Test {
    SdlKeys() {
        WindowSettings settings;
        settings.frame_rate = 1000;  // the tests need no pacing
        rt.runtime_startup(settings, "");
        rt.present_frame();
    }
    // The reads of the game's key routine: directions, then sixteen buttons,
    // then the four volume keys.
    int reads_of_one_key_routine(int code) {
        int held = 0;
        for (int read = 0; read < 24; ++read) held += rt.key_state(read % 2 == 0 ? kUp : code);
        return held;
    }

    bool dummy_ = (use_dummy_drivers(), true);
    SdlBackend backend{SdlBackend::Profile::Desktop};
    Runtime rt{backend, 1};
};

TEST_F(SdlKeys, TapsOfTwoKeysInOneFrameAreReadByEveryReadOfTheNextFrame) {
    tap_key(SDL_SCANCODE_UP);
    tap_key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(rt.key_state(kDown), 0) << "nothing is read before the next refresh";
    rt.present_frame();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(rt.key_state(kUp), 1) << "round " << round;
        EXPECT_EQ(rt.key_state(kDown), 1) << "round " << round;
    }
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kUp), 0);
    EXPECT_EQ(rt.key_state(kDown), 0);
}

TEST_F(SdlKeys, ATapWaitsForTheNextReadingOfItsKeyAndActsThereOnce) {
    tap_key(SDL_SCANCODE_DOWN);
    for (int frame = 0; frame < 5; ++frame) {
        rt.present_frame();
        EXPECT_EQ(rt.key_state(kUp), 0) << "frame " << frame << ": another key's reading";
    }
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 1) << "the first reading of the key, frames later";
    EXPECT_EQ(rt.key_state(kDown), 1) << "and every read of that frame";
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 0) << "used up";

    // A tap that comes after the frame's reading waits for the next one.
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 0);
    tap_key(SDL_SCANCODE_DOWN);
    rt.present_frame();
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 1);
}

TEST_F(SdlKeys, TheRepeatOfAKeyHeldDownLeavesNoPressAfterItsRelease) {
    push_key(SDL_SCANCODE_DOWN, true);
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 1);
    // The window system repeats the held key, then the key is released, all
    // while the game reads nothing.
    for (int repeat = 0; repeat < 3; ++repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = 1;
        event.key.keysym.scancode = SDL_SCANCODE_DOWN;
        event.key.keysym.sym = SDLK_DOWN;
        SDL_PushEvent(&event);
        rt.present_frame();
    }
    push_key(SDL_SCANCODE_DOWN, false);
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 0);
}

TEST_F(SdlKeys, APressThatAWaitForAKeyTakesDoesNotActAfterIt) {
    tap_key(SDL_SCANCODE_DOWN);  // before the wait, never read
    rt.present_frame();
    // While the wait rests: an arrow (which types nothing), B, another arrow.
    std::thread player([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        tap_key(SDL_SCANCODE_DOWN);
        tap_key(SDL_SCANCODE_B);
        tap_key(SDL_SCANCODE_UP);
    });
    const int taken = rt.wait_key();
    player.join();
    EXPECT_EQ(taken, 'b');
    for (const int code : {kDown, kUp, 48}) EXPECT_EQ(rt.key_state(code), 0) << "key " << code;
    rt.present_frame();
    for (const int code : {kDown, kUp, 48}) EXPECT_EQ(rt.key_state(code), 0) << "key " << code;
}

TEST_F(SdlKeys, AKeyHeldOverSeveralFramesReadsHeldUntilItsRelease) {
    push_key(SDL_SCANCODE_DOWN, true);
    for (int frame = 0; frame < 4; ++frame) {
        rt.present_frame();
        EXPECT_EQ(rt.key_state(kDown), 1) << "frame " << frame;
        EXPECT_EQ(rt.key_state(kDown), 1) << "frame " << frame;
    }
    push_key(SDL_SCANCODE_DOWN, false);
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kDown), 0);
}

TEST_F(SdlKeys, ATapOfEscapeIsReadAndWithTheSwitchOnEndsTheProgram) {
    tap_key(SDL_SCANCODE_ESCAPE);
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kEscape), 1) << "switch off: only read";
    rt.present_frame();
    EXPECT_EQ(rt.key_state(kEscape), 0);

    // The frames' own reads come first; they must not use the tap up.
    rt.set_escape_quits(1);
    tap_key(SDL_SCANCODE_ESCAPE);
    EXPECT_THROW(
        for (int frame = 0; frame < 2; ++frame) {
            reads_of_one_key_routine(kDown);
            rt.present_frame();
        },
        ProgramExit);
}

TEST_F(SdlKeys, ATapDuringAPollLoopIsReadFromTheNextRestToTheOneAfter) {
    tap_key(SDL_SCANCODE_DOWN);
    // A screen that polls without presenting: the reads before the first
    // rest see the keys of the frame, then every read of whole key routines
    // sees the tap, until the rest after.
    int reads_before = 0;
    while (rt.key_state(kDown) == 0 && reads_before < 1000) ++reads_before;
    ASSERT_LT(reads_before, 1000) << "the tap was never read";
    int reads_held = 1;
    while (rt.key_state(kDown) == 1 && reads_held < 1000) ++reads_held;
    EXPECT_GE(reads_held, 2 * 24) << "at least two whole key routines";
    EXPECT_LT(reads_held, 1000) << "released at a later rest";
}

TEST_F(SdlKeys, ClosingTheWindowEndsTheProgramAtOnceEvenWhilePolling) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int reads = 0;
    EXPECT_THROW(
        for (; reads < 1000; ++reads) rt.key_state(kDown), ProgramExit);
    EXPECT_LT(reads, 100);

    push_key(SDL_SCANCODE_F4, true, KMOD_LALT);
    EXPECT_THROW(rt.present_frame(), ProgramExit) << "Alt+F4";
}

}  // namespace
}  // namespace zolp
