// Writes the information pages of a map set from their readable sources:
//
//   make_pages <media folder> <source>...
//   make_pages Media tools/pages/sch1-info-0.txt tools/pages/sch1-info-1.txt
//
// Each source <name>.txt becomes <media folder>/Zolp-<name>.txt, one page a
// line. A source gives each page as the rows it is to show:
//
//   # a comment
//   page A: the goal
//   first row
//   second row
//   -
//   ...
//
// The game wraps a page's words itself, a word at a time, against a right
// limit that shrinks by one character with every word placed; it has no line
// break. So that each row breaks where the source does, the rows are joined
// with as many extra blanks as it takes to push the next row's first word
// onto the next row (a blank draws nothing and counts as a word); "-" leaves
// a row empty that way. The rows stand at y 0, 20, 40, 60, 170, 190 and 210:
// the curtain's arch lights up the middle of the screen, so rows 40, 60 and
// 170 hold only a few words at the left. Fails, writing nothing for that
// source, when a row would not stay on its row or would reach into the light,
// beyond the screen or onto the sign in the corner.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The page text's layout as the game places it.
constexpr double kAdvance = 9;
constexpr int kLineStep = 20;
constexpr double kWidestLimit = kAdvance + 320, kNarrowestLimit = kAdvance + 180;
constexpr int kTopBandEnd = 70, kBottomBandStart = 170;
constexpr int kRows[] = {0, 20, 40, 60, 170, 190, 210};
constexpr int kRowCount = 7;

// Where a glyph drawn at (x, y) at the page's scale inks, its outline
// included: columns x + 5 to x + 14, rows y + 6 to y + 21 (descenders
// included).
constexpr int kInkLeft = 5, kInkRight = 14, kInkTop = 6, kInkBottom = 21;

// The curtain: its widest pass reaches `kCurtainDepth` rows from the top and
// bottom edges, less in the middle columns, where it arches back by up to
// `kCurtainBend`.
constexpr int kScreenWidth = 320, kScreenHeight = 240;
constexpr double kCurtainDepth = 120, kCurtainBend = 70;

// The sign in the lower right corner that says the page goes on.
constexpr int kSignLeft = 288, kSignTop = 212, kSignRight = 300, kSignBottom = 228;

bool fail(const std::string& message) {
    std::fprintf(stderr, "make_pages: %s\n", message.c_str());
    return false;
}

int curtain_reach(int column) {
    if (column <= kCurtainBend || column >= kScreenWidth - kCurtainBend) return static_cast<int>(kCurtainDepth);
    const double pi = std::acos(-1.0);
    return static_cast<int>(kCurtainDepth - std::sin((column - kCurtainBend) * pi / 180) * kCurtainBend);
}

// True when a glyph cell at column `x` of row `y` inks only the curtain,
// inside the screen and off the sign.
bool glyph_in_place(int x, int y) {
    for (int c = x + kInkLeft; c <= x + kInkRight; ++c) {
        if (c < 0 || c >= kScreenWidth) return false;
        const int reach = curtain_reach(c);
        for (int r = y + kInkTop; r <= y + kInkBottom; ++r) {
            if (r >= kScreenHeight) return false;
            if (r > reach && r < kScreenHeight - reach) return false;
            if (c >= kSignLeft && c <= kSignRight && r >= kSignTop && r <= kSignBottom) return false;
        }
    }
    return true;
}

// The word placement of the page: where the next word goes and against
// which limit.
struct Placement {
    double x = 0, limit = kWidestLimit;
    int y = 0;

    // Places `word` (its trailing blank included) and returns its row and column.
    void place(const std::string& word, int& row, double& column) {
        const double width = static_cast<double>(word.size()) * kAdvance;
        if (x + width > limit) {
            x = 0;
            y += kLineStep;
        }
        if (y > kTopBandEnd && y < kBottomBandStart) {
            y = kBottomBandStart;
            x = 0;
        }
        row = y;
        column = x;
        x += width - kAdvance * 0.5;
        limit -= kAdvance;
        if (limit < kNarrowestLimit) limit = kWidestLimit;
    }
    bool fits(const std::string& word) const { return x + static_cast<double>(word.size()) * kAdvance <= limit; }
    auto key() const { return std::make_tuple(x, limit, y); }
};

struct Page {
    char letter;
    std::vector<std::string> rows;  // empty: the row stays empty
};

