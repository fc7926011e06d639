// The shipped Media folder against what the game relies on: configuration
// entries at their fixed columns, pieces whose turned forms and frames exist,
// sprite groups as long as the drawing reaches, sheets and sounds in place.
// The configuration is read here on its own, by the rules of the format, so
// that a mistake in the data cannot hide behind the same mistake in the game.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace {

namespace fs = std::filesystem;

// Two parent_path steps above the directory given by ZOLP_TEST_DATA, then Media; for "a/b/c" that
// is "a/Media".
const fs::path kMedia = fs::path(ZOLP_TEST_DATA).parent_path().parent_path() / "Media";

// Reads raw bytes and strips every trailing character below 32, so a CR from CRLF endings never
// shifts a column or fails the printable check. A file that cannot be opened yields an empty
// vector, because getline fails at once. Index n in the result is the file's (n+1)-th line.
std::vector<std::string> read_lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && static_cast<unsigned char>(line.back()) < 32) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Returns "" when `from` is past the end instead of letting substr throw out_of_range; a count
// running past the end is clipped by substr, so field("=SUONO ab", 7, 4) gives "ab".
std::string field(const std::string& line, std::size_t from, std::size_t count) {
    return from >= line.size() ? "" : line.substr(from, count);
}

// strtol skips leading blanks, stops at the first non-digit and yields 0 when no digit comes
// first: " 7x" gives 7, "AB" gives 0.
int number(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// One "=" line: its file (1 or 2), its index in that file, and the text at columns 1–5, 7–10,
// 12–13 and from 15 on; the columns between are the blanks the first test requires.
struct Entry {
    int file, line;
    std::string command, tipo, tipo2, info;
};

// A cell of `sheet` whose top-left pixel is (x, y), w wide and h high.
struct Sprite {
    std::string sheet;
    int x, y, w, h;
};

// What reading both files leaves: descriptors, sprites with their cells,
// group anchors, special pieces, texts, keys, settings, sounds.
struct Startup {
    std::vector<Entry> entries;
    // Indexed by character code minus 35. A descriptor is the four rotation characters, the
    // three-digit first sprite, the two-character class and parameter, then any ANISC text
    // appended.
    std::array<std::string, 128> pieces;
    std::vector<Sprite> sprites;  // sprite n is sprites[n - 1]
    // Group name to the 1-based number of the first sprite cut after its ALTEZ line.
    std::map<std::string, int> anchors;
    // Role name to the piece index of the entry read just before the SPRIT line.
    std::map<std::string, int> roles;
    std::string texts[16][2], menus[16][2];
    int ttmenu = 0;
    std::array<int, 16> keys{};
    std::string directions;
    std::vector<std::pair<std::string, Entry>> settings;
    std::map<int, std::string> sounds;
    std::vector<std::string> sheets;
    std::string mapset;
    int mapmax = -1;

    // '#' (35) maps to index 0.
    const std::string& piece(char c) const { return pieces[static_cast<unsigned char>(c) - 35]; }
    // Characters 4–6 of the descriptor read as a number, so "ABCD012XY" gives sprite 12.
    int tile(char c) const { return number(piece(c).substr(4, 3)); }
    // Sprite numbers are 1-based; 0 or anything past the last cut cell gives nullptr.
    const Sprite* sprite(int n) const {
        return n >= 1 && n <= static_cast<int>(sprites.size()) ? &sprites[n - 1] : nullptr;
    }
};

// The cutting cursor, the current sheet and tipochr are not reset between the two files, so file 2
// continues where file 1 stopped.
Startup read_startup() {
    Startup s;
    std::string sheet;
    int x = 1, y = 1, w = 20, h = 0, tipochr = 0;
    // Lays n cells left to right, one blank pixel apart, and wraps to a new row one pixel below
    // when the next cell would pass column 319. At w 20 from x 1 the cells start at 1, 22, …, 295;
    // the next x, 316, plus 20 is 336, so the row ends after 15 cells.
    const auto cut = [&](int n) {
        for (int i = 0; i < n; ++i) {
            s.sprites.push_back({sheet, x, y, w, h});
            x += w + 1;
            if (x + w > 319) x = 1, y += h + 1;
        }
    };
    struct Code {
        const char* code;
        int w, h, x, y;
        const char* anchor;
    };
    // ALTEZ codes with their own cell size and start; a y of -1 keeps the current row, and an
    // empty anchor records no group.
    static const Code kCodes[] = {
        {"99", 40, 28, 1, -1, "chvarie"}, {"88", 20, 32, 1, -1, "chchr"},    {"TT", 64, 122, 1, 1, "chtitolo"},
        {"UU", 85, 125, 66, -1, ""},      {"cc", 66, 92, 152, -1, ""},       {"SS", 73, 120, 219, -1, ""},
        {"UF", 62, 30, 1, 126, "chufo"},  {"U2", 22, 17, 253, 126, ""},      {"WW", 20, 22, 1, 157, "chwife"},
        {"R1", 44, 14, 1, 180, "chraggio"}, {"R2", 44, 14, 1, 195, ""},      {"R3", 44, 14, 1, 210, ""},
        {"R4", 44, 14, 1, 225, ""},
    };
    for (int file = 1; file <= 2; ++file) {
        const auto lines = read_lines(kMedia / ("Zolp-dat" + std::to_string(file) + ".txt"));
        bool done = false;
        // Starts at index 1, so the file's first line is never read, and reads at most 255
        // entries. FINE! stops the current file only after its own entry is pushed.
        for (int n = 1; n < 256 && n < static_cast<int>(lines.size()) && !done; ++n) {
            const std::string& line = lines[n];
            if (line.empty() || line[0] != '=') continue;
            Entry e{file, n, field(line, 1, 5), field(line, 7, 4), field(line, 12, 2), field(line, 15, std::string::npos)};
            for (char& c : e.command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            s.entries.push_back(e);
            const std::string& c = e.command;
            if (c == "FINE!") done = true;
            // Runs before tipochr is updated, so a role names the piece of the preceding entry.
            if (c == "SPRIT") s.roles[e.tipo] = tipochr;
            // Every entry updates tipochr, so PEZZO and ANISC below address the piece named by
            // their own first tipo character. An empty tipo gives -35, which pieces.at rejects.
            tipochr = (e.tipo.empty() ? 0 : static_cast<unsigned char>(e.tipo[0])) - 35;
            // A new BM sheet restarts cutting at (1, 1).
            if (c == "GFXLD" && e.tipo2 == "BM") sheet = e.tipo, x = 1, y = 1, s.sheets.push_back(e.tipo);
            if (c == "ALTEZ") {
                // Without a code, cells are 20 wide, tipo2 gives the height and x returns to 1
                // while y stays. With code "88", cells become 20 by 32 and chchr is the number the
                // next cut sprite will get.
                w = 20, h = number(e.tipo2), x = 1;
                for (const Code& k : kCodes)
                    if (e.tipo2 == k.code) {
                        w = k.w, h = k.h, x = k.x;
                        if (k.y >= 0) y = k.y;
                        if (*k.anchor) s.anchors[k.anchor] = static_cast<int>(s.sprites.size()) + 1;
                    }
            }
            if (c == "MENUT") s.ttmenu = number(e.tipo2);
            // c[4] is the language digit, so MENU1 stores into column 1.
            if (c == "MENU0" || c == "MENU1") s.menus[number(e.tipo2)][c[4] - '0'] = e.info;
            if (c == "INFO0" || c == "INFO1") s.texts[number(e.tipo2)][c[4] - '0'] = e.info;
            // The four direction characters are stored twice, giving eight.
            if (c == "TASTI") s.directions = e.tipo + e.tipo;
            if (c == "TASGP" || c == "TASCE") {
                const std::string names = "AABBXXYYLLRRSLST";
                // Each two-letter name in tipo2 picks slot 0–7 (AA 0, BB 1, …, SL 6, ST 7); TASCE
                // lines fill the second set, slots 8–15.
                for (int slot = 0; slot < 8; ++slot)
                    if (names.substr(2 * slot, 2) == e.tipo2) s.keys[slot + (c == "TASCE" ? 8 : 0)] = number(e.tipo);
            }
            // The piece is addressed by the ANISC line's own first character, so for a slide the
            // appended frames start with the piece itself.
            if (c == "ANISC") s.pieces.at(tipochr) += e.tipo;
            if (c == "PEZZI") cut(number(e.tipo2));
            if (c == "PEZZO" || c == "PEZNO") {
                std::string spr = std::to_string(s.sprites.size() + 1);
                // Pads the next sprite number to three digits, so with 7 sprites cut the
                // descriptor holds "008". Numbers above 999 keep every digit and push the class
                // along, which the sprite test catches.
                s.pieces.at(tipochr) = e.tipo + std::string(3 - std::min<std::size_t>(3, spr.size()), '0') + spr + e.tipo2;
                cut(1);
            }
            if (c == "MAPPE") s.mapset = e.tipo, s.mapmax = number(e.tipo2);
            if (c == "SETTA") s.settings.emplace_back(e.tipo, e);
            if (c == "SUONO") s.sounds[number(e.tipo2)] = e.tipo;
        }
    }
    return s;
}

// Built once on first use, then shared by every test.
const Startup& startup() {
    static const Startup s = read_startup();
    return s;
}

// The first SETTA line with that key wins; its tipo2 column is the value.
std::optional<std::string> setting(const std::string& key) {
    for (const auto& [k, e] : startup().settings)
        if (k == key) return e.tipo2;
    return std::nullopt;
}

// The four class letters M, B, U and N; the role test wants GHIA's class among them and SOTT's
// outside.
bool blocking(char cls) { return cls == 'M' || cls == 'B' || cls == 'U' || cls == 'N'; }

// The closed sides of a booth shape (top, right, bottom, left).
std::string booth_sides(char shape) {
    // Each string flags top, right, bottom and left; shape '0' is "1001", closed on top and left.
    static const char* kSides[10] = {"1001", "1100", "0110", "0011", "1010", "0101", "0001", "1000", "0100", "0010"};
    return kSides[shape - '0'];
}

// Checks the raw lines, not the parsed entries. Trailing control bytes are already stripped by
// read_lines and so never fail the printable check.
TEST(MediaConfig, EntriesSitAtTheirColumnsInPrintableText) {
    const std::set<std::string> known = {"FINE!", "SPRIT", "GFXLD", "ALTEZ", "MENUT", "MENU0", "MENU1",
                                         "INFO0", "INFO1", "TASTI", "TASGP", "TASCE", "ANISC", "PEZZI",
                                         "PEZZO", "PEZNO", "MAPPE", "SETTA", "SUONO"};
    for (int file = 1; file <= 2; ++file) {
        const auto lines = read_lines(kMedia / ("Zolp-dat" + std::to_string(file) + ".txt"));
        ASSERT_GT(lines.size(), 1u) << "file " << file;
        EXPECT_LE(lines.size(), 256u) << "file " << file << ": lines after 255 are never read";
        // On an empty line substr gives "", which also passes.
        EXPECT_NE(lines[0].substr(0, 1), "=") << "line 0 is never read";
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& l = lines[n];
            for (const char c : l) EXPECT_TRUE(c >= 32 && c <= 126) << "file " << file << " line " << n;
            EXPECT_TRUE(l.empty() || l.back() != ' ') << "file " << file << " line " << n << ": trailing blank";
            if (l.empty() || l[0] != '=') continue;
            EXPECT_TRUE(known.count(field(l, 1, 5))) << l;
            // The blanks that separate the command, tipo, tipo2 and info fields.
            for (const std::size_t col : {6u, 11u, 14u})
                if (l.size() > col) {
                    EXPECT_EQ(l[col], ' ') << "file " << file << " line " << n << ": " << l;
                }
        }
    }
}

// d[r] for r 0–3 names the piece shown after r quarter turns.
TEST(MediaConfig, EveryPieceNamesDefinedPiecesForEachViewRotation) {
    const Startup& s = startup();
    for (int p = 0; p < 128; ++p) {
        const std::string& d = s.pieces[p];
        if (d.empty()) continue;
        // Four rotation characters, three digits, class and parameter.
        ASSERT_GE(d.size(), 9u) << "piece " << static_cast<char>(p + 35);
        EXPECT_EQ(d[0], static_cast<char>(p + 35)) << d;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(d[4])) && std::isdigit(static_cast<unsigned char>(d[6])) &&
                    std::isdigit(static_cast<unsigned char>(d[5])))
            << d << ": sprite number of three digits";
        // Index 91 is the last that passes.
        EXPECT_LT(p + 35, 127) << "only characters 35..126 survive editors";
        for (int r = 0; r < 4; ++r) {
            // For d = "ABCD…", turn 1 shows piece 'B', whose descriptor must begin "BCDA".
            const std::string& shown = s.piece(d[r]);
            ASSERT_FALSE(d[r] < 35 || d[r] > 126 || shown.empty()) << d << ": rotation " << r;
            // Turning the view on by one more quarter: each shown piece's own
            // list continues the family in the same order.
            for (int k = 0; k < 4; ++k) EXPECT_EQ(shown[k], d[(r + k) % 4]) << d << " / " << shown;
        }
        // A booth's next quarter turn must carry its closed sides one place on. From '0' ("1001")
        // that gives "1" + "100" = "1100", the sides of '1'.
        if (d[7] == 'C') {
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(d[8]))) << d;
            const std::string sides = booth_sides(d[8]), turned = booth_sides(s.piece(d[1])[8]);
            EXPECT_EQ(turned, sides.substr(3) + sides.substr(0, 3)) << d << ": a quarter turn moves every closed side on";
        }
        if (d[7] == 'G') {
            // The next turn's parameter is one more, modulo 4, so a '3' is followed by '0'.
            EXPECT_EQ(s.piece(d[1])[8], static_cast<char>('0' + (d[8] - '0' + 1) % 4)) << d;
            // Nine characters plus the four from one ANISC line.
            ASSERT_EQ(d.size(), 13u) << d << ": a slide needs its four animation frames";
            EXPECT_EQ(d[9], d[0]);
            for (int f = 10; f < 13; ++f) EXPECT_FALSE(s.piece(d[f]).empty()) << d;
            for (int f = 10; f < 13; ++f) EXPECT_NE(s.piece(d[f])[7], 'G') << d;
        }
    }
    // The characters the rules write or exchange on their own.
    for (const char c : std::string("8^;<=>?@WX{}9:CcDdEeFfGgHhIJKLMN")) EXPECT_FALSE(s.piece(c).empty()) << c;
    // '8' must not carry class P.
    EXPECT_NE(s.piece('8')[7], 'P');
    EXPECT_NE(s.piece('^')[8], 'U');
    // Leaving a booth turns it the way the families run.
    const std::string from = ";<=>?@WX{}", to = "<=>;@?X{}W";
    // Each booth's next quarter turn must be the paired character: ';' leads to '<', and '>' leads
    // back to ';', closing a family of four.
    for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(s.piece(from[i])[1], to[i]) << from[i];
}

