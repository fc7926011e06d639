// Sprite sheets, cell sizes and group anchors, the cutting of sprites, and
// sound entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/draw_log.h"
#include "state/configuration_file.h"
#include "state/defaults.h"
#include "state/sheets_and_sounds.h"
#include "state_test_game.h"

namespace zolp {
namespace {

// Cut is one capture taken from the draw log: the sprite number and the rectangle cut from the
// sheet. The defaulted == lets whole vectors of cuts be compared.
struct Cut {
    int sprite, x, y, w, h;
    bool operator==(const Cut&) const = default;
};

// This lets gtest print a Cut in failure messages.
std::ostream& operator<<(std::ostream& out, const Cut& c) {
    return out << "sprite " << c.sprite << " at (" << c.x << "," << c.y << ") " << c.w << "x"
               << c.h;
}

// The test sheet Zolp-shet.bmp: black but for a red pixel at (1, 1), a green
// one at (20, 10) and a blue one at (22, 1).
class SpriteCutting : public ::testing::Test {
protected:
    // in_ is the first member, so the working folder moves to the startup fixture folder before
    // game_ is built and before defaults_step runs.
    SpriteCutting() : in_(test::state_data("startup")) {
        defaults_step(g);
        // As the start-up leaves them before the first configuration file.
        s.sx = 20;
        s.spr = 1;
        // From here on, each capture the renderer makes is recorded in log_, which cuts() reads.
        game_.rt.set_draw_log(&log_);
    }

    // Each line is passed through riga_Str, the way the configuration reader hands lines to
    // process_configuration_line.
    void feed_all(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            s.riga_Str = line;
            process_configuration_line(g);
        }
    }

    // Only Capture calls are kept; the other kinds of draw call in the log are ignored.
    std::vector<Cut> cuts() const {
        std::vector<Cut> out;
        for (const DrawCall& call : log_) {
            if (call.kind == DrawCall::Kind::Capture)
                out.push_back({call.sprite, call.x, call.y, call.w, call.h});
        }
        return out;
    }
    // The pointer is dereferenced without a check, so sprite n must already have been cut.
    const render::Image& sprite(int n) { return *game_.rt.renderer().sprite(n); }

    test::InFolder in_;
    test::TestGame game_;
    Game& g = game_.g;
    State& s = g.s;
    std::vector<DrawCall> log_;
};

// Cells are 20 wide with a 1-pixel gap, so sprite k + 1 starts at x = 1 + 21k. The 16th wraps to y
// = 1 + 21 = 22, which leaves the cursor at (22, 22) and the next sprite number at 17.
TEST_F(SpriteCutting, CellsOfTwentyFillARowOfFifteenThenWrap) {
    feed_all({"=GFXLD shet BM", "=ALTEZ      20", "=PEZZI      16"});
    const auto made = cuts();
    ASSERT_EQ(made.size(), 16u);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(made[k], (Cut{1 + k, 1 + 21 * k, 1, 20, 20}));
    EXPECT_EQ(made[15], (Cut{16, 1, 22, 20, 20}));
    EXPECT_EQ(s.xsp, 22);
    EXPECT_EQ(s.ysp, 22);
    EXPECT_EQ(s.spr, 17);
}

// Code "99" gives 40 by 28 cells. The 7th cell starts at x = 1 + 41 * 6 = 247, and the 8th wraps
// to y = 1 + 29 = 30.
TEST_F(SpriteCutting, CellsOfFortyFillARowOfSeven) {
    feed_all({"=GFXLD shet BM", "=ALTEZ      99", "=PEZZI      08"});
    const auto made = cuts();
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made[6], (Cut{7, 247, 1, 40, 28}));
    EXPECT_EQ(made[7], (Cut{8, 1, 30, 40, 28}));
}

TEST_F(SpriteCutting, CutsTheWholeNumberOfSpritesAskedForAndNoneBelowOne) {
    // The count is cut down to a whole number: 2.7 cuts 2, while 0.9, 0 and -1 cut none.
    const std::pair<Number, std::size_t> counts[] = {{0, 0}, {-1, 0}, {0.9f, 0}, {2.7f, 2}};
    for (const auto& [count, expected] : counts) {
        log_.clear();
        s.nspr = count;
        SpriteMEMO(g);
        EXPECT_EQ(cuts().size(), expected) << "count " << count;
    }
    log_.clear();
    // A count entry that is empty, 00 or made of letters cuts nothing.
    feed_all({"=PEZZI", "=PEZZI      00", "=PEZZI      ab"});
    EXPECT_TRUE(cuts().empty());
}

