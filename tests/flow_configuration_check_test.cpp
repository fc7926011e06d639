// The start-up's check of the configuration: a configuration that leaves the
// game without keys to act with or a menu, or a configuration file the game
// cannot read (one in UTF-16), ends the program with one line on stderr and
// status 1; a map file that lacks maps of the set, or is not
// there, is told on one line and the game starts, and the editor makes the
// maps; every configuration the game ships or is fuzzed from starts as
// before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "flow/main_program.h"
#include "maps_shipped_game.h"
#include "test_keys.h"
#include "utf16_text.h"

namespace zolp::test {
namespace {

struct Outcome {
    int status = -1;
    std::string said;  // stderr
    bool in_menu = false;  // the program ended in the menu
};

// The whole program, as a player starts it, on `script`: by default up to
// the title's wait for a key. The folder's copy gives the working folder
// back.
Outcome start(const fs::path& folder, const std::string& script = "end 1000\n") {
    HeadlessBackend backend(test_keys::script_of(script));
    ::testing::internal::CaptureStderr();
    Outcome r;
    r.status = AvvioPROGRAMMA(backend, Build::Desktop, folder.string(), 1,
                              [&](const Game& g) { r.in_menu = g.s.sceltamenu == 0 && g.s.opz == 1; });
    r.said = ::testing::internal::GetCapturedStderr();
    return r;
}

std::string read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_whole(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The shipped first configuration file without its lines that begin with
// one of `starts`.
std::string shipped_without(const std::vector<std::string>& starts) {
    std::string kept;
    for (const std::string& line : file_lines(shipped_media("Zolp-dat1.txt"))) {
        bool drop = false;
        for (const std::string& start : starts) drop |= line.rfind(start, 0) == 0;
        if (!drop) kept += line + "\r\n";
    }
    return kept;
}

std::string garbled() {
    std::mt19937 bytes(22);
    std::string text(4096, '\0');
    for (char& c : text) c = static_cast<char>(bytes() & 0xFF);
    return text;
}

// The shipped file cut short where its settings end, before the keys.
std::string cut_short() {
    const std::string whole = read_whole(shipped_media("Zolp-dat1.txt"));
    return whole.substr(0, whole.find("=TASTI") - 10);
}

const char* const kNoDirectionKeys = "no direction keys (a =TASTI line)";
const char* const kNoB = "no key for button B (a =TASGP or =TASCE line for BB)";
const char* const kNoMenu = "no menu entries (a =MENUT line)";
const char* const kNoMenuTexts = "no text for the menu entries (=MENU0 and =MENU1 lines)";

// The refusal of a configuration that leaves the game without `missing`.
std::string without(const std::vector<std::string>& missing) {
    std::string told = "the game cannot start on its configuration (this file, then Media/Zolp-dat2.txt): it has ";
    for (std::size_t i = 0; i < missing.size(); ++i) told += (i == 0 ? "" : "; ") + missing[i];
    return told;
}

const char* const kInUtf16 =
    "the game cannot read this configuration file (it is in UTF-16; save it as plain text or UTF-8)";

struct Case {
    const char* what;
    std::string content;  // of `file`
    std::string told;     // the line, after the file's name
    const char* file = "Media/Zolp-dat1.txt";
};

// Refused on one line, which a map file that lacks maps does not lengthen.
TEST(ConfigurationCheck, AConfigurationThatCannotRunTheGameIsRefusedOnOneLine) {
    const std::string first = read_whole(shipped_media("Zolp-dat1.txt"));
    const std::string second = read_whole(shipped_media("Zolp-dat2.txt"));
    const Case cases[] = {
        {"garbled", garbled(), without({kNoDirectionKeys, kNoB, kNoMenu})},
        {"cut short", cut_short(), without({kNoDirectionKeys, kNoB, kNoMenu})},
        {"empty", "", without({kNoDirectionKeys, kNoB, kNoMenu})},
        {"without the keys", shipped_without({"=TASTI", "=TASGP", "=TASCE"}), without({kNoDirectionKeys, kNoB})},
        {"without button B", shipped_without({"=TASGP   48 BB", "=TASCE   48 BB"}), without({kNoB})},
        {"without the menu's entries", shipped_without({"=MENUT"}), without({kNoMenu})},
        {"without the menu's texts", shipped_without({"=MENU0", "=MENU1"}), without({kNoMenuTexts})},
        {"the first file in UTF-16 LE", utf16(first, false), kInUtf16},
        {"the first file in UTF-16 BE", utf16(first, true), kInUtf16},
        {"the second file in UTF-16 LE", utf16(second, false), kInUtf16, "Media/Zolp-dat2.txt"},
        {"the second file in UTF-16 BE", utf16(second, true), kInUtf16, "Media/Zolp-dat2.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedFolder folder;
        write_whole(folder.path() / c.file, c.content);
        const Outcome r = start(folder.path());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.said, "zolp: " + (folder.path() / c.file).string() + ": " + c.told + "\n");
        EXPECT_EQ(read_whole(folder.path() / c.file), c.content) << "left as it was";
    }
}

// The shipped first configuration file with `from` replaced by `to`.
std::string shipped_with(const std::string& from, const std::string& to) {
    std::string configuration = read_whole(shipped_media("Zolp-dat1.txt"));
    const std::size_t at = configuration.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? configuration : configuration.replace(at, from.size(), to);
}

const char* const kRaisedTo35 = "=MAPPE sch1 35";

// The warning of a map file that lacks maps: `what` it lacks.
std::string map_warning(const fs::path& folder, const std::string& map_file, const std::string& what, int last) {
    return "zolp: warning: " + (folder / "Media" / map_file).string() + ": " + what + " (maps 0 to " +
           std::to_string(last) +
           ": a =MAPPE line names the set and its last map, sch1 and 99 without one); a map without its line "
           "starts with the letters NO_DATA (NO_FILE without a map file) as the first cells of its top row, the rest "
           "empty and no start piece, until the editor, which can overwrite those cells, saves it\n";
}

TEST(ConfigurationCheck, AMapFileThatLacksMapsOfTheSetIsToldOnOneLineAndTheGameStarts) {
    struct MapCase {
        const char* what;
        std::string configuration;
        std::vector<std::size_t> emptied;  // lines of the shipped map file made empty
        bool map_file = true;              // false: the folder has none
        const char* named;                 // the map file the warning names
        const char* told;
        int last;
    };
    const MapCase cases[] = {
        {"the last map raised past the map file", shipped_with("=MAPPE sch1 29", kRaisedTo35), {}, true,
         "Zolp-sch1-mappe.txt", "the map file lacks maps 30 to 35 of the map set \"sch1\"", 35},
        {"without the maps section", shipped_without({"=MAPPE"}), {}, true, "Zolp-sch1-mappe.txt",
         "the map file lacks maps 30 to 99 of the map set \"sch1\"", 99},
        {"empty lines within the set", shipped_with("=MAPPE sch1 29", kRaisedTo35), {3, 7, 8}, true,
         "Zolp-sch1-mappe.txt", "the map file lacks maps 3, 7 to 8 and 30 to 35 of the map set \"sch1\"", 35},
        {"the last map's line empty", read_whole(shipped_media("Zolp-dat1.txt")), {29}, true, "Zolp-sch1-mappe.txt",
         "the map file lacks map 29 of the map set \"sch1\"", 29},
        {"no map file", read_whole(shipped_media("Zolp-dat1.txt")), {}, false, "Zolp-sch1-mappe.txt",
         "there is no map file that can be read for the map set \"sch1\"", 29},
        {"a map set without a map file", shipped_with("=MAPPE sch1", "=MAPPE none"), {}, true, "Zolp-none-mappe.txt",
         "there is no map file that can be read for the map set \"none\"", 29},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedFolder folder;
        write_whole(folder.path() / "Media/Zolp-dat1.txt", c.configuration);
        const fs::path maps = folder.path() / "Media/Zolp-sch1-mappe.txt";
        std::vector<std::string> lines = file_lines(maps);
        for (std::size_t line : c.emptied) lines.at(line).clear();
        std::string content;
        for (const std::string& line : lines) content += line + "\r\n";
        write_whole(maps, content);
        if (!c.map_file) fs::remove(maps);

        const Outcome r = start(folder.path(), "press 57\nend 25\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.in_menu);
        EXPECT_EQ(r.said, map_warning(folder.path(), c.named, c.told, c.last));
        if (c.map_file) {
            EXPECT_EQ(read_whole(maps), content) << "read, not written";
        }
    }
}

// A map author raises the set's last map past the map file, or starts a set
// without one, and builds the new map in the editor: in test mode, from the
// menu's Play into map 0, Select with left to the set's last map when it is
// another, Select with Start into the editor, and Y with Start saves the map
// as a whole line of the map file: the board it started with, the line
// store's answer for the missing line in the first cells of its top row and
// the rest empty (the shipped empty piece, '#').
TEST(ConfigurationCheck, TheEditorSavesAMapThatTheMapFileLacks) {
    struct EditCase {
        const char* what;
        bool map_file;
        std::size_t map;  // the map saved, the set's last
        std::string board;
    };
    const std::string rest_empty(256 - 7, '#');
    for (const EditCase& c : {EditCase{"the last map raised past the map file", true, 35, "NO_DATA" + rest_empty},
                              EditCase{"no map file", false, 0, "NO_FILE" + rest_empty}}) {
        SCOPED_TRACE(c.what);
        ShippedFolder folder;
        const std::string last = (c.map < 10 ? "0" : "") + std::to_string(c.map);
        std::string configuration = shipped_with("=MAPPE sch1 29", "=MAPPE sch1 " + last);
        configuration.replace(configuration.find("=SETTA TEST 01"), 14, "=SETTA TEST 00");
        write_whole(folder.path() / "Media/Zolp-dat1.txt", configuration);
        const fs::path maps = folder.path() / "Media/Zolp-sch1-mappe.txt";
        const std::vector<std::string> before = file_lines(maps);
        if (!c.map_file) fs::remove(maps);

        const std::string to_last_map = c.map == 0 ? "" : "hold 30-33 18 203\n";
        const Outcome r = start(folder.path(), "press 57\nhold 19 200\nhold 20 48\n" + to_last_map +
                                                   "hold 46-49 18 31\nhold 60-63 21 31\npress 57\nend 120\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(std::count(r.said.begin(), r.said.end(), '\n'), 1) << "the warning alone: " << r.said;

        const std::vector<std::string> after = file_lines(maps);
        ASSERT_EQ(after.size(), c.map + 1);
        for (std::size_t map = 0; map < c.map; ++map)
            EXPECT_EQ(after[map], map < before.size() ? before[map] : "") << map;
        EXPECT_EQ(after[c.map], c.board) << "a whole map, as the warning tells it";
    }
}

TEST(ConfigurationCheck, TheShippedFuzzedAndFixtureConfigurationsStart) {
    struct Start {
        std::string what;
        std::vector<std::string> parts;  // the configuration files; a second one missing when absent
    };
    std::vector<Start> starts = {{"shipped", {read_whole(shipped_media("Zolp-dat1.txt")),
                                              read_whole(shipped_media("Zolp-dat2.txt"))}}};
    // The fuzz seeds: the files separated by a line "--8<--".
    for (const auto& seed : fs::directory_iterator(source_folder() / "fuzz/corpus/config")) {
        const std::string text = read_whole(seed.path());
        const std::string separator = "\n--8<--\n";
        const std::size_t cut = text.find(separator);
        Start s{"seed " + seed.path().filename().string(), {text.substr(0, cut)}};
        if (cut != std::string::npos) s.parts.push_back(text.substr(cut + separator.size()));
        starts.push_back(s);
    }
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        ShippedFolder folder;
        write_whole(folder.path() / "Media/Zolp-dat1.txt", s.parts[0]);
        if (s.parts.size() > 1) write_whole(folder.path() / "Media/Zolp-dat2.txt", s.parts[1]);
        else fs::remove(folder.path() / "Media/Zolp-dat2.txt");
        const Outcome r = start(folder.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.said, "");
    }
    // The menu tests' game folder starts the whole program too.
    ShippedFolder menu_fixture;
    fs::remove_all(menu_fixture.path() / "Media");
    fs::copy(fs::path(ZOLP_TEST_DATA) / "flow_menu/Media", menu_fixture.path() / "Media");
    const Outcome r = start(menu_fixture.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.said, "");
}

TEST(ConfigurationCheck, WithoutAConfigurationFileTheGameRunsOnItsDefaults) {
    // The programs deal with a folder without one before the game starts; the
    // headless driver, and the tests, start from such bare folders.
    ShippedFolder folder;
    fs::remove(folder.path() / "Media/Zolp-dat1.txt");
    const Outcome r = start(folder.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.said, "");
}

}  // namespace
}  // namespace zolp::test
