// The start-up's check of the configuration: a configuration that leaves the
// game without keys to act with, a menu or its maps ends the program with one
// line on stderr and status 1; every configuration the game ships or is
// fuzzed from starts as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "flow/main_program.h"
#include "maps_shipped_game.h"
#include "test_keys.h"

namespace zolp::test {
namespace {

struct Outcome {
    int status = -1;
    std::string said;  // stderr
};

// The whole program, as a player starts it, up to the title's wait for a
// key. The folder's copy gives the working folder back.
Outcome start(const fs::path& folder) {
    HeadlessBackend backend(test_keys::script_of("end 1000\n"));
    ::testing::internal::CaptureStderr();
    Outcome r;
    r.status = AvvioPROGRAMMA(backend, Build::Desktop, folder.string(), 1);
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
const char* const kNoMap99 =
    "no map 99, the set's last, in Media/Zolp-sch1-mappe.txt (a =MAPPE line gives the last map; without one it is 99)";

struct Case {
    const char* what;
    std::string configuration;  // the first configuration file
    std::vector<std::string> missing;
};

TEST(ConfigurationCheck, AConfigurationThatCannotRunTheGameIsRefusedOnOneLine) {
    std::string other_set = read_whole(shipped_media("Zolp-dat1.txt"));
    other_set.replace(other_set.find("=MAPPE sch1"), 11, "=MAPPE none");
    const Case cases[] = {
        {"garbled", garbled(), {kNoDirectionKeys, kNoB, kNoMenu, kNoMap99}},
        {"cut short", cut_short(), {kNoDirectionKeys, kNoB, kNoMenu, kNoMap99}},
        {"empty", "", {kNoDirectionKeys, kNoB, kNoMenu, kNoMap99}},
        {"without the keys", shipped_without({"=TASTI", "=TASGP", "=TASCE"}), {kNoDirectionKeys, kNoB}},
        {"without button B", shipped_without({"=TASGP   48 BB", "=TASCE   48 BB"}), {kNoB}},
        {"without the menu's entries", shipped_without({"=MENUT"}), {kNoMenu}},
        {"without the menu's texts", shipped_without({"=MENU0", "=MENU1"}), {kNoMenuTexts}},
        {"without the maps section", shipped_without({"=MAPPE"}), {kNoMap99}},
        {"with a map set that has no map file",
         other_set,
         {"no map file Media/Zolp-none-mappe.txt for the map set \"none\" (a =MAPPE line names the set; without one "
          "it is sch1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedFolder folder;
        write_whole(folder.path() / "Media/Zolp-dat1.txt", c.configuration);
        const Outcome r = start(folder.path());
        EXPECT_EQ(r.status, 1);
        std::string expected = "zolp: " + (folder.path() / "Media/Zolp-dat1.txt").string() +
                               ": the game cannot start on its configuration (this file, then "
                               "Media/Zolp-dat2.txt): it has ";
        for (std::size_t i = 0; i < c.missing.size(); ++i) expected += (i == 0 ? "" : "; ") + c.missing[i];
        EXPECT_EQ(r.said, expected + "\n");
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