// set_sprite_cells sets the cell size from the code in tipo2_Str and may move the cursor. Some
// codes also store the current sprite number, 9 here, in one anchor field.
TEST_F(SpriteCutting, CellCodesPlaceTheCursorAndAnchorTheirGroups) {
    struct Case {
        const char* code;
        Number sx, sy, xsp, ysp;
        Number State::*anchor;
    };
    const Case cases[] = {
        {"16", 20, 16, 1, 50, nullptr},
        {"99", 40, 28, 1, 50, &State::chvarie},
        {"88", 20, 32, 1, 50, &State::chchr},
        {"TT", 64, 122, 1, 1, &State::chtitolo},
        {"UU", 85, 125, 66, 50, nullptr},
        {"cc", 66, 92, 152, 50, nullptr},
        {"CC", 20, 0, 1, 50, nullptr},  // not a code: a height of 0
        {"SS", 73, 120, 219, 50, nullptr},
        {"UF", 62, 30, 1, 126, &State::chufo},
        {"U2", 22, 17, 253, 126, nullptr},
        {"WW", 20, 22, 1, 157, &State::chwife},
        {"R1", 44, 14, 1, 180, &State::chraggio},
        {"R2", 44, 14, 1, 195, nullptr},
        {"R3", 44, 14, 1, 210, nullptr},
        {"R4", 44, 14, 1, 225, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh State with sprite 9 and the cursor at (120, 50), so an
        // anchor set by one code cannot carry into the next.
        State fresh;
        fresh.spr = 9;
        fresh.xsp = 120;
        fresh.ysp = 50;
        s = fresh;
        s.tipo2_Str = c.code;
        set_sprite_cells(g);
        EXPECT_EQ(s.sx, c.sx) << c.code;
        EXPECT_EQ(s.sy, c.sy) << c.code;
        EXPECT_EQ(s.xsp, c.xsp) << c.code;
        EXPECT_EQ(s.ysp, c.ysp) << c.code;
        // Pointers to members let one loop check all six anchors. Only the case's own anchor may
        // hold 9; the rest stay 0.
        for (auto anchor : {&State::chvarie, &State::chchr, &State::chtitolo, &State::chufo,
                            &State::chwife, &State::chraggio}) {
            EXPECT_EQ(s.*anchor, anchor == c.anchor ? 9 : 0) << c.code;
        }
    }
}

// TT puts the cursor at (1, 1) and anchors the title group at sprite 1. UU, cc and SS each set
// their own x, so the four sprites lie in one row at x 1, 66, 152 and 219.
TEST_F(SpriteCutting, TheTitleCodesCutOneRowOfFourSprites) {
    feed_all({"=GFXLD shet BM", "=ALTEZ      TT", "=PEZZI      01", "=ALTEZ      UU",
              "=PEZZI      01", "=ALTEZ      cc", "=PEZZI      01", "=ALTEZ      SS",
              "=PEZZI      01"});
    EXPECT_EQ(s.chtitolo, 1);
    EXPECT_EQ(cuts(), (std::vector<Cut>{{1, 1, 1, 64, 122},
                                        {2, 66, 1, 85, 125},
                                        {3, 152, 1, 66, 92},
                                        {4, 219, 1, 73, 120}}));
}

// Sprite 1 is cut from (1, 1) at 20 by 10, so the red pixel lands at its top-left and the green
// one at (19, 9). Sprite 2 starts at x 22, where the blue pixel lies.
TEST_F(SpriteCutting, ASheetIsCutWithBlackTransparent) {
    feed_all({"=GFXLD shet BM", "=ALTEZ      10", "=PEZZI      02"});
    const render::Image& first = sprite(1);
    ASSERT_EQ(first.w, 20);
    ASSERT_EQ(first.h, 10);
    EXPECT_EQ(first.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(first.at(19, 9), 0xFF00FF00u);
    EXPECT_EQ(first.at(1, 0) >> 24, 0u) << "black is transparent";
    EXPECT_EQ(sprite(2).at(0, 0), 0xFF0000FFu);
}

// A GFXLD line ending in lower-case bm neither reloads the sheet nor resets the cursor, so the
// next cut goes on from x 22.
TEST_F(SpriteCutting, ASheetEntryWithoutBMChangesNothing) {
    feed_all({"=GFXLD shet BM", "=ALTEZ      10", "=PEZZI      01", "=GFXLD shet bm",
              "=PEZZI      01"});
    EXPECT_EQ(cuts().back(), (Cut{2, 22, 1, 20, 10})) << "the cursor did not move back";
    EXPECT_EQ(sprite(2).at(0, 0), 0xFF0000FFu) << "the sheet is still drawn";
}

// The missing sheet still lets two sprites be cut, taking numbers 1 and 2. The piece entry then
// takes number 3 and leaves spr at 4. '#' is code 35, so the piece is stored at index 0.
TEST_F(SpriteCutting, AMissingSheetStillNumbersItsSprites) {
    feed_all({"=GFXLD shet BM", "=GFXLD gone BM", "=ALTEZ      10", "=PEZZI      02",
              "=PEZZO #### N-"});
    EXPECT_EQ(s.spr, 4);
    EXPECT_EQ(s.pezzi_Str(0), "####003N-");
    EXPECT_EQ(sprite(1).at(0, 0) >> 24, 0u) << "nothing but black to cut";
}

// The slot is read from the number after the file name, so "7x" still fills slot 7. The missing
// file leaves slot 3 empty.
TEST_F(SpriteCutting, ASoundEntryFillsTheSlotItNames) {
    feed_all({"=SUONO bip1 02", "=SUONO gone 03", "=SUONO bip1 7x"});
    EXPECT_TRUE(game_.backend.sound_loaded(2));
    EXPECT_FALSE(game_.backend.sound_loaded(3));
    EXPECT_TRUE(game_.backend.sound_loaded(7));
}

}  // namespace
}  // namespace zolp