TEST(MediaConfig, SpecialPiecesHaveTheirRoles) {
    const Startup& s = startup();
    for (const char* role : {"CABI", "GIOC", "SOTT", "GHIA", "UOVO", "PULC"}) ASSERT_TRUE(s.roles.count(role)) << role;
    const auto desc = [&](const char* role) { return s.pieces.at(s.roles.at(role)); };
    // All four rotation characters are the piece itself, so it shows the same piece at every turn.
    EXPECT_EQ(desc("GIOC").substr(0, 4), std::string(4, desc("GIOC")[0]));
    EXPECT_EQ(desc("GIOC")[8], '!');
    EXPECT_EQ(desc("SOTT").substr(0, 4), std::string(4, desc("SOTT")[0]));
    EXPECT_FALSE(blocking(desc("SOTT")[7]));
    EXPECT_TRUE(blocking(desc("GHIA")[7]));
    EXPECT_NE(desc("GHIA")[8], '.');
    EXPECT_EQ(desc("UOVO")[7], 'O');
    EXPECT_EQ(desc("PULC")[7], 'P');
    EXPECT_NE(desc("PULC")[8], 'A');
    // The glass anchor is a piece of its own, not a booth on the maps.
    EXPECT_NE(desc("CABI")[7], 'C');
    // These names must appear only as sprite groups, never as SPRIT roles.
    for (const char* finale : {"UFOS", "WIFE", "RAGG"}) EXPECT_FALSE(s.roles.count(finale)) << finale;
}

