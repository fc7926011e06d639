// The runtime driven through the headless backend: frames, pacing, keys,
// line files and program control.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/game_array.h"
#include "platform/program.h"
#include "platform/program_exit.h"
#include "platform/runtime.h"
#include "test_keys.h"

namespace zolp {
namespace {

using test_keys::script_of;

// Seed 7 and an optional key script; ending with the script is switched off so the tests can
// present frames past the script's last tick, and the HeadlessScript test below keeps the default.
struct RuntimeTest : ::testing::Test {
    // backend is declared before rt, so it is built first and is ready when rt is constructed with
    // it.
    explicit RuntimeTest(const std::string& script = "") : backend(script_of(script)), rt(backend, 7) {
        backend.set_end_with_script(false);
    }
    HeadlessBackend backend;
    Runtime rt;
};

TEST_F(RuntimeTest, PresentClearsResetsBlendAndRedrawsBackground) {
    const auto dir = std::filesystem::temp_directory_path() / "zolp_runtime_bg";
    std::filesystem::create_directories(dir);
    // A 2x1 picture of one colour, saved as a BMP so load_background reads it back from disk.
    render::Image picture(2, 1, 0xFF112233u);
    ASSERT_TRUE(render::save_bmp((dir / "bg.bmp").string(), picture));

    rt.load_background((dir / "bg.bmp").string());
    EXPECT_EQ(rt.renderer().screen().at(0, 0), 0xFF112233u) << "drawn at once";
    // A blend of -0.5 draws at half strength, so white over black gives a red of about 255 / 2 =
    // 128.
    rt.set_blend_mode(-0.5);
    rt.draw_rect(0, 0, 320, 240, 0xFFFFFF);
    rt.present_frame();
    // Takes the red channel, bits 16 to 23 of the pixel.
    const int red = static_cast<int>((backend.last_frame().at(5, 5) >> 16) & 0xFF);
    EXPECT_NEAR(red, 128, 2) << "white at half strength over black";
    // present_frame returns the blend to the default, clears the screen to black and redraws the
    // background.
    EXPECT_EQ(rt.renderer().blend(), render::Blend{});
    EXPECT_EQ(rt.renderer().screen().at(1, 0), 0xFF112233u) << "background behind the next frame";
    EXPECT_EQ(rt.renderer().screen().at(5, 5), 0xFF000000u) << "the rest cleared to black";

    // After clear_to_black the next present leaves pixel (0, 0) black as well.
    rt.clear_to_black();  // drops the background
    rt.present_frame();
    EXPECT_EQ(rt.renderer().screen().at(0, 0), 0xFF000000u);
    std::filesystem::remove_all(dir);
}

TEST_F(RuntimeTest, FramesArePacedByTheVirtualClockWithoutDrift) {
    rt.set_frame_rate(30);
    // 90 frames at 30 per second are exactly 3 seconds of virtual clock.
    for (int i = 0; i < 90; ++i) rt.present_frame();
    EXPECT_EQ(backend.clock_ns(), 3 * kNanosecondsPerSecond) << "each frame waits one period";
    rt.set_frame_rate(0);   // ignored
    rt.set_frame_rate(-5);  // ignored
    const std::int64_t before = backend.clock_ns();
    rt.present_frame();
    // A period of 1e9 / 30 ns is not a whole number, hence the tolerance of 1 ns.
    EXPECT_NEAR(backend.clock_ns() - before, kNanosecondsPerSecond / 30, 1);
}

// One period at 60 per second is 16666666.67 ns, yet 60 frames land on exactly 1 s, and 600 more
// on 11 s; then 70 frames at 7 per second add 10 s, reaching 21 s.
TEST_F(RuntimeTest, APeriodOfNoWholeNanosecondsDoesNotDriftAcrossRateChanges) {
    rt.set_frame_rate(60);
    for (int i = 0; i < 60; ++i) rt.present_frame();
    EXPECT_EQ(backend.clock_ns(), kNanosecondsPerSecond);
    rt.set_frame_rate(60);  // the same rate leaves the schedule as it is
    for (int i = 0; i < 600; ++i) rt.present_frame();
    EXPECT_EQ(backend.clock_ns(), 11 * kNanosecondsPerSecond);
    rt.set_frame_rate(7);
    for (int i = 0; i < 70; ++i) rt.present_frame();
    EXPECT_EQ(backend.clock_ns(), 21 * kNanosecondsPerSecond) << "the new rate goes on from the last due time";
}

TEST_F(RuntimeTest, ALateFrameStartsANewScheduleInsteadOfRushing) {
    rt.set_frame_rate(10);
    rt.present_frame();
    // Sleeping 1 s makes the next present ten periods late.
    backend.sleep_ns(kNanosecondsPerSecond);  // the game was busy for ten frames' time
    rt.present_frame();
    const std::int64_t after_late = backend.clock_ns();
    rt.present_frame();
    // The frame after the late one waits one whole period (100 ms), with no quick frames to catch
    // up.
    EXPECT_EQ(backend.clock_ns() - after_late, kNanosecondsPerSecond / 10);
}

// random_int truncates its range: 3.9 gives values 0 to 3, and a range of 0, a negative one or NaN
// gives 0.
TEST_F(RuntimeTest, RandomIntCoversItsRangeAndGivesZeroForNoRange) {
    EXPECT_EQ(rt.random_int(0), 0);
    EXPECT_EQ(rt.random_int(-3), 0);
    EXPECT_EQ(rt.random_int(NAN), 0);
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int v = rt.random_int(3.9);  // truncated to 3
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

// Both runtimes use seed 7, so their first 20 draws match.
TEST_F(RuntimeTest, SameSeedGivesTheSameNumbers) {
    HeadlessBackend other_backend;
    Runtime other(other_backend, 7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rt.random_int(1000), other.random_int(1000));
}

TEST_F(RuntimeTest, LineNumbersOutsideTheStoreReadNoDataAndRecordError7) {
    // Negative, 256, huge and NaN line numbers are all outside the store, for reads and for puts
    // alike.
    for (double line : {-1.0, 256.0, 1e30, static_cast<double>(NAN)}) {
        // Reset before each call, so each error 7 comes from that call alone.
        rt.set_error(0);
        EXPECT_EQ(rt.file_get_line("nothing.txt", static_cast<Number>(line)), "NO_DATA");
        EXPECT_EQ(rt.error(), kErrorLineStore);
        rt.set_error(0);
        rt.file_put_line("nothing.txt", static_cast<Number>(line), "x");
        EXPECT_EQ(rt.error(), kErrorLineStore);
    }
}

TEST_F(RuntimeTest, RuntimeExitEndsTheProgramWithoutAnError) {
    try {
        rt.runtime_exit();
        FAIL() << "runtime_exit returned";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.error, 0);
    }
}

TEST_F(RuntimeTest, TheDebugSwitchReportsRecordedErrors) {
    for (bool debug : {false, true}) {
        WindowSettings settings;
        settings.debug = debug;
        // The same runtime is started again with the other debug setting.
        rt.runtime_startup(settings, "");
        ::testing::internal::CaptureStderr();
        rt.file_get_line("nothing.txt", 300);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rt.error(), kErrorLineStore);
        EXPECT_EQ(said.find("runtime error 7") != std::string::npos, debug) << said;
    }
}

TEST(RunProgram, AnIndexErrorIsRecordedAsRuntimeError9) {
    // The debug switch reports every error that set_error records; the line
    // after it is the program's own last word.
    HeadlessBackend backend;
    WindowSettings settings;
    settings.debug = true;
    ::testing::internal::CaptureStderr();
    // two(2) is past the array made by dim(2), so the index error comes out of the body.
    const auto body = [](Runtime&) {
        NumberArray two;
        two.dim(2);
        two(2) = 1;
    };
    // run_program returns the recorded error, here 9, as the program's status.
    const int status = run_program(backend, settings, "", body, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kErrorIndex);
    // rfind with position 0 checks a prefix: the debug report comes first, and the program's own
    // message follows it.
    EXPECT_EQ(said.rfind("zolp: runtime error 9\n", 0), 0u) << said;
    EXPECT_NE(said.find("runtime error 9, an array index out of range"), std::string::npos) << said;
}

TEST_F(RuntimeTest, SpriteSizeOfAnEmptySlotIsZero) {
    Number w = -1, h = -1;
    rt.get_sprite_size(5, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // Captures a 20x32 area at (10, 10) into slot 5.
    rt.capture_sprite(5, 10, 10, 20, 32);
    // Slot 5.9 is truncated to 5.
    rt.get_sprite_size(5.9, w, h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 32);
}

TEST_F(RuntimeTest, OutOfRangeValuesAreIgnoredNotErrors) {
    rt.play_sound(128, 0, 1);
    rt.play_sound(-1, 0, 1);
    rt.load_sound("none.wav", 500, 1);
    rt.draw_sprite(1e300, 1e300, -1e300);
    rt.draw_sprite_scaled(NAN, NAN, NAN, NAN, INFINITY);
    // A capture of zero width is ignored as well.
    rt.capture_sprite(3, 0, 0, 0, 10);
    rt.draw_rect(-1e12, -1e12, 1e12, 1e12, 0xFFFFFF);
    EXPECT_EQ(rt.error(), 0);
}

TEST_F(RuntimeTest, DrawLogRecordsCallsWithTheBlendModeInForce) {
    std::vector<DrawCall> calls;
    rt.set_draw_log(&calls);
    rt.set_blend_mode(-0.5);
    // The log keeps the truncated values: x 10.7 becomes 10 and y -3.2 becomes -3.
    rt.draw_sprite_scaled(4, 10.7, -3.2, 2, 2);
    // A pan of -5 is logged as -1.
    rt.play_sound(3, -5, 0.5);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(describe(calls[0]), "scaled 4 x=10 y=-3 sx=2 sy=2 blend=-0.5");
    EXPECT_EQ(describe(calls[1]), "sound 3 pan=-1 volume=0.5");
}

// Tick 0 holds key 200, ticks 1 to 2 hold keys 203 and 1 (Escape), and then the presses 30 and 28
// are queued for waiting.
struct ScriptedRuntimeTest : RuntimeTest {
    ScriptedRuntimeTest()
        : RuntimeTest("hold 0 200\nhold 1-2 203 1\npress 30\npress 28\n") {}
};

TEST_F(ScriptedRuntimeTest, KeysFollowTheScriptFrameByFrameAndCodesWrapAt256) {
    EXPECT_EQ(rt.key_state(200), 1);
    // Key codes wrap at 256, so 456 reads key 200.
    EXPECT_EQ(rt.key_state(200 + 256), 1);
    EXPECT_EQ(rt.key_state(203), 0);
    // Presenting moves the script to tick 1.
    rt.present_frame();
    EXPECT_EQ(rt.key_state(200), 0);
    EXPECT_EQ(rt.key_state(203), 1);
}

TEST_F(ScriptedRuntimeTest, EscapeEndsTheProgramOnlyWhenTheSwitchIsOn) {
    rt.present_frame();  // tick 1 holds Escape, seen at the next present
    rt.present_frame();
    // With the switch on, the next present sees Escape still held at tick 2 and throws
    // ProgramExit.
    rt.set_escape_quits(1);
    EXPECT_THROW(rt.present_frame(), ProgramExit);
}

TEST_F(ScriptedRuntimeTest, WaitKeyConsumesThePressesInOrder) {
    EXPECT_EQ(rt.wait_key(), 'a');
    EXPECT_EQ(rt.key_state(30), 0) << "the press belonged to the wait";
    // Press 28 gives 13, the Enter character.
    EXPECT_EQ(rt.wait_key(), 13);
}

TEST_F(ScriptedRuntimeTest, APollLoopRestsAndLetsScriptTimePass) {
    // A screen that polls without presenting must not spin: after a few
    // dozen reads the runtime waits for input, which moves the script on.
    int reads = 0;
    while (rt.key_state(203) == 0 && reads < 1000) ++reads;
    // Fewer than 200 reads show the rest came early, and the clock moving shows that virtual time
    // passed.
    EXPECT_LT(reads, 200);
    EXPECT_GT(backend.clock_ns(), 0);
}

TEST_F(RuntimeTest, APollRestLastsOneFramePeriodAndOneTick) {
    // The rest of a screen that polls without presenting: up to a frame
    // period of the rate in force, virtual time in which the script moves on
    // by one tick.
    for (int rate : {10, 30, 60}) {
        rt.set_frame_rate(rate);
        rt.present_frame();
        const std::int64_t clock = backend.clock_ns();
        const std::uint64_t tick = backend.tick();
        // Reads until the script moves by one tick; the cap of 1000 keeps a broken rest from
        // looping forever.
        for (int reads = 0; backend.tick() == tick && reads < 1000; ++reads) rt.key_state(30);
        EXPECT_EQ(backend.tick(), tick + 1) << rate;
        // With integer division the rest lasts 100000000 ns at 10 per second and 33333333 ns at 30
        // per second.
        EXPECT_EQ(backend.clock_ns() - clock, kNanosecondsPerSecond / rate) << rate;
    }
}

TEST(HeadlessScript, EndsTheProgramWhenUsedUp) {
    // The script holds key 30 for ticks 0 and 1 only; the first present reaches tick 1, and the
    // second goes past the end and throws.
    HeadlessBackend backend(script_of("hold 0-1 30\n"));
    Runtime rt(backend, 1);
    rt.present_frame();
    EXPECT_THROW(rt.present_frame(), ProgramExit);

    // A script with no press makes wait_key throw, since no key will ever come.
    HeadlessBackend waiting(script_of("end 100\n"));
    Runtime rt2(waiting, 1);
    EXPECT_THROW(rt2.wait_key(), ProgramExit) << "no press left to wait for";
}

TEST(KeyScriptParse, ReadsCommandsAndRejectsMalformedLines) {
    std::string error;
    // A "#" starts a comment, either on a line of its own or after a command, and "hold 3-5" takes
    // a range of ticks and several codes.
    auto s = parse_key_script("# title\nhold 3-5 200 28 # two keys\npress 57\nend 9\n", error);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->holds.size(), 1u);
    EXPECT_EQ(s->holds[0].from, 3u);
    EXPECT_EQ(s->holds[0].to, 5u);
    EXPECT_EQ(s->holds[0].codes, (std::vector<int>{200, 28}));
    EXPECT_EQ(s->presses, std::vector<int>{57});
    EXPECT_EQ(s->end, 9u);

    // In order: a reversed range, code 256, a range that is not a number, press with no code,
    // press with two codes, an unknown command, a negative end, and hold with no code.
    for (const char* bad : {"hold 5-3 1", "hold 1 256", "hold x 1", "press", "press 1 2", "jump 4", "end -1",
                            "hold 1"}) {
        EXPECT_FALSE(parse_key_script(bad, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
    }
}

}  // namespace
}  // namespace zolp