std::vector<std::string> words_of(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What the search of one page has learnt: placements from which the rows
// from some index on cannot be laid out, and why the deepest row that failed
// did not go.
struct Search {
    std::set<std::tuple<std::size_t, double, double, int>> dead_ends;
    std::size_t deepest = 0;
    std::string problem;
};

bool lay_rows(const Page& page, std::size_t index, const Placement& at, std::string& text, Search& search);

// Lays out the rows from `index` on, the placement standing after the row
// before; appends the text that does it to `text`.
bool lay_out(const Page& page, std::size_t index, const Placement& at, std::string& text, Search& search) {
    if (index == page.rows.size()) return true;
    const auto key = std::tuple_cat(std::make_tuple(index), at.key());
    if (search.dead_ends.count(key)) return false;
    if (lay_rows(page, index, at, text, search)) return true;
    search.dead_ends.insert(key);
    return false;
}

bool lay_rows(const Page& page, std::size_t index, const Placement& at, std::string& text, Search& search) {
    const int row = kRows[index];
    const auto note = [&](const std::string& why) {
        if (index >= search.deepest) search.deepest = index, search.problem = why;
    };
    const std::vector<std::string> words = words_of(page.rows[index]);
    if (words.empty()) {
        // Blanks until one of them wraps onto this row, which they leave empty.
        Placement p = at;
        std::string blanks;
        int y = p.y;
        double x = 0;
        while (y < row) {
            p.place(" ", y, x);
            blanks += ' ';
        }
        if (y != row) return note("cannot be left empty"), false;
        std::string rest;
        if (!lay_out(page, index + 1, p, rest, search)) return false;
        text += blanks + rest;
        return true;
    }
    // Extra blanks after the row before, as many as it takes for this row's
    // first word to wrap (none on the first row), then this row's words.
    Placement before = at;
    std::string blanks;
    for (;;) {
        Placement p = before;
        std::string laid;
        bool on_row = true, in_place = true;
        for (std::size_t k = 0; k < words.size() && on_row; ++k) {
            const bool last = index + 1 == page.rows.size() && k + 1 == words.size();
            const std::string word = last ? words[k] : words[k] + " ";
            int y = 0;
            double x = 0;
            p.place(word, y, x);
            on_row = y == row;
            for (std::size_t c = 0; c < word.size() && on_row; ++c)
                if (word[c] != ' ' && !glyph_in_place(static_cast<int>(x + kAdvance * static_cast<double>(c)), y))
                    in_place = false;
            laid += word;
        }
        if (on_row && !in_place) return note("\"" + page.rows[index] + "\" reaches beyond the curtain's band"), false;
        if (on_row) {
            std::string rest;
            if (lay_out(page, index + 1, p, rest, search)) {
                text += blanks + laid + rest;
                return true;
            }
        } else {
            note("\"" + page.rows[index] + "\" does not stay on its row");
        }
        if (index == 0 || !before.fits(" ")) return false;
        int y = 0;
        double x = 0;
        before.place(" ", y, x);
        blanks += ' ';
    }
}

std::optional<std::vector<Page>> read_source(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path.string()), std::nullopt;
    std::vector<Page> pages;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = path.string() + ":" + std::to_string(n);
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("page ", 0) == 0) {
            const char letter = static_cast<char>('A' + pages.size());
            if (line.size() < 6 || line[5] != letter) return fail(where + ": expected page " + letter), std::nullopt;
            pages.push_back({letter, {}});
            continue;
        }
        if (pages.empty()) return fail(where + ": a row before the first page"), std::nullopt;
        if (pages.back().rows.size() == kRowCount)
            return fail(where + ": page " + pages.back().letter + " has only " + std::to_string(kRowCount) + " rows"),
                   std::nullopt;
        for (const char c : line)
            if (c < 32 || c > 126) return fail(where + ": a character the font does not have"), std::nullopt;
        pages.back().rows.push_back(line == "-" ? "" : line);
    }
    if (pages.empty()) return fail(path.string() + " holds no page"), std::nullopt;
    for (const Page& p : pages)
        if (p.rows.empty() || words_of(p.rows.back()).empty())
            return fail(path.string() + ": page " + p.letter + " must end with a row of words"), std::nullopt;
    return pages;
}

bool write_pages(const fs::path& source, const fs::path& media) {
    const auto pages = read_source(source);
    if (!pages) return false;
    std::string out;
    for (const Page& page : *pages) {
        std::string text;
        Search search;
        if (!lay_out(page, 0, Placement{}, text, search))
            return fail(source.string() + ": page " + page.letter + ", row " + std::to_string(kRows[search.deepest]) +
                        ": " + search.problem);
        if (text.size() > 1023) return fail(source.string() + ": page " + page.letter + " is longer than a line");
        out += text + "\r\n";
    }
    const fs::path target = media / ("Zolp-" + source.filename().string());
    const fs::path partial = target.string() + ".new";
    {
        std::ofstream file(partial, std::ios::binary);
        file << out;
        if (!file.flush()) return fail("cannot write " + partial.string());
    }
    std::error_code error;
    fs::rename(partial, target, error);
    return error ? fail("cannot write " + target.string()) : true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_pages <media folder> <source>...\n");
        return 2;
    }
    bool ok = true;
    for (int k = 2; k < argc; ++k) ok = write_pages(argv[k], argv[1]) && ok;
    return ok ? 0 : 1;
}