TEST(MediaConfig, SpriteGroupsAreAsLongAsTheDrawingReaches) {
    const Startup& s = startup();
    // Checks that `count` sprites from `first` exist and are w wide. Height is compared only when
    // h is positive; callers pass the first sprite's own height to demand a uniform run.
    const auto run = [&](int first, int count, int w, int h, const std::string& what) {
        for (int k = 0; k < count; ++k) {
            const Sprite* sp = s.sprite(first + k);
            ASSERT_NE(sp, nullptr) << what << " + " << k;
            EXPECT_EQ(sp->w, w) << what << " + " << k;
            if (h > 0) {
                EXPECT_EQ(sp->h, h) << what << " + " << k;
            }
        }
    };
    for (const char* a : {"chtitolo", "chufo", "chwife", "chraggio", "chchr", "chvarie"}) ASSERT_TRUE(s.anchors.count(a)) << a;
    // One cell for each of the 95 codes from 32 to 126.
    run(s.anchors.at("chchr"), 95, 20, 32, "font");
    run(s.anchors.at("chvarie"), 6, 40, 28, "panel signs");
    run(s.anchors.at("chufo"), 4, 62, 30, "saucer");
    // The two dome cells come straight after the saucer's four.
    run(s.anchors.at("chufo") + 4, 2, 22, 17, "saucer dome");
    run(s.anchors.at("chwife"), 8, 20, 22, "wife and dog");
    run(s.anchors.at("chraggio"), 16, 44, 14, "ray");
    const int t = s.anchors.at("chtitolo");
    // The sizes the TT, UU, cc and SS codes set, one cell each.
    const std::array<std::array<int, 2>, 4> title = {{{64, 122}, {85, 125}, {66, 92}, {73, 120}}};
    for (int k = 0; k < 4; ++k) run(t + k, 1, title[k][0], title[k][1], "title");

    const auto tile = [&](const char* role) { return s.tile(s.pieces.at(s.roles.at(role))[0]); };
    run(tile("GIOC"), 43, 20, s.sprite(tile("GIOC"))->h, "figure");
    run(tile("CABI"), 6, 20, s.sprite(tile("CABI"))->h, "booth glass");
    run(tile("PULC"), 8, 20, 0, "chick and the finale's flock");
    for (int p = 0; p < 128; ++p) {
        const std::string& d = s.pieces[p];
        if (d.size() < 9) continue;
        const int spr = s.tile(d[0]);
        const char cls = d[7], par = d[8];
        // Each parameter letter requires the frames that follow or precede the piece's own sprite:
        // eight from it for 'A', one after for X '1', two before for M 'Y'.
        if (par == 'A') run(spr, 8, 20, s.sprite(spr)->h, d + ": sinking frames");
        if (par == '!') run(spr, 29, 20, s.sprite(spr)->h, d + ": turning in the editor");
        if (cls == 'N' && par == 'P') run(spr, 3, 20, s.sprite(spr)->h, d + ": clucking");
        if (cls == 'X' && par == '1') run(spr + 1, 1, 20, s.sprite(spr)->h, d + ": open frame");
        if (cls == 'X' && par == '2') run(spr - 1, 1, 20, s.sprite(spr)->h, d + ": open frame");
        if (cls == 'M' && par == 'X') run(spr + 2, 1, 20, s.sprite(spr)->h, d + ": flicker");
        if (cls == 'M' && par == 'Y') run(spr - 2, 1, 20, s.sprite(spr)->h, d + ": flicker");
        // The descriptor holds only three digits.
        EXPECT_LT(spr, 1000) << d;
        EXPECT_EQ(s.sprite(spr)->w, 20) << d;
    }
}

