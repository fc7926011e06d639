// Sound effects: the sounds option, occasional sounds, every start cutting
// off the others, and the pan and volume taken from the figure's position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/sound_effects.h"
#include "draw_fixture.h"

namespace zolp {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

class SoundEffect : public ::testing::Test {
protected:
    Lines played() const {
        Lines out;
        for (const DrawCall& c : game.calls)
            if (c.kind == DrawCall::Kind::Sound) out.push_back(describe(c));
        return out;
    }

    DrawGame game;
    State& s = game.s;
};

TEST_F(SoundEffect, PlaceByTheFigureOnlyWithStereoOne) {
    struct Case {
        Number stereo, zxp, zyp, volumebase;
        const char* played;
        Number distanza;
    };
    const Case cases[] = {
        {1, 75, 0, 1, "sound 3 pan=-0.5 volume=0.5", static_cast<Number>(0.5)},
        {1, 300, 180, static_cast<Number>(1.5), "sound 3 pan=1 volume=1", 0},  // the runtime clamps to 1
        {1, 150, 720, 1, "sound 3 pan=0 volume=0", static_cast<Number>(1.5)},  // far below: clamped to 0
        {1, 0, 0, 1, "sound 3 pan=-1 volume=0.5", static_cast<Number>(0.5)},   // before any figure was drawn
        {0, 75, 0, static_cast<Number>(0.75), "sound 3 pan=0 volume=0.75", static_cast<Number>(0.5)},
        {2, 300, 0, static_cast<Number>(0.75), "sound 3 pan=0 volume=0.75", static_cast<Number>(0.5)},
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.backend.stops = 0;
        s.stereo = c.stereo;
        s.zxp = c.zxp;
        s.zyp = c.zyp;
        s.volumebase = c.volumebase;
        SuonaEFFETTO(game.g, static_cast<Number>(3.9), 0);
        EXPECT_EQ(played(), Lines{c.played}) << "stereo " << c.stereo << " at " << c.zxp << "," << c.zyp;
        EXPECT_EQ(s.distanza, c.distanza);
        EXPECT_EQ(game.backend.stops, 1) << "every start cuts off the others";
    }
}

TEST_F(SoundEffect, SilentWithSoundsOffOrAnUnknownMode) {
    struct Case {
        Number suoni, aspetta;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{1, 2}}) {
        s.suoni = c.suoni;
        s.distanza = 9;
        s.zyp = 0;
        SuonaEFFETTO(game.g, 3, c.aspetta);
        EXPECT_TRUE(played().empty()) << "suoni " << c.suoni << " aspetta " << c.aspetta;
        EXPECT_EQ(game.backend.stops, 0);
        EXPECT_EQ(s.distanza, 9);
    }
}

TEST_F(SoundEffect, OccasionalSoundPlaysWhenTheDrawHitsTheFrameRate) {
    struct Case {
        Number lfps;
        int fewest, most;  // plays out of 100 calls
    };
    const Case cases[] = {
        {0, 100, 100},                         // a draw from 0 to 0 always hits
        {-5, 0, 0},                            // 0 never equals a negative rate
        {static_cast<Number>(25.5), 0, 0},     // nor a fractional one
        {1, 20, 80},                           // one call in two, on average
    };
    for (const Case& c : cases) {
        game.calls.clear();
        game.backend.stops = 0;
        s.lfps = c.lfps;
        for (int call = 0; call < 100; ++call) SuonaEFFETTO(game.g, 7, 1);
        const int plays = static_cast<int>(played().size());
        EXPECT_GE(plays, c.fewest) << "lfps " << c.lfps;
        EXPECT_LE(plays, c.most) << "lfps " << c.lfps;
        EXPECT_EQ(game.backend.stops, plays) << "a sound that plays stops the others first";
    }
}

}  // namespace
}  // namespace zolp
