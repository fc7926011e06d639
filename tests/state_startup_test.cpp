// The whole start-up: defaults, both configuration files and the player file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "state/player_data.h"
#include "state/player_file_writing.h"
#include "state/startup_settings.h"
#include "state_test_game.h"

namespace zolp {
namespace {

using Lines = std::vector<std::string>;

// Runs the start-up in `folder` on a fresh game.
class StartUp {
public:
    // Impostazioni runs in the constructor. in_ is declared before game_, so both the game and the
    // start-up see the test folder as the working directory.
    explicit StartUp(const test::fs::path& folder) : in_(folder) { Impostazioni(game_.g); }
    State& s() { return game_.g.s; }
    test::TestGame& game() { return game_; }

private:
    test::InFolder in_;
    test::TestGame game_;
};

// Each piece is stored at its first character's code minus 35. Four pieces take sprites 1 to 4 and
// leave spr at 5. The colour packs three parts: 16 + 16 * 256 + 48 * 65536 = 3149840.
TEST(Impostazioni, ReadsBothConfigurationFilesInOrder) {
    StartUp run(test::state_data("startup"));
    State& s = run.s();

    EXPECT_EQ(s.nome_Str, "ZED");
    EXPECT_EQ(s.pezzi_Str('#' - 35), "####001N-");
    EXPECT_EQ(s.pezzi_Str('$' - 35), "$$$$002O-");
    EXPECT_EQ(s.pezzi_Str(';' - 35), ";<=>003C7");
    EXPECT_EQ(s.pezzi_Str('%' - 35), "%%%%004PP");
    EXPECT_EQ(s.spr, 5);
    EXPECT_EQ(s.chvuoto, 0);
    EXPECT_EQ(s.chuovo, 1);
    EXPECT_EQ(s.chuovo2, 2) << "the second file names the last piece of the first";
    EXPECT_EQ(s.ttmenu, 11);
    EXPECT_EQ(s.menu_Str(0, 0), "Gioca");
    EXPECT_EQ(s.menu_Str(0, 1), "Play");
    EXPECT_EQ(s.testi_Str(14, 1), "on");
    EXPECT_EQ(s.rotaz_Str, "05830583");
    EXPECT_EQ(s.pressioni(0), 200);
    EXPECT_EQ(s.pressioni(9), 28);
    EXPECT_TRUE(run.game().backend.sound_loaded(2));
    EXPECT_EQ(s.lfps, 30);
    EXPECT_EQ(s.mapset_Str, "sch2");
    EXPECT_EQ(s.mapmax, 20);
    EXPECT_EQ(s.coloresfondo, 16 + 16 * 256 + 48 * 65536);

    EXPECT_EQ(s.fix069, 0) << "line 0 is never read";
    EXPECT_EQ(s.zoom, 1) << "nothing after the end entry is read";
}

TEST(Impostazioni, ThePlayerFileDecidesTheOptionsAndTurboTheKeyPeriod) {
    // The configuration switches sounds, walls, glass and turbo off; the
    // player file holds them on (inverted), turbo on and Italian.
    StartUp run(test::state_data("startup"));
    State& s = run.s();
    // The player file switches turbo on, which halves ogni from the default 4 to 2.
    EXPECT_EQ(s.suoni, 1);
    EXPECT_EQ(s.mostramuri, 1);
    EXPECT_EQ(s.vetri, 1);
    EXPECT_EQ(s.turbo, 1);
    EXPECT_EQ(s.lingua, 0);
    EXPECT_EQ(s.ogni, 2);
    EXPECT_EQ(s.volumemax, 1) << "no positional sound";
    EXPECT_EQ(s.volumebase, 1);
}

TEST(Impostazioni, EndsWithABlackBackBufferAndNoInfoText) {
    StartUp run(test::state_data("startup"));
    EXPECT_EQ(run.s().info_Str, "");
    // The pixel where the last sheet's red pixel would show is opaque black, so the back buffer
    // was cleared.
    const render::Image& screen = run.game().rt.renderer().screen();
    EXPECT_EQ(screen.at(1, 1), 0xFF000000u) << "the last sheet no longer shows";
}

// With no file at all, every setting keeps its default. The volume of 1.5 is the same one that a
// STER 01 entry gives.
TEST(Impostazioni, WithoutAnyFileKeepsTheDefaults) {
    test::TempFolder folder;
    StartUp run(folder.path());
    State& s = run.s();
    EXPECT_EQ(s.nome_Str, "NO_");
    EXPECT_EQ(s.suoni, 1);
    EXPECT_EQ(s.mostramuri, 1);
    EXPECT_EQ(s.vetri, 1);
    EXPECT_EQ(s.turbo, 0);
    EXPECT_EQ(s.lingua, 1);
    EXPECT_EQ(s.ogni, 4);
    EXPECT_EQ(s.volumemax, static_cast<Number>(1.5));
    EXPECT_EQ(s.volumebase, static_cast<Number>(1.5));
    EXPECT_EQ(s.lfps, 30) << "a configuration without a frame rate plays at 30";
    EXPECT_EQ(s.ttmenu, -1);
    EXPECT_EQ(s.mapset_Str, "sch1");
    EXPECT_EQ(s.spr, 1);
    EXPECT_EQ(s.sx, 20);

    // GiocatoreDATI is run apart from the start-up, because the progress is only read on request.
    GiocatoreDATI(run.game().g);
    EXPECT_EQ(s.map2, 0) << "no progress lines: no progress";
}

TEST(Impostazioni, AnEndEntryStopsOnlyItsOwnFile) {
    test::TempFolder folder({
        {"Media/Zolp-dat1.txt", {"header", "=FINE!", "=SETTA LFPS 45"}},
        {"Media/Zolp-dat2.txt", {"header", "=SETTA ZOOM 03", "=fine!", "=SETTA MAPP 01"}},
    });
    StartUp run(folder.path());
    EXPECT_EQ(run.s().lfps, 30) << "45 was never read";
    EXPECT_EQ(run.s().zoom, 3);
    EXPECT_EQ(run.s().mappafissa, 0);
}

TEST(Impostazioni, ReadsNoLineAfter255) {
    Lines lines(255, "comment");
    lines.push_back("=SETTA ZOOM 03");  // line 255
    lines.push_back("=SETTA LFPS 45");  // line 256
    test::TempFolder folder({{"Media/Zolp-dat2.txt", lines}});
    StartUp run(folder.path());
    EXPECT_EQ(run.s().zoom, 3);
    EXPECT_EQ(run.s().lfps, 30) << "45 was never read";
}

TEST(Impostazioni, AFrameRateThatIsNotPositivePlaysAt30) {
    for (const char* line : {"=SETTA LFPS 00", "=SETTA LFPS -5", "=SETTA LFPS 07"}) {
        test::TempFolder folder({{"Media/Zolp-dat1.txt", {"header", line}}});
        StartUp run(folder.path());
        // line[13] is the second digit after "=SETTA LFPS ", which is 7 only for "07". Zero and -5
        // fall back to 30.
        EXPECT_EQ(run.s().lfps, line[13] == '7' ? 7 : 30) << line;
    }
}

// STER 01 and a missing STER entry both give 1.5, 00 gives 1, and 02 gives 0. volumemax and
// volumebase take the same value each time.
TEST(Impostazioni, DerivesTheVolumeFromPositionalSound) {
    struct Case {
        Lines configuration;
        Number volume;
    };
    const Case cases[] = {
        {{"header"}, static_cast<Number>(1.5)},
        {{"header", "=SETTA STER 01"}, static_cast<Number>(1.5)},
        {{"header", "=SETTA STER 00"}, 1},
        {{"header", "=SETTA STER 02"}, 0},
    };
    for (const Case& c : cases) {
        test::TempFolder folder({{"Media/Zolp-dat1.txt", c.configuration}});
        StartUp run(folder.path());
        EXPECT_EQ(run.s().volumemax, c.volume) << c.configuration.back();
        EXPECT_EQ(run.s().volumebase, c.volume) << c.configuration.back();
    }
}

TEST(PlayerFile, TakesTheFirstThreeCharactersOfTheNameLine) {
    const std::pair<Lines, const char*> cases[] = {
        {{"AB"}, "PL1"},   {{"ABCDE"}, "ABC"}, {{"A B"}, "A B"},
        {{"GOR"}, "GOR"},  {{""}, "NO_"},      {{}, "NO_"},  // the last: an empty file
    };
    for (const auto& [lines, name] : cases) {
        test::TempFolder folder({{"Media/Zolp-gioc.txt", lines}});
        StartUp run(folder.path());
        EXPECT_EQ(run.s().nome_Str, name) << (lines.empty() ? "(empty file)" : lines[0]);
    }
}

TEST(PlayerFile, OptionsOverrideTheConfigurationAndMissingLinesMeanTheDefaults) {
    struct Case {
        Lines player;
        Number suoni, mostramuri, vetri, turbo, lingua, ogni;
    };
    const Case cases[] = {
        {{"PLA", "A", "A", "0", "0", "0", "0", "0"}, 1, 1, 1, 0, 1, 4},
        {{"PLA", "A", "A", "1", "1", "1", "1", "1"}, 0, 0, 0, 1, 0, 2},
        {{"PLA"}, 1, 1, 1, 0, 1, 4},
        // A number that stands for no option (hand-edited) gives the option
        // as a missing line does; 2 on an inverted line stands for 1.
        {{"PLA", "A", "A", "2", "x", "-1", "2", "3"}, 1, 1, 1, 0, 1, 4},
        {{"PLA", "A", "A", "1", "1", "-1", "1", "-1"}, 0, 0, 1, 1, 1, 2},
        {{"PLA", "A", "A", "7", "99999", "1", "-1", "0.5"}, 1, 1, 0, 0, 1, 4},
    };
    // The configuration says the opposite of the defaults every time.
    const Lines configuration = {"header", "=SETTA AUDI 00", "=SETTA MURI 00",
                                 "=SETTA VETR NO", "=SETTA TURB 01"};
    // The configuration sets every option against its default, so a case that expects the default
    // shows that the player file was still read over the configuration.
    for (const Case& c : cases) {
        test::TempFolder folder(
            {{"Media/Zolp-gioc.txt", c.player}, {"Media/Zolp-dat1.txt", configuration}});
        StartUp run(folder.path());
        const State& s = run.s();
        const std::string label = c.player.size() > 3 ? c.player[3] : "(no options)";
        EXPECT_EQ(s.suoni, c.suoni) << label;
        EXPECT_EQ(s.mostramuri, c.mostramuri) << label;
        EXPECT_EQ(s.vetri, c.vetri) << label;
        EXPECT_EQ(s.turbo, c.turbo) << label;
        EXPECT_EQ(s.lingua, c.lingua) << label;
        EXPECT_EQ(s.ogni, c.ogni) << label;
    }
}

TEST(GiocatoreDATI, ReadsTheProgressFromTwoLetters) {
    struct Case {
        Lines player;
        Number ma1, ma2, map2;
    };
    const Case cases[] = {
        {{"PLA", "B", "D"}, 10, 3, 13},
        {{"PLA", "J", "J"}, 90, 9, 99},
        {{"PLA", "AX", "C?"}, 0, 2, 2},
        // Without a letter A to J in both lines the progress is 0.
        {{"PLA", "a", "A"}, 0, 0, 0},
        {{"PLA", "B", "d"}, 0, 0, 0},
        {{"PLA", "K", "A"}, 0, 0, 0},
        {{"PLA", "7", "?"}, 0, 0, 0},
        {{"PLA", "", "C"}, 0, 0, 0},
        {{"PLA"}, 0, 0, 0},
        {{}, 0, 0, 0},  // an empty file
    };
    for (const Case& c : cases) {
        test::TempFolder folder({{"Media/Zolp-gioc.txt", c.player}});
        StartUp run(folder.path());
        GiocatoreDATI(run.game().g);
        const State& s = run.s();
        const std::string label = c.player.size() > 1 ? c.player[1] : "(no progress)";
        EXPECT_EQ(s.ma1, c.ma1) << label;
        EXPECT_EQ(s.ma2, c.ma2) << label;
        EXPECT_EQ(s.map2, c.map2) << label;
    }
}

// A player file that is missing, empty or damaged offers map 0, and the
// first write of the progress or of the options gives it every line of its
// layout that it lacks; the lines it holds stay.
TEST(PlayerFile, AMissingOrDamagedFileOffersMap0AndTheFirstSaveWritesItsWholeLayout) {
    struct Case {
        const char* name;
        bool exists;
        Lines player;
    };
    const Case cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"lower case", true, {"BOB", "b", "d"}},
        {"garbage", true, {"BOB", "7", "?"}},
    };
    enum class Save { Options, Progress };
    for (const Case& c : cases) {
        for (const Save save : {Save::Options, Save::Progress}) {
            SCOPED_TRACE(testing::Message() << c.name << (save == Save::Options ? ", options" : ", progress"));
            test::TempFolder::Files files;
            if (c.exists) files.push_back({"Media/Zolp-gioc.txt", c.player});
            test::TempFolder folder(files);
            Lines written;
            {
                StartUp run(folder.path());
                Game& g = run.game().g;
                GiocatoreDATI(g);
                EXPECT_EQ(g.s.map2, 0);
                g.s.turbo = 1;
                if (save == Save::Options) {
                    store_options(g);
                } else {
                    g.s.map = 14;
                    store_progress(g);
                }
                ASSERT_TRUE(run.game().rt.line_store().flush());
                std::ifstream in(folder.path() / "Media/Zolp-gioc.txt", std::ios::binary);
                // Each written line is taken to end in "\r", the character before the newline,
                // which substr drops.
                for (std::string line; std::getline(in, line);) written.push_back(line.substr(0, line.size() - 1));
            }
            // A file with no lines is written as "NO_", "A", "A". Map 14 is saved as "B" and "E",
            // that is 10 * 1 + 4.
            Lines expected = c.player.empty() ? Lines{"NO_", "A", "A"} : c.player;
            if (save == Save::Progress) {
                expected[1] = "B";
                expected[2] = "E";
            }
            for (const char* option : {"0", "0", "0", "1", "0"}) expected.push_back(option);
            EXPECT_EQ(written, expected);

            // The file as written reads back as the game left it.
            StartUp again(folder.path());
            GiocatoreDATI(again.game().g);
            EXPECT_EQ(again.s().map2, save == Save::Progress ? 14 : 0);
            EXPECT_EQ(again.s().turbo, 1);
        }
    }
}

// The next save of the progress also writes the options in force over the
// option lines that stand for no option; the lines that do stand for one stay
// as the file holds them.
TEST(PlayerFile, TheProgressSaveMendsTheOptionLinesThatStandForNoOption) {
    test::TempFolder folder({{"Media/Zolp-gioc.txt", {"BOB", "B", "D", "1", "7", " 1", "-1", "on"}}});
    StartUp run(folder.path());
    Game& g = run.game().g;
    g.s.map = 14;
    store_progress(g);
    ASSERT_TRUE(run.game().rt.line_store().flush());
    Lines written;
    std::ifstream in(folder.path() / "Media/Zolp-gioc.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);) written.push_back(line.substr(0, line.size() - 1));
    EXPECT_EQ(written, (Lines{"BOB", "B", "E", "1", "0", " 1", "0", "on"}));
}

}  // namespace
}  // namespace zolp
