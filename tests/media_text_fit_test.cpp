// The shipped texts measured where the game draws them, in pixels, in both
// languages: every menu entry, plain or selected, stays inside its column;
// the words of every information page stay on the curtain, off the lit
// middle where the board shows through, on the screen and clear of the sign
// in the corner; every line of a page ends with a sentence or a clause; and
// the letters of every word of the pages and the readmes stand closer to one
// another than the words do.
// The game draws each text with its own routines and the drawing calls are
// recorded; each glyph is then drawn again alone, so that its inked pixels
// are known exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "flow/info_pages.h"
#include "draw/text.h"
#include "flow/menu_drawing.h"
#include "maps_shipped_game.h"
#include "renderer_calls.h"

namespace zolp::test {
namespace {

constexpr int kWidth = render::Renderer::kWidth, kHeight = render::Renderer::kHeight;
constexpr int kGlyphs = 95;  // codes 32 to 126
constexpr int kFirstCode = 32;

// The menu's vertical divider, and the room every entry leaves before it:
// as much as the selected entry's first letter leaves from the screen's edge.
constexpr int kDividerX = 160;
constexpr int kEntryMargin = 5;

constexpr std::array<int, 4> kOptionEntries = {7, 8, 9, 10};

struct Box {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool empty() const { return right < left; }
    void add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

struct Pixel {
    int x, y;
};

// The pixels that sprite call `c` inks, in screen coordinates, found by
// drawing it alone, opaque, on a black screen. A call that stands partly
// beyond the screen is drawn moved into view by whole pixels and its pixels
// moved back, so that ink beyond the edges is found too.
std::vector<Pixel> inked(Runtime& rt, const DrawCall& c) {
    render::Renderer& r = rt.renderer();
    const render::Image* sprite = r.sprite(c.sprite);
    if (!sprite) return {};
    const double sx = c.kind == DrawCall::Kind::Scaled ? c.sx : 1, sy = c.kind == DrawCall::Kind::Scaled ? c.sy : 1;
    const auto span = [](int at, int n, double f, int extent, int& shift) {
        const int size = static_cast<int>(f * n), pos = static_cast<int>(at + (n - f * n) / 2);
        shift = pos >= 0 && pos + size <= extent ? 0 : extent / 4 - pos;
        return std::array<int, 2>{pos + shift, pos + shift + size};
    };
    int dx = 0, dy = 0;
    const auto xs = span(c.x, sprite->w, sx, kWidth, dx), ys = span(c.y, sprite->h, sy, kHeight, dy);
    r.set_draw_target(-1);
    render::set_blend_mode(r, 0);
    r.clear_to_black();
    if (c.kind == DrawCall::Kind::Scaled) {
        render::draw_scaled(r, c.sprite, c.x + dx, c.y + dy, static_cast<Number>(sx), static_cast<Number>(sy));
    } else {
        r.draw_sprite(c.sprite, c.x + dx, c.y + dy);
    }
    std::vector<Pixel> ink;
    const render::Image& screen = r.screen();
    for (int y = std::max(ys[0] - 1, 0); y < std::min(ys[1] + 1, kHeight); ++y)
        for (int x = std::max(xs[0] - 1, 0); x < std::min(xs[1] + 1, kWidth); ++x)
            if ((screen.at(x, y) & 0xFFFFFFu) != 0) ink.push_back({x - dx, y - dy});
    return ink;
}

Box box_of(const std::vector<Pixel>& pixels) {
    Box b;
    for (const Pixel& p : pixels) b.add(p.x, p.y);
    return b;
}

bool is_glyph(const State& s, const DrawCall& c) {
    return c.kind == DrawCall::Kind::Scaled && c.sprite >= s.chchr && c.sprite < s.chchr + kGlyphs;
}

char character(const State& s, const DrawCall& c) { return static_cast<char>(c.sprite - s.chchr + kFirstCode); }

// The glyph calls drawn after the last line of `calls` (the menu's dividers,
// the pages' curtain), in rows: the calls of one row share their y.
struct Row {
    int y;
    std::vector<DrawCall> glyphs;
    std::string text;
};

std::vector<Row> rows_after_last_line(const State& s, const std::vector<DrawCall>& calls) {
    std::size_t first = 0;
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k].kind == DrawCall::Kind::Line) first = k + 1;
    std::vector<Row> rows;
    for (std::size_t k = first; k < calls.size(); ++k) {
        const DrawCall& c = calls[k];
        if (!is_glyph(s, c)) continue;
        if (rows.empty() || rows.back().y != c.y) rows.push_back({c.y, {}, ""});
        rows.back().glyphs.push_back(c);
        rows.back().text += character(s, c);
    }
    return rows;
}

class ShippedTexts : public ::testing::Test {
protected:
    ShippedTexts() { game.rt.set_draw_log(&calls); }
    ~ShippedTexts() override { game.rt.set_draw_log(nullptr); }

