// The text files that come with the shipped map set: the replays' page
// letters, the information pages in both languages, the fresh player file and
// the two readmes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "maps_shipped_game.h"
#include "state/player_data.h"

namespace zolp::test {
namespace {

constexpr char kFirstPageLetter = 'A';

bool printable(const std::string& line) {
    for (const char c : line)
        if (c < 32 || c > 126) return false;
    return true;
}

// The lowest row a page's words reach, placed as an information page places
// them: 9 pixels a character, a word that would pass the right limit starts
// a new line 20 pixels lower, the middle band from 80 to 160 is skipped, and
// the limit shrinks by a character with every word placed (back to its start
// once it falls below 189).
int lowest_page_row(const std::string& page) {
    const int advance = 9;
    double x = 0;
    int y = 0, limit = advance + 320, lowest = 0;
    std::string word;
    for (std::size_t f = 0; f < page.size(); ++f) {
        word += page[f];
        if (page[f] != ' ' && f + 1 != page.size()) continue;
        const int width = static_cast<int>(word.size()) * advance;
        if (x + width > limit) {
            x = 0;
            y += 20;
        }
        if (y > 70 && y < 170) {
            y = 170;
            x = 0;
        }
        lowest = std::max(lowest, y);
        x += width - advance * 0.5;
        word.clear();
        limit -= advance;
        if (limit < advance + 180) limit = advance + 320;
    }
    return lowest;
}

TEST(ShippedPages, BothLanguagesHoldTheSamePagesAndEachFitsTheScreen) {
    const std::vector<std::string> italian = file_lines(shipped_media("Zolp-sch1-info-0.txt"));
    const std::vector<std::string> english = file_lines(shipped_media("Zolp-sch1-info-1.txt"));
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(italian.size(), english.size());
    for (const auto* pages : {&italian, &english})
        for (std::size_t k = 0; k < pages->size(); ++k) {
            SCOPED_TRACE("page " + std::string(1, static_cast<char>(kFirstPageLetter + k)));
            const std::string& page = (*pages)[k];
            EXPECT_FALSE(page.empty());
            EXPECT_TRUE(printable(page)) << page;
            // The line at 230 is cut by the bottom of the screen.
            EXPECT_LE(lowest_page_row(page), 210) << page;
        }
}

TEST(ShippedPages, EveryPageLetterOfTheReplaysAndTheDemonstrationNamesAPage) {
    ShippedGame game;
    const std::size_t pages = file_lines(shipped_media("Zolp-sch1-info-1.txt")).size();
    std::vector<std::string> replays = file_lines(shipped_media("Zolp-sch1-memo.txt"));
    replays.push_back(game.s.demo_Str);
    std::size_t letters = 0;
    for (const std::string& replay : replays)
        for (const char c : replay) {
            if (c >= '0' && c <= '3') continue;
            ++letters;
            EXPECT_GE(c, kFirstPageLetter) << replay;
            EXPECT_LT(static_cast<std::size_t>(c - kFirstPageLetter), pages) << replay;
        }
    EXPECT_GT(letters, 0u);
}

TEST(ShippedPlayerFile, ANewPlayerStartsOnTheFirstMapWithTheOptionsOnInEnglish) {
    ShippedGame game;
    GiocatoreDATI(game.g);
    const State& s = game.s;
    EXPECT_EQ(s.map2, 0);
    EXPECT_EQ(s.nome_Str.size(), 3u);
    EXPECT_EQ(s.noname_Str.find(s.nome_Str), std::string::npos);
    EXPECT_EQ(s.suoni, 1);
    EXPECT_EQ(s.mostramuri, 1);
    EXPECT_EQ(s.vetri, 1);
    EXPECT_EQ(s.turbo, 0);
    EXPECT_EQ(s.lingua, 1);
}

// The viewer draws each line from x -6 with 8 pixels a character, each glyph
// 12 pixels wide in the middle of its 20: 39 characters fit the screen.
TEST(ShippedReadmes, EachEndsWithEofAndEveryLineFitsTheScreen) {
    for (const char* name : {"Read_Me.txt", "Leggimi.txt"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = file_lines(source_folder() / name);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "EOF");
        EXPECT_LT(lines.size(), 256u);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 39u) << line;
            EXPECT_TRUE(printable(line)) << line;
        }
    }
}

}  // namespace
}  // namespace zolp::test
