// The finale on the shipped data: its scenes, frame rate, sounds, the
// pictures it captures into sprite 0 and its way back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/map_lookup.h"
#include "flow/finale.h"
#include "maps_shipped_game.h"
#include "platform/draw_log.h"

namespace zolp {
namespace {

using test::ShippedFolder;

constexpr int kShownFrames = 544;
constexpr int kShrinkFrames = 104;
constexpr int kFirstShrinkFrame = kShownFrames - kShrinkFrames;
constexpr int kPageUp = 201;

// The headless platform with the virtual time at which each frame was shown.
class TimedBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    void show(const render::Image& frame) override {
        shown_at.push_back(clock_ns());
        HeadlessBackend::show(frame);
    }
    std::vector<std::int64_t> shown_at;
};

// The game started on a copy of the shipped data and left as the level end
// leaves it after the last map; the finale then runs with one press for its
// final wait, `held` held throughout.
struct FinaleRun {
    explicit FinaleRun(Number suoni, std::vector<int> held = {}) : backend(script(std::move(held))), rt(backend, 7), g(rt) {
        rt.runtime_startup({320, 240, false, 60, false}, folder.path().string());
        Impostazioni(g);
        rt.create_offscreen(0, 0, 320, 240);
        g.s.suoni = suoni;
        g.s.zoom = 2;
        g.s.animazione = 123;
        g.s.volumebase = 0;
        rt.clear_to_black();
        rt.set_draw_log(&calls);
        next = finale(g);
        rt.set_draw_log(nullptr);
        frames.emplace_back();
        for (const DrawCall& c : calls) {
            if (c.kind == DrawCall::Kind::Present)
                frames.emplace_back();
            else
                frames.back().push_back(c);
        }
        after_last_frame = frames.back();
        frames.pop_back();
    }

    static KeyScript script(std::vector<int> held) {
        KeyScript k;
        if (!held.empty()) k.holds.push_back({0, 100000, std::move(held)});
        k.presses = {57};
        return k;
    }

    // The calls of frame `f` that draw one of the `count` sprites from `first` plainly.
    int plain_draws(int f, Number first, int count) const {
        return static_cast<int>(std::count_if(frames.at(f).begin(), frames.at(f).end(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Kind::Sprite && c.sprite >= to_int(first) && c.sprite < to_int(first) + count;
        }));
    }

    // The text drawn with the font at glyph scale `scale` in frame `f`.
    std::string text(int f, double scale) const {
        std::string out;
        for (const DrawCall& c : frames.at(f))
            if (c.kind == DrawCall::Kind::Scaled && c.sx == scale && c.sprite >= to_int(g.s.chchr) &&
                c.sprite < to_int(g.s.chchr) + 95)
                out += static_cast<char>(c.sprite - to_int(g.s.chchr) + 32);
        return out;
    }

    ShippedFolder folder;
    TimedBackend backend;
    Runtime rt;
    Game g;
    std::vector<DrawCall> calls;
    std::vector<std::vector<DrawCall>> frames;  // the calls of each shown frame
    std::vector<DrawCall> after_last_frame;
    EntryPoint next;
};

// One run with the sounds on serves the tests that only read it.
class Finale : public testing::Test {
protected:
    static void SetUpTestSuite() { run = std::make_unique<FinaleRun>(1).release(); }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static FinaleRun* run;
};
FinaleRun* Finale::run = nullptr;

TEST_F(Finale, ShowsEveryFrameAtSixteenAFrameAndReturnsToTheTitle) {
    EXPECT_EQ(run->next, EntryPoint::Title);
    ASSERT_EQ(run->frames.size(), static_cast<std::size_t>(kShownFrames));
    ASSERT_EQ(run->backend.shown_at.size(), static_cast<std::size_t>(kShownFrames));
    for (std::size_t k = 1; k < run->backend.shown_at.size(); ++k)
        ASSERT_EQ(run->backend.shown_at[k] - run->backend.shown_at[k - 1], kNanosecondsPerSecond / 16) << "frame " << k;
    EXPECT_EQ(run->g.s.zoom, 1);
    EXPECT_EQ(run->g.s.animazione, 123) << "the scene counter is the finale's own";
}

TEST_F(Finale, EachSceneFromTheFifthStartsWithItsSoundAndRunsItsFrames) {
    struct Scene {
        int sound;
        int frames;
    };
    // Scenes 0 to 4 (208 frames) play nothing; scene 15 shows no frame.
    const Scene scenes[] = {{13, 32}, {14, 32}, {14, 72}, {15, 16}, {13, 16}, {13, 16},
                            {13, 8},  {13, 8},  {13, 32}, {13, 104}, {13, 0}};
    std::vector<Scene> seen;
    int frames_before_sound = 0;
    bool sounding = false;
    for (const DrawCall& c : run->calls) {
        if (c.kind == DrawCall::Kind::Sound) {
            seen.push_back({c.sprite, 0});
            sounding = true;
        } else if (c.kind == DrawCall::Kind::Present) {
            (sounding ? seen.back().frames : frames_before_sound) += 1;
        }
    }
    EXPECT_EQ(frames_before_sound, 32 + 32 + 32 + 48 + 64);
    ASSERT_EQ(seen.size(), std::size(scenes));
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "scene " << k + 5);
        EXPECT_EQ(seen[k].sound, scenes[k].sound);
        EXPECT_EQ(seen[k].frames, scenes[k].frames);
    }
}