    ShippedGame game;
    std::vector<DrawCall> calls;
};

// Every entry, with the cursor on each entry in turn and the options off and
// on, drawn by the menu: the inked pixels of each entry lie between the
// screen's left edge and the divider, with room to spare before it; the
// last entry, drawn alone and large over a red screen when selected, within
// the screen with the same room on both sides.
TEST_F(ShippedTexts, EveryMenuEntryStaysInItsColumnInBothLanguages) {
    State& s = game.s;
    s.lettera = 0;
    s.tasb = 0;
    s.editor = 0;
    s.map = 0;
    for (const int language : {0, 1})
        for (const int options : {0, 1})
            for (int cursor = 0; cursor <= s.ttmenu; ++cursor) {
                s.lingua = language;
                s.suoni = s.mostramuri = s.vetri = s.turbo = options;
                s.opz = cursor;
                calls.clear();
                draw_menu(game.g);
                const std::vector<Row> rows = rows_after_last_line(s, calls);
                ASSERT_EQ(rows.size(), static_cast<std::size_t>(s.ttmenu + 1))
                    << "language " << language << ", cursor on " << cursor;
                for (int entry = 0; entry <= s.ttmenu; ++entry) {
                    const Row& row = rows[static_cast<std::size_t>(entry)];
                    Box ink;
                    for (const DrawCall& c : row.glyphs)
                        for (const Pixel& p : inked(game.rt, c)) ink.add(p.x, p.y);
                    SCOPED_TRACE("\"" + row.text + "\", language " + std::to_string(language) + ", cursor on " +
                                 std::to_string(cursor));
                    ASSERT_FALSE(ink.empty());
                    EXPECT_GE(ink.left, cursor == s.ttmenu && entry == cursor ? kEntryMargin : 0);
                    const int right = cursor == s.ttmenu ? kWidth - 1 - kEntryMargin : kDividerX - 1 - kEntryMargin;
                    EXPECT_LE(ink.right, right) << "the entry reaches column " << ink.right;
                }
            }
}

// The rows of the top band reach down to `top[x]`, those of the bottom band
// up to `bottom[x]`: the widest reach of the curtain's translucent lines.
struct Curtain {
    std::array<int, kWidth> top, bottom;
    Curtain() {
        top.fill(-1);
        bottom.fill(kHeight);
    }
    bool covers(int x, int y) const { return x >= 0 && x < kWidth && (y <= top[x] || y >= bottom[x]); }
};

Curtain curtain_of(const std::vector<DrawCall>& calls) {
    Curtain c;
    for (const DrawCall& d : calls) {
        if (d.kind != DrawCall::Kind::Line || d.blend >= 0 || d.x != d.w || d.x < 0 || d.x >= kWidth) continue;
        if (d.y == 0) c.top[d.x] = std::max(c.top[d.x], d.h);
        if (d.y == kHeight) c.bottom[d.x] = std::min(c.bottom[d.x], d.h);
    }
    return c;
}

bool ends_a_clause(char c) { return std::string(".,;:!?").find(c) != std::string::npos; }

// Every page of both languages, shown as a replay shows it: each inked pixel
// of its words lies on the screen, under the curtain and outside the sign
// that says more follows; every row that shows words ends with a sentence
// or a clause.
TEST_F(ShippedTexts, EveryInformationPageKeepsItsWordsOnTheCurtainInBothLanguages) {
    State& s = game.s;
    // The demonstration's first frame brings the game into play on map 0.
    game.watch(0, 0, 1);
    for (const int language : {0, 1}) {
        s.lingua = language;
        const std::size_t pages = file_lines(shipped_media("Zolp-sch1-info-" + std::to_string(language) + ".txt")).size();
        ASSERT_GT(pages, 0u);
        for (std::size_t page = 0; page < pages; ++page) {
            SCOPED_TRACE("language " + std::to_string(language) + ", page " +
                         std::string(1, static_cast<char>('A' + page)));
            calls.clear();
            s.tasdir = static_cast<Number>(page);
            s.ext = 2;
            TestoINTRO(game.g);
            const Curtain curtain = curtain_of(calls);
            Box sign;
            for (const DrawCall& c : calls)
                if (c.kind == DrawCall::Kind::Sprite && c.sprite == s.chvarie + 4) sign = box_of(inked(game.rt, c));
            ASSERT_FALSE(sign.empty());
            const std::vector<Row> rows = rows_after_last_line(s, calls);
            ASSERT_FALSE(rows.empty());
            for (const Row& row : rows) {
                int outside = 0, on_sign = 0;
                Pixel first_outside{0, 0};
                for (const DrawCall& c : row.glyphs) {
                    const std::vector<Pixel> ink = inked(game.rt, c);
                    for (const Pixel& p : ink) {
                        const bool on_screen = p.y >= 0 && p.y < kHeight;
                        if (!on_screen || !curtain.covers(p.x, p.y)) {
                            if (outside++ == 0) first_outside = p;
                        }
                        if (p.x >= sign.left && p.x <= sign.right && p.y >= sign.top && p.y <= sign.bottom) ++on_sign;
                    }
                }
                std::string words = row.text;
                while (!words.empty() && words.back() == ' ') words.pop_back();
                if (words.find_first_not_of(' ') == std::string::npos) continue;
                EXPECT_EQ(outside, 0) << "row " << row.y << " \"" << words << "\" leaves the curtain at ("
                                      << first_outside.x << ", " << first_outside.y << ")";
                EXPECT_EQ(on_sign, 0) << "row " << row.y << " \"" << words << "\" runs into the sign";
                EXPECT_TRUE(ends_a_clause(words.back())) << "row " << row.y << " \"" << words
                                                         << "\" breaks inside a clause";
            }
        }
    }
}

// The columns of a glyph call that show its letter: pixels bright enough to
// read, the dark shadow beside the strokes left out. They lie at the same
// place from the call's x whatever that is, so each glyph and scale is drawn
// once.
struct Columns {
    int left = 0, right = -1;  // from the call's x; none when right < left
    bool empty() const { return right < left; }
};

class LetterColumns {
public:
    explicit LetterColumns(Runtime& rt) : rt_(rt) {}
    Columns at(const DrawCall& c) {
        const auto key = std::make_pair(c.sprite, c.sx);
        auto found = known_.find(key);
        if (found == known_.end()) found = known_.emplace(key, measure(c)).first;
        return {found->second.left + c.x, found->second.right + c.x};
    }

private:
    Columns measure(DrawCall c) {
        c.x = kWidth / 4;
        c.y = kHeight / 4;
        inked(rt_, c);  // leaves the glyph drawn alone on the screen
        Columns col{kWidth, -1};
        const render::Image& screen = rt_.renderer().screen();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t p = screen.at(x, y);
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (std::max({r, g, b}) < kReadable) continue;
                col.left = std::min(col.left, x - c.x), col.right = std::max(col.right, x - c.x);
            }
        return col;
    }
    static constexpr int kReadable = 128;
    Runtime& rt_;
    std::map<std::pair<int, double>, Columns> known_;
};

