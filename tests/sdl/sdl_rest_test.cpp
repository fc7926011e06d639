// Waiting through the real SDL backend: a screen that polls the keys without
// presenting, and a wait for a key, rest until input arrives or their time is
// up, instead of waking every few milliseconds; a key pressed while they rest
// ends the rest and is read, even when it was released again at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace zolp {
namespace {

using namespace sdl_test;
using namespace std::chrono_literals;

constexpr int kDown = 208;

// The SDL backend, counting the rests the runtime asks of it.
class CountingBackend : public SdlBackend {
public:
    using SdlBackend::SdlBackend;
    void wait_input(std::int64_t ns, WaitReason why) override {
        ++rests;
        SdlBackend::wait_input(ns, why);
    }
    std::atomic<int> rests = 0;
};

// A player who taps a key a moment after the backend has begun to rest.
class LateTap {
public:
    LateTap(const CountingBackend& backend, SDL_Scancode key)
        : thread_([&backend, key] {
              while (backend.rests == 0) std::this_thread::sleep_for(1ms);
              std::this_thread::sleep_for(20ms);
              tap_key(key);
          }) {}
    ~LateTap() { thread_.join(); }

private:
    std::thread thread_;
};

struct SdlRests : ::testing::Test {
    explicit SdlRests(int frame_rate = 1) {
        WindowSettings settings;
        settings.frame_rate = 1000;  // the first frame's wait is short
        rt.runtime_startup(settings, "");
        rt.present_frame();
        rt.set_frame_rate(frame_rate);
        backend.rests = 0;
    }

    bool dummy_ = (use_dummy_drivers(), true);
    CountingBackend backend{SdlBackend::Profile::Desktop};
    Runtime rt{backend, 1};
};

struct SdlRestsAt20 : SdlRests {
    SdlRestsAt20() : SdlRests(20) {}
};

TEST_F(SdlRestsAt20, APollLoopWithoutInputRestsAFramePeriodAtATime) {
    // The readme viewer between pages: key routines read over and over. At
    // 20 frames a second a rest lasts 50 ms, so 0.3 s hold six of them.
    const std::int64_t start = backend.clock_ns();
    while (backend.clock_ns() - start < kNanosecondsPerSecond * 3 / 10) rt.key_state(kDown);
    EXPECT_GE(backend.rests, 5);
    EXPECT_LE(backend.rests, 8) << "rests of a few milliseconds would make a hundred";
}

TEST_F(SdlRests, AKeyTappedWhileAPollRestsEndsTheRestAndIsRead) {
    // One frame a second: a rest left to run would last a second.
    const std::int64_t start = backend.clock_ns();
    {
        LateTap player(backend, SDL_SCANCODE_DOWN);
        int reads = 0;
        while (rt.key_state(kDown) == 0 && reads < 1000) ++reads;
        ASSERT_LT(reads, 1000) << "the tap was never read";
    }
    EXPECT_EQ(backend.rests, 1) << "the tap is read at the end of the rest it came in";
    EXPECT_LT(backend.clock_ns() - start, kNanosecondsPerSecond) << "the tap ended the rest";
}

TEST_F(SdlRests, AKeyPressedWhileAWaitForAKeyRestsEndsTheWait) {
    const std::int64_t start = backend.clock_ns();
    int key = 0;
    {
        LateTap player(backend, SDL_SCANCODE_B);
        key = rt.wait_key();
    }
    EXPECT_EQ(key, 'b');
    EXPECT_EQ(backend.rests, 1);
    EXPECT_LT(backend.clock_ns() - start, kNanosecondsPerSecond) << "the press ended the rest";
}

}  // namespace
}  // namespace zolp