TEST(MediaConfig, SheetsHoldEveryCellWithArtWherePiecesAre) {
    const Startup& s = startup();
    std::map<std::string, zolp::render::Image> sheets;
    for (const std::string& name : s.sheets) {
        const auto img = zolp::render::load_bmp((kMedia / ("Zolp-" + name + ".bmp")).string());
        ASSERT_TRUE(img.has_value()) << name;
        EXPECT_LE(img->w, 320) << name;
        EXPECT_LE(img->h, 240) << name;
        sheets[name] = *img;
    }
    // x + w ≤ 319 keeps the rightmost pixel at column 318 or less.
    for (std::size_t n = 0; n < s.sprites.size(); ++n) {
        const Sprite& sp = s.sprites[n];
        EXPECT_GE(sp.x, 1);
        EXPECT_LE(sp.x + sp.w, 319) << "sprite " << n + 1 << " reaches column 319";
        EXPECT_LE(sp.y + sp.h, 240) << "sprite " << n + 1;
        ASSERT_TRUE(sheets.count(sp.sheet)) << "sprite " << n + 1;
        EXPECT_LE(sp.x + sp.w, sheets[sp.sheet].w) << "sprite " << n + 1;
        EXPECT_LE(sp.y + sp.h, sheets[sp.sheet].h) << "sprite " << n + 1;
    }
    // Cells of distinct sprites never overlap on a sheet.
    for (std::size_t a = 0; a < s.sprites.size(); ++a)
        for (std::size_t b = a + 1; b < s.sprites.size(); ++b) {
            const Sprite &p = s.sprites[a], &q = s.sprites[b];
            if (p.sheet != q.sheet) continue;
            // Half-open boxes: cells that only touch, like 1..21 and 21..41, count as apart,
            // although cut always leaves one pixel between them.
            const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(apart) << "sprites " << a + 1 << " and " << b + 1;
        }
    // A cell has ink when any pixel has nonzero RGB; the top byte is ignored.
    const auto ink = [&](int n) {
        const Sprite& sp = s.sprites.at(n - 1);
        const zolp::render::Image& img = sheets.at(sp.sheet);
        for (int y = sp.y; y < sp.y + sp.h; ++y)
            for (int x = sp.x; x < sp.x + sp.w; ++x)
                if ((img.at(x, y) & 0xFFFFFFu) != 0) return true;
        return false;
    };
    // The VUOT piece must be blank and every other piece inked; -1 matches no piece when that role
    // is absent.
    const int empty = s.roles.count("VUOT") ? s.roles.at("VUOT") : -1;
    for (int p = 0; p < 128; ++p)
        if (!s.pieces[p].empty()) {
            EXPECT_EQ(ink(s.tile(s.pieces[p][0])), p != empty) << s.pieces[p];
        }
    const int chchr = s.anchors.at("chchr");
    // The first glyph cell is the blank for code 32.
    EXPECT_FALSE(ink(chchr)) << "the blank";
    // Glyphs for codes 33–126.
    for (int k = 1; k < 95; ++k) EXPECT_TRUE(ink(chchr + k)) << "glyph " << static_cast<char>(32 + k);
    const int figure = s.tile(s.pieces.at(s.roles.at("GIOC"))[0]);
    for (int k = 0; k < 43; ++k) EXPECT_TRUE(ink(figure + k)) << "figure + " << k;

    const auto title = zolp::render::load_bmp((kMedia / "Zolp-sfo1.bmp").string());
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->w, 320);
    EXPECT_EQ(title->h, 240);
}

