// The level end of an ordinary run: the map's records, compared as
// fixed-width texts, the records line and the replay line written when a
// record falls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow_play_test_game.h"
#include "full_disk.h"

namespace zolp {
namespace {

using play_test::PlayGame;

// The fixture's runs: map 0 in 2 steps for 25 points and 1.1 seconds
// ("0001"), map 1 in 5 steps for 100 points and map 2 in 5 steps for -5
// points, both in 3.5 seconds ("0003").
struct Case {
    const char* name;
    Number map;
    const char* records;  // the map's records line before the run
    Number clock;         // play time already spent on the map
    const char* written;  // the records line after the level end
    bool replay;          // the run's moves became the map's replay
    std::vector<const char*> messages;
};

const Case kCases[] = {
    {"all three fall", 0, "00 0005 AAA 0010 BBB 0100 CCC ", 0, "00 0002 ZED 0025 ZED 0001 ZED ", true,
     {"RECORD Steps!!!", "RECORD Score!!!", "RECORD Time!!!"}},
    {"fewer steps only", 0, "00 0003 AAA 0030 BBB 0000 CCC ", 0, "00 0002 ZED 0030 BBB 0000 CCC ", true,
     {"RECORD Steps!!!"}},
    {"equal steps do not take it", 0, "00 0002 AAA 0010 BBB 0100 CCC ", 0, "00 0002 AAA 0025 ZED 0001 ZED ", false,
     {"RECORD Score!!!", "RECORD Time!!!"}},
    {"no record", 0, "00 0001 AAA 9999 BBB 0000 CCC ", 0, "00 0001 AAA 9999 BBB 0000 CCC ", false, {}},
    {"0100 beats 0099", 1, "01 0001 AAA 0099 BBB 0000 CCC ", 0, "01 0001 AAA 0100 ZED 0000 CCC ", false,
     {"RECORD Score!!!"}},
    {"00-5 sorts below 0000", 2, "02 0001 AAA 0000 BBB 0000 CCC ", 0, "02 0001 AAA 0000 BBB 0000 CCC ", false, {}},
    {"0059 beats 0100", 0, "00 0001 AAA 9999 BBB 0100 CCC ", 58.5, "00 0001 AAA 9999 BBB 0059 ZED ", false,
     {"RECORD Time!!!"}},
    {"a missing line is taken whole", 0, "", 0, "00 0002 ZED 0025 ZED 0001 ZED ", true,
     {"RECORD Steps!!!", "RECORD Score!!!", "RECORD Time!!!"}},
    {"a cut line is taken whole", 0, "00 0005 AAA 0010 BBB 0100", 0, "00 0002 ZED 0025 ZED 0001 ZED ", true,
     {"RECORD Steps!!!", "RECORD Score!!!", "RECORD Time!!!"}},
    // Field by field: what the line still holds is compared, what is cut off
    // falls to the run.
    {"a line cut after the steps keeps their record and replay", 0, "00 0001 AAA", 0,
     "00 0001 AAA 0025 ZED 0001 ZED ", false, {"RECORD Score!!!", "RECORD Time!!!"}},
    {"a line cut in a holder's name keeps the columns", 0, "00 0001 AA", 0, "00 0001 AA  0025 ZED 0001 ZED ", false,
     {"RECORD Score!!!", "RECORD Time!!!"}},
    {"a line cut before the time keeps the points", 0, "00 0001 AAA 0030 BBB 01", 0, "00 0001 AAA 0030 BBB 0001 ZED ",
     false, {"RECORD Time!!!"}},
};

TEST(LevelEndRecords, EveryRecordThatFallsIsWrittenAndShown) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const bool falls = !c.messages.empty();
        const std::string stored_replay = "0000";
        // A record waits for a key; without one a wait would end the program.
        PlayGame play(play_test::walk_right(c.map == 0 ? 2 : 5) + (falls ? "press 57\n" : ""),
                      {{play_test::kRecordsFile, static_cast<int>(c.map), c.records},
                       {play_test::kReplayFile, static_cast<int>(c.map), stored_replay}});
        play.s.map = c.map;
        play.enter_play();
        play.s.tempo = c.clock;
        ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
        play.drawn_text();
        const auto frames = play.rt.frames_presented();

