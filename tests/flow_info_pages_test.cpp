// Information pages: the page of the current language, its words wrapped
// into the two curtain bands, the curtain, the line store's answers for a
// missing page, the wait for a key and the view put back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "flow/info_pages.h"
#include "flow_play_test_game.h"
#include "platform/program_exit.h"

namespace zolp {
namespace {

using play_test::LineEdit;
using play_test::PlayGame;

constexpr int kVariousAnchor = 2000;
constexpr int kMoreSign = kVariousAnchor + 4;
constexpr int kCompass = kVariousAnchor + 2;  // plus the view rotation
constexpr int kCurtainColour = 0x203040;
const char* const kEnglishPages = "Media/Zolp-flow-info-1.txt";
const char* const kItalianPages = "Media/Zolp-flow-info-0.txt";

// Play on map 0 of the play fixture, as a watched replay stands when it meets
// a page letter, with the info files of `edits` and the keys of `script`.
struct PageGame {
    explicit PageGame(const std::vector<LineEdit>& edits, const std::string& script = "press 57\n")
        : play(script, edits) {
        play.s.map3 = 111;
        play.s.rivede = 1;
        play.enter_play();
        play.s.chvarie = kVariousAnchor;
        play.s.coloresfondo = kCurtainColour;
        play.s.testoreplay = 1;
        play.calls.clear();
    }
    // Shows page `page` after a last replay move `ext`.
    void show(Number page, Number ext = 2) {
        play.s.tasdir = page;
        play.s.ext = ext;
        TestoINTRO(play.g);
    }
    // The words drawn over the curtain, in order, as "x,y:text": a glyph
    // starts a new word unless it stands one advance (9) right of the glyph
    // before on its line. (The panel's texts lie under the curtain.)
    std::vector<std::string> words() const {
        struct Word {
            std::string text;
            int x, y, last_x;
        };
        std::vector<Word> found;
        std::size_t first = 0;
        for (std::size_t k = 0; k < play.calls.size(); ++k)
            if (play.calls[k].kind == DrawCall::Kind::Line) first = k + 1;
        for (std::size_t k = first; k < play.calls.size(); ++k) {
            const DrawCall& c = play.calls[k];
            if (c.kind != DrawCall::Kind::Scaled || c.sprite < play_test::kFontAnchor ||
                c.sprite >= play_test::kFontAnchor + 224)
                continue;
            EXPECT_NEAR(c.sx, 0.8, 1e-6);
            if (found.empty() || found.back().y != c.y || c.x != found.back().last_x + 9)
                found.push_back({"", c.x, c.y, c.x});
            found.back().text += static_cast<char>(c.sprite - play_test::kFontAnchor + 32);
            found.back().last_x = c.x;
        }
        std::vector<std::string> out;
        for (const Word& w : found) out.push_back(std::to_string(w.x) + "," + std::to_string(w.y) + ":" + w.text);
        return out;
    }
    std::string page_text() const {
        std::string text;
        for (const std::string& w : words()) text += w.substr(w.find(':') + 1);
        return text;
    }
    PlayGame play;
};

struct WrapCase {
    const char* what;
    std::string page;
    std::vector<std::string> words;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, PlacesEachWordByTheShrinkingLimit) {
    const WrapCase& c = GetParam();
    PageGame page({{kEnglishPages, 0, c.page}});
    page.show(0);
    EXPECT_EQ(page.words(), c.words);
    EXPECT_EQ(page.play.s.riga_Str, c.page);
}

const std::string kLetters36(36, 'W');  // with its blank: 37 cells, 333 pixels
const std::string kLetters35(35, 'W');  // with its blank: 324 pixels, fits 329
const std::string kLetters20(20, 'L');  // with its blank: one word a line

INSTANTIATE_TEST_SUITE_P(
    Pages, Wrapping,
    ::testing::Values(
        // Each word starts half a cell before the end of the one before; the
        // last word has no blank.
        WrapCase{"two_words", "AB CD", {"0,0:AB ", "22,0:CD"}},
        // Two blanks: the second is a word of its own.
        WrapCase{"double_blank", "AB  CD", {"0,0:AB ", "22,0: ", "27,0:CD"}},
        WrapCase{"first_word_fits", kLetters35 + " X", {"0,0:" + kLetters35 + " ", "0,20:X"}},
        WrapCase{"first_word_too_wide", kLetters36 + " X", {"0,20:" + kLetters36 + " ", "0,40:X"}},
        // The 15th one-letter word meets the limit 329 - 14 × 9 = 203 and
        // wraps; the 17th is tested against 329 again.
        WrapCase{"limit_shrinks_per_word",
                 "A B C D E F G H I J K L M N O P Q",
                 {"0,0:A ", "13,0:B ", "27,0:C ", "40,0:D ", "54,0:E ", "67,0:F ", "81,0:G ", "94,0:H ",
                  "108,0:I ", "121,0:J ", "135,0:K ", "148,0:L ", "162,0:M ", "175,0:N ", "0,20:O ", "13,20:P ",
                  "27,20:Q"}},
        // The fifth line skips the middle of the screen.
        WrapCase{"middle_band_free",
                 kLetters20 + " " + kLetters20 + " " + kLetters20 + " " + kLetters20 + " " + kLetters20 + " " +
                     kLetters20,
                 {"0,0:" + kLetters20 + " ", "0,20:" + kLetters20 + " ", "0,40:" + kLetters20 + " ",
                  "0,60:" + kLetters20 + " ", "0,170:" + kLetters20 + " ", "0,190:" + kLetters20}}),
    test::CaseName());

TEST(InfoPages, TheFileOfTheLanguageGivesThePage) {
    for (const Number lingua : {0, 1}) {
        PageGame page({{kItalianPages, 1, "Pagina due"}, {kEnglishPages, 1, "Page two"}});
        page.play.s.lingua = lingua;
        page.show(1);
        EXPECT_EQ(page.page_text(), lingua == 0 ? "Pagina due" : "Page two");
    }
    State defaults;
    defaults.mapset_Str = "sch1";
    defaults.estdoc_Str = "txt";
    defaults.lingua = 1;
    EXPECT_EQ(info_page_file(defaults), "Media/Zolp-sch1-info-1.txt");
}

TEST(InfoPages, AMissingPageShowsTheLineStoresAnswer) {
    // No info file: the first page of the run says NO_FILE, later ones NO_DATA.
    PageGame missing({}, "press 57\npress 57\n");
    missing.show(0);
    EXPECT_EQ(missing.page_text(), "NO_FILE");
    missing.play.calls.clear();
    missing.show(0);
    EXPECT_EQ(missing.page_text(), "NO_DATA");

    // An empty or absent line, and a page number outside 0 to 255, which the
    // line store records as error 7 and the game carries on past.
    struct Case {
        Number page;
        int error;
    };
    for (const Case c : {Case{1, 0}, Case{7, 0}, Case{256, 7}, Case{-13, 7}}) {
        SCOPED_TRACE(c.page);
        PageGame page({{kEnglishPages, 0, "Page one"}, {kEnglishPages, 2, "Page three"}}, "press 57\npress 57\n");
        page.show(0);
        page.play.calls.clear();
        page.play.rt.set_error(0);
        page.show(c.page);
        EXPECT_EQ(page.page_text(), "NO_DATA");
        EXPECT_EQ(page.play.rt.error(), c.error);
    }
}

TEST(InfoPages, TheCurtainCoversTopAndBottomInFivePasses) {
    PageGame page({{kEnglishPages, 0, "X"}});
    page.show(0);
    std::vector<DrawCall> lines;
    for (const DrawCall& c : page.play.calls)
        if (c.kind == DrawCall::Kind::Line) lines.push_back(c);
    ASSERT_EQ(lines.size(), 5u * 320u * 2u);
    for (const DrawCall& c : lines) {
        EXPECT_EQ(c.colour, kCurtainColour);
        EXPECT_DOUBLE_EQ(c.blend, -0.5);
    }
    // Column r of pass p: its top line at 2 × (320 p + r), the bottom one next.
    auto top_end = [&](int pass, int column) { return lines[2 * (320 * pass + column)].h; };
    auto bottom = [&](int pass, int column) { return lines[2 * (320 * pass + column) + 1]; };
    EXPECT_EQ(top_end(0, 0), 120);
    EXPECT_EQ(top_end(0, 70), 120);
    EXPECT_EQ(top_end(0, 71), 118);  // 120 - sin 1° × 70
    EXPECT_EQ(top_end(0, 160), 50);  // the arch is deepest in the middle
    EXPECT_EQ(top_end(0, 250), 120);
    EXPECT_EQ(top_end(4, 160), -30);
    EXPECT_EQ(bottom(0, 160).y, 240);
    EXPECT_EQ(bottom(0, 160).h, 190);
    EXPECT_EQ(bottom(4, 0).h, 200);
}

TEST(InfoPages, TurnsTheViewForThePageAndPutsItBackAfterTheKey) {
    // ext 2 keeps the rotation, 0 turns it half, 1 a quarter more, 3 one less.
    struct Case {
        Number ext, rotation;
    };
    for (const Case c : {Case{2, 1}, Case{0, 3}, Case{1, 2}, Case{3, 0}}) {
        SCOPED_TRACE(c.ext);
        PageGame page({{kEnglishPages, 0, "Look"}});
        State& s = page.play.s;
        s.rotazione = 1;
        s.giocdir = 3;
        s.zoom = 1;
        s.mappafissa = 1;
        const auto frames = page.play.rt.frames_presented();
        page.show(0, c.ext);

        // The page frame: the compass shows the page's rotation, the board
        // is the zoomed scrolling view, the sign of more text stands at the
        // bottom right and the frame is presented once.
        bool compass = false, sign = false, zoomed = false;
        for (const DrawCall& d : page.play.calls) {
            compass |= d.kind == DrawCall::Kind::Sprite && d.sprite == kCompass + c.rotation;
            sign |= d.kind == DrawCall::Kind::Sprite && d.sprite == kMoreSign && d.x == 280 && d.y == 210;
            zoomed |= d.kind == DrawCall::Kind::Scaled && d.sprite < play_test::kFontAnchor && d.sx == 2;
        }
        EXPECT_TRUE(compass);
        EXPECT_TRUE(sign);
        EXPECT_TRUE(zoomed);
        EXPECT_EQ(s.bordox, -24) << "the scrolling view's grid at zoom 2";
        EXPECT_EQ(page.play.rt.frames_presented(), frames + 1);

        EXPECT_EQ(s.rotazione, 1);
        EXPECT_EQ(s.giocdir, 3);
        EXPECT_EQ(s.zoom, 1);
        EXPECT_EQ(s.mappafissa, 1);
        EXPECT_EQ(s.exgd, 3);
        EXPECT_EQ(s.ext, c.ext);
        EXPECT_EQ(s.tasdir, 0) << "the caller clears the page number";
        EXPECT_EQ(s.riga_Str, "Look");
    }
}

TEST(InfoPages, ThePageStaysUntilAKeyIsPressed) {
    // Without a key the program ends while the page is shown.
    PageGame page({{kEnglishPages, 0, "Wait"}}, "");
    const auto frames = page.play.rt.frames_presented();
    EXPECT_THROW(page.show(0), ProgramExit);
    EXPECT_EQ(page.play.rt.frames_presented(), frames + 1) << "the page was shown first";
    EXPECT_EQ(page.play.s.zoom, 2) << "still the page's view";
}

}  // namespace
}  // namespace zolp
