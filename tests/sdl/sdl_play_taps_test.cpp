// Taps in play through the real SDL backend, at the game's own frame rate:
// play reads its keys only on key frames (every fourth frame while the
// figure stands), yet a key pressed and released between two of them, or
// while the figure moves, moves the figure once, at the next key frame; a key
// held across several key frames moves it once on each of them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../tools/play_screens.h"
#include "maps_shipped_game.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "state/game.h"
#include "state/startup_settings.h"

namespace zolp {
namespace {

using namespace sdl_test;

// The arrows of the board directions up, right, down and left while the view
// is not turned, as the shipped key map has them.
constexpr SDL_Scancode kArrows[] = {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT};

// The SDL backend with a look at every frame it shows: the test presses and
// releases keys there, as a player would while looking at that frame.
class LookingBackend : public SdlBackend {
public:
    using SdlBackend::SdlBackend;
    std::function<void()> on_show;
    void show(const render::Image& frame) override {
        SdlBackend::show(frame);
        if (on_show) on_show();
    }
};

// Map 0 of the shipped set, played as the menu's play entry starts it, at the
// frame rate the game sets for play.
struct PlayedMap {
    PlayedMap() {
        rt.runtime_startup({320, 240, false, 60, false}, folder.path().string());
        Impostazioni(g);
        rt.create_offscreen(0, 0, 320, 240);
    }
    ~PlayedMap() {
        if (releaser.joinable()) releaser.join();
    }
    void play(int frames) { tools::play_map(g, 0, frames); }
    // The figure stands, and the next frame's key reading comes `phase`
    // frames from the one the game handles after this look.
    bool standing_at_phase(int phase) const {
        return s.movimento == -1 && to_int(s.animazione + 1) % to_int(s.ogni) == phase;
    }
    // A press of `key` and its release `hold_ms` later (0: in the same
    // moment), the release sent while the game runs on.
    void tap(SDL_Scancode key, int hold_ms) {
        if (releaser.joinable()) releaser.join();
        push_key(key, true);
        if (hold_ms == 0) {
            push_key(key, false);
            return;
        }
        releaser = std::thread([key, hold_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(hold_ms));
            push_key(key, false);
        });
    }

    bool dummy_ = (use_dummy_drivers(), true);
    test::ShippedFolder folder;
    LookingBackend backend{SdlBackend::Profile::Desktop};
    Runtime rt{backend, 1};
    Game g{rt};
    State& s = g.s;
    std::thread releaser;
};

// Where a tap falls: while the figure stands, `phase` frames before a key
// reading (0: the very next frame reads keys); or while the figure moves,
// at step `step` of its move (1 to 7).
struct TapMoment {
    int phase = -1;
    int step = -1;
};

struct SdlPlayTaps : ::testing::TestWithParam<int> {
    PlayedMap game;
};

TEST_P(SdlPlayTaps, EachTapAtAnyPhaseOfTheKeyPeriodOrDuringAMoveMovesTheFigureOnce) {
    const int hold_ms = GetParam();
    const State& s = game.s;
    // The first eight moves of the map's stored solution, each a tap.
    const std::string moves = "11112233";
    const TapMoment moments[] = {{1, -1}, {-1, 1}, {2, -1}, {-1, 4}, {3, -1}, {-1, 7}, {0, -1}, {-1, 2}};
    std::size_t taps = 0;
    game.backend.on_show = [&] {
        // The next tap waits until the one before has moved the figure.
        if (taps == moves.size() || s.mosse_Str.size() != taps) return;
        const TapMoment& at = moments[taps];
        const bool now = at.step >= 0 ? s.movimento == at.step : game.standing_at_phase(at.phase);
        if (!now) return;
        game.tap(kArrows[moves[taps] - '0'], hold_ms);
        ++taps;
    };
    game.play(8 * 20);
    EXPECT_EQ(taps, moves.size()) << "a tap before was never read";
    EXPECT_EQ(s.mosse_Str, moves) << "each tap moves the figure once";
    EXPECT_EQ(s.passi, 8);
}

// An instant tap (pressed and released before the game looks), and taps as
// long as a quick and a slow keyboard tap.
INSTANTIATE_TEST_SUITE_P(TapLengths, SdlPlayTaps, ::testing::Values(0, 50, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "ms";
                         });

// A key held from a key frame for a number of frames, and the moves it makes.
struct HeldKey {
    int frames;
    std::string moves;
};

struct SdlPlayHeldKey : ::testing::TestWithParam<HeldKey> {
    PlayedMap game;
};

TEST_P(SdlPlayHeldKey, MovesTheFigureOnEachKeyFrameItIsHeldAcross) {
    const HeldKey& held = GetParam();
    int looks = 0, pressed_at = -1;
    game.backend.on_show = [&] {
        ++looks;
        if (pressed_at < 0 && game.standing_at_phase(0)) {
            push_key(SDL_SCANCODE_RIGHT, true);
            pressed_at = looks;
        } else if (pressed_at >= 0 && looks - pressed_at == held.frames) {
            push_key(SDL_SCANCODE_RIGHT, false);
        }
    };
    game.play(40);
    EXPECT_EQ(game.s.mosse_Str, held.moves);
}

// A move takes 8 frames, so the key frames come 8 frames apart while the key
// is held: released on the frame of the second, it has met only the first.
INSTANTIATE_TEST_SUITE_P(Frames, SdlPlayHeldKey,
                         ::testing::Values(HeldKey{1, "1"}, HeldKey{8, "1"}, HeldKey{9, "11"}, HeldKey{17, "111"}),
                         [](const ::testing::TestParamInfo<HeldKey>& info) {
                             return std::to_string(info.param.frames) + "frames";
                         });

}  // namespace
}  // namespace zolp