        EXPECT_EQ(level_end(play.g), EntryPoint::NextMap);

        EXPECT_EQ(play.lines(play_test::kRecordsFile).at(static_cast<std::size_t>(c.map)), c.written);
        EXPECT_EQ(play.lines(play_test::kReplayFile).at(static_cast<std::size_t>(c.map)),
                  c.replay ? play.s.mosse_Str : stored_replay);
        EXPECT_EQ(play.s.scrive, falls ? 1 : 0);
        EXPECT_EQ(play.rt.frames_presented(), frames + (falls ? 1 : 0)) << "nothing presented without a record";
        const std::string drawn = play.drawn_text();
        for (const char* message : c.messages) EXPECT_NE(drawn.find(message), std::string::npos) << message;
        if (!falls) {
            EXPECT_EQ(drawn.find("RECORD"), std::string::npos);
        }
    }
}

TEST(LevelEndRecords, TheRunsFiguresAreFixedWidthTexts) {
    PlayGame play(play_test::walk_right(5) + "press 57\n");
    play.s.map = 2;
    play.enter_play();
    play.run(EntryPoint::FrameHead, EntryPoint::NextMap);
    EXPECT_EQ(play.s.gpassi_Str, "0005");
    EXPECT_EQ(play.s.gpunti_Str, "00-5");
    EXPECT_EQ(play.s.gtempo_Str, "0003");
    EXPECT_EQ(play.s.rpassi_Str, "0005");
    EXPECT_EQ(play.s.rn1_Str, "AAA");
}

// The points field has four columns: a run of 10,000 points or more counts as
// 9999, so that every later field keeps its columns and stays comparable.
TEST(LevelEndRecords, PointsAbove9999CountAs9999) {
    struct Case {
        const char* records;
        Number punti;
        const char* written;
    };
    const Case cases[] = {
        {"00 0001 AAA 0010 BBB 0000 CCC ", 10000, "00 0001 AAA 9999 ZED 0000 CCC "},
        {"00 0001 AAA 0010 BBB 0000 CCC ", 123456, "00 0001 AAA 9999 ZED 0000 CCC "},
        {"00 0001 AAA 9999 BBB 0000 CCC ", 10000, "00 0001 AAA 9999 BBB 0000 CCC "},  // equal: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.punti);
        const bool falls = std::string(c.records) != c.written;
        PlayGame play(play_test::walk_right(2) + (falls ? "press 57\n" : ""), {{play_test::kRecordsFile, 0, c.records}});
        play.s.map = 0;
        play.enter_play();
        ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
        play.s.punti = c.punti;
        level_end(play.g);
        EXPECT_EQ(play.s.gpunti_Str, "9999");
        const std::string line = play.lines(play_test::kRecordsFile).at(0);
        EXPECT_EQ(line, c.written);
        EXPECT_EQ(line.size(), 30u);
    }
}

TEST(LevelEndRecords, AShortNameKeepsTheLinesColumns) {
    // The name entry can leave a two-letter name; the records line must
    // still hold three bytes there, or every later field would shift.
    PlayGame play(play_test::walk_right(2) + "press 57\n",
                  {{play_test::kRecordsFile, 0, "00 0005 AAA 0010 BBB 0100 CCC "}});
    play.s.map = 0;
    play.enter_play();
    play.s.nome_Str = "ZE";
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    level_end(play.g);
    EXPECT_EQ(play.lines(play_test::kRecordsFile).at(0), "00 0002 ZE  0025 ZE  0001 ZE  ");
}