// The blank columns between neighbouring letters or digits of one row of
// text: inside a word (two glyphs with no blank between) and between words
// (the last glyph of a word and the first of the next). Punctuation keeps
// its own room: a dot leader or a quote may stand apart.
struct Gaps {
    int widest_inside = -1000, narrowest_between = 1000;
    std::string widest_pair, narrowest_pair;
};

bool letter_or_digit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

void add_row(const State& s, LetterColumns& letters, const std::vector<DrawCall>& glyphs, Gaps& gaps) {
    const DrawCall* previous = nullptr;
    Columns before;
    bool blank_since = false;
    for (const DrawCall& c : glyphs) {
        const Columns now = letters.at(c);
        if (now.empty()) {
            blank_since = true;
            continue;
        }
        if (previous && letter_or_digit(character(s, *previous)) && letter_or_digit(character(s, c))) {
            const int gap = now.left - before.right - 1;
            const std::string pair = std::string(1, character(s, *previous)) + (blank_since ? " " : "") + character(s, c);
            if (!blank_since && gap > gaps.widest_inside) gaps.widest_inside = gap, gaps.widest_pair = pair;
            if (blank_since && gap < gaps.narrowest_between) gaps.narrowest_between = gap, gaps.narrowest_pair = pair;
        }
        previous = &c;
        before = now;
        blank_since = false;
    }
}

