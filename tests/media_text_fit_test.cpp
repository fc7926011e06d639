// The shipped texts measured where the game draws them, in pixels, in both
// languages: every menu entry, plain or selected, stays inside its column;
// the words of every information page stay on the curtain, off the lit
// middle where the board shows through, on the screen and clear of the sign
// in the corner; and every line of a page ends with a sentence or a clause.
// The game draws each text with its own routines and the drawing calls are
// recorded; each glyph is then drawn again alone, so that its inked pixels
// are known exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "flow/info_pages.h"
#include "flow/menu_drawing.h"
#include "maps_shipped_game.h"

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
    r.set_blend_mode(0);
    r.clear_to_black();
    if (c.kind == DrawCall::Kind::Scaled) {
        r.draw_sprite_scaled(c.sprite, c.x + dx, c.y + dy, sx, sy);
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

}  // namespace
}  // namespace zolp::test