TEST_F(Finale, LastSceneShrinksThePictureAwayAndSpriteZeroEndsAsOnePixel) {
    std::vector<double> picture_scales;
    for (int f = 0; f < kShownFrames; ++f) {
        std::vector<DrawCall> captures;
        for (const DrawCall& c : run->frames[f]) {
            if (c.kind == DrawCall::Kind::Capture) captures.push_back(c);
            if (c.kind == DrawCall::Kind::Scaled && c.sprite == 0) picture_scales.push_back(c.sx);
        }
        if (f < kFirstShrinkFrame) {
            ASSERT_TRUE(captures.empty()) << "frame " << f;
            continue;
        }
        ASSERT_EQ(captures.size(), 1u) << "frame " << f;
        EXPECT_EQ(captures[0].sprite, 0);
        EXPECT_EQ(std::vector<int>({captures[0].x, captures[0].y, captures[0].w, captures[0].h}),
                  std::vector<int>({0, 0, 320, 200}));
    }
    // The scale falls by 0.01 a frame from 1, through about 0 on the 101st
    // frame to about -0.03 on the last: those frames draw the picture
    // mirrored.
    ASSERT_EQ(picture_scales.size(), static_cast<std::size_t>(kShrinkFrames));
    EXPECT_DOUBLE_EQ(picture_scales.front(), 1);
    for (std::size_t k = 1; k < picture_scales.size(); ++k)
        EXPECT_NEAR(picture_scales[k], 1 - 0.01 * static_cast<double>(k), 1e-4);
    EXPECT_LT(picture_scales[101], 0);
    EXPECT_NEAR(picture_scales.back(), -0.03, 1e-4);
    EXPECT_NEAR(run->g.s.v2, -0.04, 1e-4);

    // The UFO grows with v: 1, 1.25, ... 4, eight frames each.
    const int ufo = to_int(run->g.s.chufo);
    for (int f = kFirstShrinkFrame; f < kShownFrames; ++f) {
        const auto body = std::find_if(run->frames[f].begin(), run->frames[f].end(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Kind::Scaled && c.sprite >= ufo && c.sprite < ufo + 4;
        });
        ASSERT_NE(body, run->frames[f].end()) << "frame " << f;
        EXPECT_DOUBLE_EQ(body->sx, 1 + 0.25 * ((f - kFirstShrinkFrame) / 8));
    }
    EXPECT_EQ(run->g.s.z, 64);

    // Scene 15 shows nothing; the last capture makes sprite 0 a single pixel.
    std::vector<DrawCall> captures;
    for (const DrawCall& c : run->after_last_frame)
        if (c.kind == DrawCall::Kind::Capture) captures.push_back(c);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(std::vector<int>({captures[0].sprite, captures[0].x, captures[0].y, captures[0].w, captures[0].h}),
              std::vector<int>({0, 0, 0, 1, 1}));
    Number w = 0, h = 0;
    run->rt.get_sprite_size(0, w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
}

TEST_F(Finale, FiguresEndWhereTheirStepsTakeThem) {
    const State& s = run->g.s;
    ASSERT_EQ(s.animfine.size(0), 5u);
    ASSERT_EQ(s.animfine.size(1), 4u);
    const Number expected[5][4] = {
        {0, 140, 0, 0},        // the flock came down 2 a frame in scenes 2 and 3
        {169, 87, 0, 0},       // the figure walked in, then rose in scene 7
        {164, 88, 0, 0},       // the wife
        {172, 89, 0, 0},       // the third figure
        {6292, -1496, 36, -9}, // the UFO, still moving through scene 15
    };
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_EQ(s.animfine(row, col), expected[row][col]) << row << ", " << col;
}

TEST_F(Finale, FiguresOutsideTheScreenAreNotDrawnUntilTheyComeIn) {
    const State& s = run->g.s;
    struct Figure {
        const char* name;
        Number sprite;  // the first of its walking or turning frames
        int frames;
        int first_frame;
    };
    const Figure figures[] = {
        {"the wife, 4 pixels a frame from x -110 in scene 1", s.chwife, 4, 32 + 23},
        {"the player's figure, 3 a frame from y -33 in scene 1", PezzoSPRITE(run->g, s.chgioca) + 16, 7, 32 + 3},
        {"the UFO body, from (340, -40) in scene 5", s.chufo, 4, 208 + 4},
    };
    for (const Figure& fig : figures) {
        SCOPED_TRACE(fig.name);
        int first = -1;
        for (int f = 0; f < kShownFrames && first < 0; ++f)
            if (run->plain_draws(f, fig.sprite, fig.frames) > 0) first = f;
        EXPECT_EQ(first, fig.first_frame);
    }
}

TEST_F(Finale, FramingTextChangesForTheLastSceneAndTheUfoSpeaksInScene8) {
    const State& s = run->g.s;
    EXPECT_EQ(run->text(0, 1), "..." + s.testi_Str(6, s.lingua) + "!!!");
    EXPECT_EQ(run->text(kFirstShrinkFrame - 1, 1), "..." + s.testi_Str(6, s.lingua) + "!!!");
    EXPECT_EQ(run->text(kFirstShrinkFrame, 1), "..." + s.testi_Str(7, s.lingua) + "!!!");
    EXPECT_EQ(run->text(343, 0.5), "");
    EXPECT_EQ(run->text(344, 0.5), s.testi_Str(8, s.lingua));
    EXPECT_EQ(run->text(359, 0.5), s.testi_Str(8, s.lingua));
    EXPECT_EQ(run->text(360, 0.5), "");
}

TEST_F(Finale, ChicksStepThenPeckAtRandom) {
    const int chick = to_int(PezzoSPRITE(run->g, run->g.s.chuovo2)) + 4;
    const int walk[4] = {0, 1, 2, 1};
    bool pecked = false, stepped = false;
    for (int f = 0; f < kShownFrames; ++f)
        for (const DrawCall& c : run->frames[f]) {
            if (c.kind != DrawCall::Kind::Sprite || c.sprite < chick || c.sprite > chick + 3) continue;
            const int frame = c.sprite - chick;
            if (f < 144) {  // scenes 0 to 3
                ASSERT_EQ(frame, walk[f % 4]) << "frame " << f;
            } else if (f < 240) {  // scenes 4 and 5
                ASSERT_EQ(frame, 1) << "frame " << f;
            } else {
                ASSERT_TRUE(frame == 1 || frame == 3) << "frame " << f;
                (frame == 3 ? pecked : stepped) = true;
            }
        }
    EXPECT_TRUE(pecked);
    EXPECT_TRUE(stepped);
}

TEST(FinaleSounds, VolumeKeysAndSoundsOnlyWithTheSoundsOn) {
    for (const Number suoni : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "suoni " << suoni);
        FinaleRun run(suoni, {kPageUp});
        EXPECT_EQ(run.next, EntryPoint::Title);
        const bool sounded = std::any_of(run.calls.begin(), run.calls.end(),
                                         [](const DrawCall& c) { return c.kind == DrawCall::Kind::Sound; });
        EXPECT_EQ(sounded, suoni != 0);
        EXPECT_EQ(run.g.s.volumebase, suoni != 0 ? run.g.s.volumemax : 0);
        ASSERT_GT(run.g.s.volumemax, 0);
    }
}

}  // namespace
}  // namespace zolp
