// The readme viewer: paging to the "EOF" line, the arrows, blank and missing
// lines, the leaving buttons and the file of each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "flow/readme_viewer.h"
#include "flow_menu_test_game.h"

namespace zolp::test {
namespace {

constexpr int kUpArrow = kVariousAnchor + 2, kDownArrow = kVariousAnchor + 4;

std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("LINE " + std::to_string(i));
    return lines;
}

std::vector<std::string> with_eof(std::vector<std::string> lines) {
    lines.push_back("EOF");
    lines.push_back("AFTER THE END");
    return lines;
}

// The viewer on an English readme of `lines`, with the keys of `script`; the
// run ends if the viewer outlives the script.
struct Viewer {
    Viewer(const std::vector<std::string>* lines, const std::string& script) : m(script + "\nend 400") {
        m.backend.set_end_with_script(true);
        m.s.lingua = 1;
        if (lines) m.folder.write("Read_Me.txt", *lines);
    }
    void run() { ASSERT_NO_THROW(readme_viewer(m.g)); }
    std::vector<DrawCall> page() const {
        // The calls of the last page shown: from its last fill of the screen
        // (a page pulled back at "EOF" starts again with one) to its present.
        std::vector<DrawCall> last, current;
        for (const DrawCall& c : m.calls) {
            if (c.kind == DrawCall::Kind::Present) {
                last = current;
                current.clear();
            } else if (c.kind == DrawCall::Kind::Rect && c.w == 320 && c.h == 240) {
                current = {c};
            } else {
                current.push_back(c);
            }
        }
        return last;
    }
    bool arrow(int sprite) const {
        for (const DrawCall& c : page())
            if (c.kind == DrawCall::Kind::Sprite && c.sprite == sprite) return true;
        return false;
    }
    // The text drawn on screen row `row` of the last page, "" for none.
    std::string row(int row) const {
        for (const DrawnText& t : drawn_texts(page()))
            if (t.y == 14 * row) return t.text;
        return "";
    }
    MenuGame m;
};

struct PagingCase {
    const char* what;
    int lines;        // text lines before "EOF", or -1 for no "EOF" line
    int downs;        // ticks with Down held, from the first poll on
    int pages;        // pages shown
    int readme;       // the page start at the end
    int readme1;      // the furthest start down may reach
    bool up_arrow, down_arrow;
};

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, StopsWithTheLastLineBeforeEofAtTheBottom) {
    const PagingCase& c = GetParam();
    const auto lines = c.lines < 0 ? numbered_lines(40) : with_eof(numbered_lines(c.lines));
    std::string script = "hold 30 30";  // A leaves
    if (c.downs > 0) script += "\nhold 1-" + std::to_string(c.downs) + " 208";
    Viewer v(&lines, script);
    v.run();
    EXPECT_EQ(v.m.rt.frames_presented(), static_cast<std::uint64_t>(c.pages));
    EXPECT_EQ(v.m.s.readme, c.readme);
    EXPECT_EQ(v.m.s.readme1, c.readme1);
    EXPECT_EQ(v.arrow(kUpArrow), c.up_arrow);
    EXPECT_EQ(v.arrow(kDownArrow), c.down_arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Paging,
    ::testing::Values(
        // A short text is pushed to the bottom of the page and cannot move.
        PagingCase{"short", 5, 3, 1, -11, -11, false, false},
        // 16 lines: the first down meets "EOF" and settles back on line 0.
        PagingCase{"sixteen", 16, 0, 1, 0, 255, false, true},
        PagingCase{"sixteen_down", 16, 3, 2, 0, 0, false, false},
        // 20 lines: four downs move, the fifth meets "EOF" and stays on 4.
        PagingCase{"twenty_four_downs", 20, 4, 5, 4, 255, true, true},
        PagingCase{"twenty_held", 20, 8, 6, 4, 4, true, false},
        // No "EOF": down goes on page by page.
        PagingCase{"no_eof", -1, 5, 6, 5, 255, true, true}),
    CaseName());

TEST(Readme, ShortTextSitsAtTheBottomAndEofEndsIt) {
    const auto lines = with_eof({"first", "eof", "No_Data", "", "last"});
    Viewer v(&lines, "hold 2 30");
    v.run();
    // "EOF" on line 5: the page starts at line -11, rows 0 to 10 blank.
    EXPECT_EQ(v.m.s.readme, -11);
    EXPECT_EQ(v.row(10), " ");
    EXPECT_EQ(v.row(11), "first");
    EXPECT_EQ(v.row(12), "eof");  // only "EOF" in capitals ends the text
    EXPECT_EQ(v.row(13), " ");    // any case of "NO_DATA" shows blank
    EXPECT_EQ(v.row(14), " ");
    EXPECT_EQ(v.row(15), "last");
    EXPECT_FALSE(has_text(v.page(), "EOF"));
    EXPECT_FALSE(has_text(v.page(), "AFTER THE END"));
    for (const DrawnText& t : drawn_texts(v.page())) {
        EXPECT_EQ(t.x, -6);
        EXPECT_NEAR(t.zoom, 0.6, 1e-6);
    }
}

TEST(Readme, UpScrollsBackAndTheUpArrowGoesAtTheTop) {
    const auto lines = with_eof(numbered_lines(30));
    Viewer v(&lines, "hold 1-3 208\nhold 4-5 200\nhold 20 45");
    v.run();
    EXPECT_EQ(v.m.s.readme, 1);
    EXPECT_EQ(v.row(0), "LINE 1");
    EXPECT_TRUE(v.arrow(kUpArrow));
    // Up to the top and no further.
    Viewer top(&lines, "hold 1 208\nhold 2-6 200\nhold 20 45");
    top.run();
    EXPECT_EQ(top.m.s.readme, 0);
    EXPECT_EQ(top.m.rt.frames_presented(), 3u);
    EXPECT_FALSE(top.arrow(kUpArrow));
}

TEST(Readme, AMissingFileShowsItsAnswerAndScrollsToLine255) {
    Viewer v(nullptr, "hold 40 31");
    v.run();
    EXPECT_EQ(v.row(0), "NO_FILE");
    EXPECT_EQ(v.m.s.readme1, 255);
    EXPECT_TRUE(v.arrow(kDownArrow));
}

TEST(Readme, BDoesNotLeaveButEachOfTheSevenButtonsDoes) {
    for (int leave : {kKeyA, kKeyX, kKeyY, kKeyL, kKeyR, kKeySelect, kKeyStart}) {
        const auto lines = with_eof(numbered_lines(3));
        Viewer v(&lines, "hold 0-9 48\nhold 12 " + std::to_string(leave));
        v.run();
        EXPECT_EQ(v.m.backend.tick(), 12u) << leave;
    }
}

TEST(Readme, TheLanguageChoosesTheFile) {
    State s;
    s.lingua = 0;
    EXPECT_EQ(readme_file(s), "Leggimi.txt");
    s.lingua = 1;
    EXPECT_EQ(readme_file(s), "Read_Me.txt");

    Viewer v(nullptr, "hold 3 30");
    v.m.folder.write("Leggimi.txt", with_eof({"ciao"}));
    v.m.folder.write("Read_Me.txt", with_eof({"hello"}));
    v.m.s.lingua = 0;
    v.run();
    EXPECT_EQ(v.row(15), "ciao");
}

}  // namespace
}  // namespace zolp::test
