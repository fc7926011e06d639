// The visibility measure that CI runs on the shipped maps: a cell behind a
// wall, or anything else standing in front of it, is hidden as far as that
// covers it, and a switchable cell counts in each of its forms.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../tools/visibility.h"
#include "maps_shipped_game.h"

namespace zolp::test {
namespace {

using namespace tools::visibility;

// A 16 x 16 map of void with a floor room over rows 0..5 and columns 1..14,
// walled below, its start at (2, 1); `extra` puts pieces at cells (x, y).
struct Placed {
    int x, y;
    char piece;
};

std::string room_map(const std::vector<Placed>& extra) {
    std::string map(kBoardCells, '#');
    for (int y = 0; y <= 5; ++y)
        for (int x = 1; x <= 14; ++x) map[y * kBoardSide + x] = '.';
    for (int x = 1; x <= 14; ++x) map[6 * kBoardSide + x] = '%';
    map[1 * kBoardSide + 2] = 's';
    for (const Placed& p : extra) map[p.y * kBoardSide + p.x] = p.piece;
    return map;
}

// The shipped data with `map` as map 0.
class MapFolder {
public:
    explicit MapFolder(const std::string& map) {
        const fs::path maps = folder_.path() / "Media" / "Zolp-sch1-mappe.txt";
        std::vector<std::string> lines = file_lines(maps);
        lines.at(0) = map;
        std::ofstream out(maps, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }
    std::string path() const { return folder_.path().string(); }

private:
    ShippedFolder folder_;
};

const Finding* find(const std::vector<Finding>& findings, int x, int y) {
    for (const Finding& f : findings)
        if (f.cell == y * kBoardSide + x) return &f;
    return nullptr;
}

// An egg and the figure behind an obstacle of the shipped art (a wall,
// which the Walls option hides, or a tree, which it does not) stay more than
// half in sight; behind one drawn as tall as its cell, the egg is hidden
// whole and the figure but for its head. Walls behind a cell never hide it.
TEST(MapVisibility, ACellBehindAnObstacleIsHiddenAsFarAsTheObstacleCoversIt) {
    for (const char obstacle : {'%', '&'}) {
        SCOPED_TRACE(std::string(1, obstacle));
        const MapFolder folder(room_map({{5, 4, 'o'}, {5, 5, obstacle}, {9, 4, '.'}, {9, 5, obstacle}}));
        tools::HeadlessGame game(folder.path());
        const std::vector<std::string> forms = switch_forms(game);

        const MapReport shipped = measure(MapPictures(game, 0), forms);
        ASSERT_NE(find(shipped.cells, 5, 4), nullptr);
        EXPECT_GE(find(shipped.cells, 5, 4)->share.value(), kLeastShare);
        EXPECT_LT(find(shipped.cells, 5, 4)->share.value(), 1.0);
        ASSERT_NE(find(shipped.figure, 9, 4), nullptr);
        EXPECT_GE(find(shipped.figure, 9, 4)->share.value(), kLeastShare);

        const Number sprite = PezzoSPRITE(game.g, obstacle - game.g.s.chrdiff);
        game.rt.renderer().set_sprite(to_int(sprite), render::Image(20, 32, 0xFF808080u));
        const MapReport tall = measure(MapPictures(game, 0), forms);
        EXPECT_EQ(find(tall.cells, 5, 4)->share.visible, 0);
        EXPECT_GT(find(tall.cells, 5, 4)->share.drawn, 0);
        EXPECT_LT(find(tall.figure, 9, 4)->share.value(), kLeastShare);
        EXPECT_GT(find(tall.figure, 9, 4)->share.visible, 0);
        EXPECT_EQ(find(tall.figure, 9, 2)->share.value(), 1.0);
    }
}

// The forms come from the game's own switch rules: a gate raised and
// lowered, a booth in its four turns, a switch thrown either way; pieces no
// switch touches keep one form. The floor, the walls and trees do not matter
// by themselves; a raised gate does, since a switch lowers it.
TEST(MapVisibility, ACellCountsInEveryFormItsSwitchesGive) {
    const MapFolder folder(room_map({{4, 4, 'D'}, {6, 4, '&'}, {8, 4, ';'}}));
    tools::HeadlessGame game(folder.path());
    const std::vector<std::string> forms = switch_forms(game);
    const auto forms_of = [&](char c) { return forms[static_cast<std::size_t>(c - to_int(game.g.s.chrdiff))]; };
    struct Case {
        char piece;
        std::string forms;
    };
    for (const Case& c : std::vector<Case>{{'D', "Dd"},
                                           {'d', "dD"},
                                           {';', ";<=>"},
                                           {'C', "Cc"},
                                           {'I', "IJ"},
                                           {'N', "NM"},
                                           {'.', "."},
                                           {'&', "&"},
                                           {'o', "o"}}) {
        SCOPED_TRACE(std::string(1, c.piece));
        EXPECT_EQ(forms_of(c.piece), c.forms);
    }

    const MapReport report = measure(MapPictures(game, 0), forms);
    EXPECT_NE(find(report.cells, 4, 4), nullptr);
    EXPECT_NE(find(report.figure, 4, 4), nullptr);  // it stands there once the gate is lowered
    EXPECT_EQ(find(report.cells, 6, 4), nullptr);
    EXPECT_EQ(find(report.figure, 6, 4), nullptr);
    EXPECT_NE(find(report.cells, 8, 4), nullptr);
    EXPECT_EQ(find(report.cells, 3, 3), nullptr);
    EXPECT_EQ(find(report.cells, 3, 6), nullptr);
}

}  // namespace
}  // namespace zolp::test