// A records screen whose save does not reach the disk says so at its top,
// centred in the notices' large letters, in the language in force, over the
// same records; the files on the disk stay as they were, and the lines held
// in memory reach the disk at the next write-back once it has room.
TEST(LevelEndRecords, ASaveThatFailsIsShownOnTheRecordsScreen) {
    struct Case {
        const char* name;
        const char* full;  // the part of the path of the files that cannot be written
        Number lingua;
        const char* notice;
    };
    const Case cases[] = {
        {"a full disk, Italian", "", 0, "RECORD NON SALVATI!"},
        {"a full disk, English", "", 1, "RECORDS NOT SAVED!"},
        {"only the replays", "memo", 1, "RECORDS NOT SAVED!"},
        {"only the records", "punti", 0, "RECORD NON SALVATI!"},
    };
    const std::string records = "00 0005 AAA 0010 BBB 0100 CCC ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGame play(play_test::walk_right(2) + "press 57\n", {{play_test::kRecordsFile, 0, records}});
        test::FullDisk disk(play.rt, c.full);
        const std::string records_before = test::FullDisk::bytes(play_test::kRecordsFile);
        const std::string replays_before = test::FullDisk::bytes(play_test::kReplayFile);
        play.s.map = 0;
        play.s.lingua = c.lingua;
        play.enter_play();
        ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
        play.calls.clear();
        const auto frames = play.rt.frames_presented();

        EXPECT_EQ(level_end(play.g), EntryPoint::NextMap);

        EXPECT_EQ(play.rt.frames_presented(), frames + 1) << "the one records screen";
        // The panel's texts, the records that fell, then the notice.
        const auto texts = test::drawn_texts(play.calls, play_test::kFontAnchor);
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[texts.size() - 4].text, "RECORD " + play.s.testi_Str(4, c.lingua) + "!!!");
        const test::DrawnText& notice = texts.back();
        EXPECT_EQ(notice.text, c.notice);
        EXPECT_EQ(notice.y, 8);
        EXPECT_EQ(notice.zoom, 1.5);
        EXPECT_EQ(notice.x, 160 - (static_cast<int>(std::string(c.notice).size()) + 1) * 8) << "centred";
        EXPECT_EQ(play.calls.back().kind, DrawCall::Kind::Present);
        if (std::string(c.full) != "memo") {
            EXPECT_EQ(test::FullDisk::bytes(play_test::kRecordsFile), records_before);
        }
        if (std::string(c.full) != "punti") {
            EXPECT_EQ(test::FullDisk::bytes(play_test::kReplayFile), replays_before);
        }

        disk.set_full(false);
        EXPECT_EQ(play.lines(play_test::kRecordsFile).at(0), "00 0002 ZED 0025 ZED 0001 ZED ");
        EXPECT_EQ(play.lines(play_test::kReplayFile).at(0), play.s.mosse_Str);
    }
}

// With room on the disk the records screen is as it always was.
TEST(LevelEndRecords, ASaveThatWorksShowsOnlyTheRecords) {
    PlayGame play(play_test::walk_right(2) + "press 57\n",
                  {{play_test::kRecordsFile, 0, "00 0005 AAA 0010 BBB 0100 CCC "}});
    play.s.map = 0;
    play.enter_play();
    ASSERT_EQ(play.run(EntryPoint::FrameHead, EntryPoint::LevelEnd), EntryPoint::LevelEnd);
    play.drawn_text();
    level_end(play.g);
    const std::string drawn = play.drawn_text();
    const std::string records = "RECORD Steps!!!RECORD Score!!!RECORD Time!!!";
    EXPECT_EQ(drawn.substr(drawn.size() - records.size()), records) << "the last text drawn";
    EXPECT_EQ(test::FullDisk::bytes(play_test::kRecordsFile).find("00 0002 ZED 0025 ZED 0001 ZED \r\n"), 0u)
        << "on the disk before anything else is read";
}

}  // namespace
}  // namespace zolp