// A word reads whole when the widest gap between its letters stays well
// below the narrowest gap between two words. On the pages (9 pixels a
// character at scale 0.8, a word half a character after the blank) words
// stand 5 blank columns apart at the least; two letters with one blank
// column of their pattern between them leave 3, two narrow letters that
// leave two (an "l" beside an "l" or an "i" drawn upright) leave 4 or 5 and
// split the word.
constexpr int kWordGapMargin = 2;

void expect_words_read_whole(const Gaps& gaps, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_LE(gaps.widest_inside, gaps.narrowest_between - kWordGapMargin)
        << "\"" << gaps.widest_pair << "\" leaves " << gaps.widest_inside << " blank columns inside a word, \""
        << gaps.narrowest_pair << "\" only " << gaps.narrowest_between << " between words";
}

// Every information page of both languages as a replay shows it, and every
// line of both readmes as the viewer draws it (from x -6, 8 pixels a
// character at scale 0.6): each pair of neighbouring letters or digits in a
// word leaves fewer blank columns between them than any two words of those
// texts leave between them.
TEST_F(ShippedTexts, TheLettersOfEveryWordStandCloserThanTheWordsInBothLanguages) {
    State& s = game.s;
    LetterColumns letters(game.rt);
    game.watch(0, 0, 1);
    for (const int language : {0, 1}) {
        s.lingua = language;
        Gaps pages;
        const std::size_t count = file_lines(shipped_media("Zolp-sch1-info-" + std::to_string(language) + ".txt")).size();
        for (std::size_t page = 0; page < count; ++page) {
            calls.clear();
            s.tasdir = static_cast<Number>(page);
            s.ext = 2;
            TestoINTRO(game.g);
            for (const Row& row : rows_after_last_line(s, calls)) add_row(s, letters, row.glyphs, pages);
        }
        expect_words_read_whole(pages, "the information pages of language " + std::to_string(language));

        Gaps readme;
        for (const std::string& line : file_lines(source_folder() / (language == 0 ? "Leggimi.txt" : "Read_Me.txt"))) {
            calls.clear();
            DisegnaTESTO(game.g, line, -6, 0, 8, static_cast<Number>(0.6));
            std::vector<DrawCall> glyphs;
            for (const DrawCall& c : calls)
                if (is_glyph(s, c)) glyphs.push_back(c);
            add_row(s, letters, glyphs, readme);
        }
        expect_words_read_whole(readme, "the readme of language " + std::to_string(language));
    }
}

}  // namespace
}  // namespace zolp::test