TEST(MediaConfig, EverySoundSlotHasAShortPcmWave) {
    const Startup& s = startup();
    for (int slot = 2; slot <= 15; ++slot) {
        ASSERT_TRUE(s.sounds.count(slot)) << "slot " << slot;
        const std::string& name = s.sounds.at(slot);
        EXPECT_EQ(name.size(), 4u);
        EXPECT_EQ(name.find(' '), std::string::npos);
        std::ifstream in(kMedia / ("Zolp-" + name + ".wav"), std::ios::binary);
        ASSERT_TRUE(in) << name;
        // The canonical 44-byte header is assumed: format at 20, channels at 22, sample rate at
        // 24, bits at 34, data size at 40.
        std::vector<unsigned char> h(44);
        in.read(reinterpret_cast<char*>(h.data()), 44);
        ASSERT_EQ(in.gcount(), 44) << name;
        const auto le16 = [&](int at) { return h[at] | h[at + 1] << 8; };
        const auto le32 = [&](int at) { return static_cast<std::uint32_t>(le16(at)) | static_cast<std::uint32_t>(le16(at + 2)) << 16; };
        EXPECT_EQ(std::string(h.begin(), h.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(h.begin() + 8, h.begin() + 12), "WAVE") << name;
        EXPECT_EQ(le16(20), 1) << name << ": PCM";
        EXPECT_EQ(le16(22), 1) << name << ": mono";
        EXPECT_EQ(le32(24), 22050u) << name;
        EXPECT_EQ(le16(34), 16) << name;
        // Two seconds of 16-bit mono at 22050 Hz is 88200 bytes.
        EXPECT_LT(le32(40), 22050u * 2 * 2) << name << ": under two seconds";
    }
}

TEST(MediaConfig, KeysSettingsAndMapSetLetTheGameRun) {
    const Startup& s = startup();
    EXPECT_EQ(s.directions, "05830583");
    for (int slot = 0; slot < 16; ++slot) {
        // Every slot of both sets must be filled and must avoid the listed values.
        EXPECT_GT(s.keys[slot], 0) << "slot " << slot;
        for (const int volume_or_quit : {1, 2, 3, 201, 209}) EXPECT_NE(s.keys[slot], volume_or_quit) << "slot " << slot;
    }
    // The L key (38) feeds the flag that turns the board anticlockwise, the
    // one named RR; R (19) the one named LL; on both sets.
    for (const int set : {0, 8}) {
        EXPECT_EQ(s.keys[set + 5], 38);
        EXPECT_EQ(s.keys[set + 4], 19);
    }
    ASSERT_TRUE(setting("LFPS"));
    EXPECT_GT(number(*setting("LFPS")), 0);
    // optional compares with a string by its value; an absent setting fails.
    EXPECT_EQ(setting("ESCE"), "01");
    EXPECT_TRUE(setting("STER") == "00" || setting("STER") == "01");
    ASSERT_TRUE(setting("NULL"));
    bool null_seen = false;
    for (const auto& [key, e] : s.settings) {
        if (key == "NULL") null_seen = true;
        if (key == "TEST" || key == "EDIT") {
            // TEST and EDIT must come after NULL in the SETTA order.
            EXPECT_TRUE(null_seen) << key << " is compared with NULL's value when it is read";
            EXPECT_NE(e.tipo2, *setting("NULL")) << key << " ships off";
        }
        if (key == "SFON") {
            // Three three-digit numbers at columns 0, 4 and 8 of the info text must not sum to
            // zero.
            EXPECT_NE(number(field(e.info, 0, 3)) + number(field(e.info, 4, 3)) + number(field(e.info, 8, 3)), 0);
        }
    }
    EXPECT_EQ(s.mapset.size(), 4u);
    EXPECT_EQ(s.mapset.find(' '), std::string::npos);
    // Map numbers 9 to 99 fit two digits.
    EXPECT_GE(s.mapmax, 9);
    EXPECT_LE(s.mapmax, 99);
}

TEST(MediaConfig, TextsExistInBothLanguagesAndFitWhereTheyAreDrawn) {
    const Startup& s = startup();
    EXPECT_GE(s.ttmenu, 11);
    EXPECT_LE(s.ttmenu, 15);
    for (int lang = 0; lang < 2; ++lang) {
        for (int k = 0; k <= s.ttmenu; ++k) {
            std::string text = s.menus[k][lang];
            EXPECT_FALSE(text.empty()) << "menu " << k << " language " << lang;
            if (k >= 7 && k <= 10) {
                // The entry, a blank and text 13 or 14 must fit 15 characters, so a 9-letter entry
                // leaves room for a 5-letter text.
                for (const int on : {13, 14}) EXPECT_LE((text + " " + s.texts[on][lang]).size(), 15u) << text;
            }
            if (k <= 10) {
                EXPECT_LE(text.size(), 15u) << text;
            }
        }
        EXPECT_LE(s.menus[2][lang].size(), 10u) << "the replay label";
        EXPECT_LE(s.menus[s.ttmenu][lang].size(), 5u) << "the last entry is drawn 48 px a letter";
        // Limits for texts 0–14; text 15 is not checked.
        const std::size_t limits[15] = {6, 6, 5, 5, 5, 4, 16, 16, 17, 17, 12, 12, 12, 5, 5};
        for (int k = 0; k < 15; ++k) {
            EXPECT_FALSE(s.texts[k][lang].empty()) << "text " << k << " language " << lang;
            EXPECT_LE(s.texts[k][lang].size(), limits[k]) << s.texts[k][lang];
        }
    }
}

}  // namespace
