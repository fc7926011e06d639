// Every frame the game shows on the shipped data, hashed and compared with
// the hashes kept in tests/data/frame_hashes/: the whole program through the
// menu, the readme and the demonstration in every view, every stored replay
// watched as from the menu, and replays shown with the whole picture turned.
// Work on the drawing that must not move a pixel is held to them. After an
// intended change of the pictures, run the tests with
// ZOLP_UPDATE_FRAME_HASHES=1 to write the hashes anew, and say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "flow/main_program.h"
#include "maps_shipped_game.h"
#include "platform/render/image.h"
#include "test_keys.h"

namespace zolp::test {
namespace {

#ifdef ZOLP_FLOAT_NUMBERS
constexpr const char* kFlavour = "float";
constexpr Build kBuild = Build::Handheld;
#else
constexpr const char* kFlavour = "double";
constexpr Build kBuild = Build::Desktop;
#endif

// A running hash is kept every this many frames, so that a difference can be
// told apart from its neighbours.
constexpr std::uint64_t kCheckpoint = 100;
constexpr std::uint64_t kPrime = 0x100000001B3ull;
constexpr std::uint64_t kBasis = 0xCBF29CE484222325ull;

// The running hash of the frames of one run, as lines "run frames hash":
// one every kCheckpoint frames and one at the end.
class FrameHashes {
public:
    explicit FrameHashes(std::string run) : run_(std::move(run)) {}

    void add(const render::Image& frame) { add_hash(hash(frame.px.begin(), frame.px.end())); }
    // Adds the frame as it looks turned by 180 degrees: its pixels backwards.
    void add_turned(const render::Image& frame) { add_hash(hash(frame.px.rbegin(), frame.px.rend())); }
    // The lines of the run, the last one for its end.
    std::vector<std::string> finish() {
        if (frames_ % kCheckpoint != 0 || frames_ == 0) checkpoint();
        return lines_;
    }

private:
    template <class It>
    static std::uint64_t hash(It from, It to) {
        std::uint64_t h = kBasis;
        for (; from != to; ++from) h = (h ^ (*from & 0xFFFFFFu)) * kPrime;
        return h;
    }
    void add_hash(std::uint64_t h) {
        running_ = (running_ ^ h) * kPrime;
        if (++frames_ % kCheckpoint == 0) checkpoint();
    }
    void checkpoint() {
        char text[80];
        std::snprintf(text, sizeof text, " %llu %016llx", static_cast<unsigned long long>(frames_),
                      static_cast<unsigned long long>(running_));
        lines_.push_back(run_ + text);
    }

    std::string run_;
    std::uint64_t frames_ = 0;
    std::uint64_t running_ = kBasis;
    std::vector<std::string> lines_;
};

fs::path hashes_file(const std::string& group) {
    return fs::path(ZOLP_TEST_DATA) / "frame_hashes" / (std::string(kFlavour) + "-" + group + ".txt");
}

// Compares the lines of a group of runs with those kept for it, or keeps
// them when asked to.
void expect_kept_hashes(const std::string& group, const std::vector<std::string>& lines) {
    const fs::path file = hashes_file(group);
    if (const char* update = std::getenv("ZOLP_UPDATE_FRAME_HASHES"); update && std::string(update) == "1") {
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines) out << line << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << file;
        GTEST_SKIP() << "frame hashes written to " << file;
    }
    const std::vector<std::string> kept = file_lines(file);
    ASSERT_FALSE(kept.empty()) << "no frame hashes kept in " << file;
    for (std::size_t i = 0; i < std::max(kept.size(), lines.size()); ++i) {
        const std::string want = i < kept.size() ? kept[i] : "(nothing)";
        const std::string got = i < lines.size() ? lines[i] : "(nothing)";
        // "run frames hash": the first line that differs names the run and
        // the frames up to which its pictures changed.
        ASSERT_EQ(got, want) << "frames of " << group << " differ from those kept in " << file
                             << " (line " << i + 1 << ")";
    }
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The whole program on the shipped data with the progress at the last map:
// the title; in the menu the map choice, the records, the language, the
// readme (scrolled and left), the walls and glass switched off and on again;
// the demonstration in the scrolling view, zoomed, turned, with the whole
// picture turned and both information pages; back in the menu with the
// picture still turned, down to the last entry, which ends the program.
constexpr const char* kProgramScript = R"(press 28
press 57
press 57
press 57
press 57
hold 0-30 200
hold 31 205
hold 33 205
hold 35 203
hold 37 208
hold 38-40 48
hold 42 208
hold 44 208
hold 45 48
hold 48 48
hold 50 208
hold 52 208
hold 53 48
hold 60-70 208
hold 80 30
hold 82 208
hold 84 208
hold 86 208
hold 87 48
hold 89 48
hold 91 208
hold 92 48
hold 94 48
hold 96 200
hold 98 200
hold 100 200
hold 102 200
hold 104 200
hold 106 48
hold 200-203 31
hold 260-263 30 31
hold 320-323 38
hold 380-383 48 19
hold 440-443 19
hold 650-680 208
hold 690 48
end 1000
)";

TEST(FrameHashes, TheProgramThroughMenuReadmeAndDemonstration) {
    ShippedFolder folder;
    // The progress line pair: tens "C", units "J", map 29.
    {
        std::ofstream player(folder.path() / "Media" / "Zolp-gioc.txt", std::ios::binary);
        player << "PL1\r\nC\r\nJ\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    }
    WatchedBackend backend(test_keys::script_of(kProgramScript));
    backend.set_keep_last_frame(false);
    FrameHashes hashes("program");
    backend.on_show = [&](const render::Image& frame) { hashes.add(frame); };
    ASSERT_EQ(AvvioPROGRAMMA(backend, kBuild, folder.path().string(), 1), 0);
    expect_kept_hashes("program", hashes.finish());
}

constexpr Number kWatchFromMenu = 111;
constexpr Number kDemonstration = 0;
constexpr int kMostFrames = 30000;

// Watches one run on a fresh game and gives its lines.
std::vector<std::string> watched(const std::string& run, Number map, Number map3, Number video) {
    ShippedGame game;
    game.s.video = video;
    FrameHashes hashes(run);
    game.on_frame([&](const render::Image& frame) { hashes.add(frame); });
    game.watch(map, map3, kMostFrames);
    return hashes.finish();
}

TEST(FrameHashes, EveryStoredReplayAndTheDemonstration) {
    const std::size_t maps = file_lines(shipped_media("Zolp-sch1-memo.txt")).size();
    ASSERT_GT(maps, 0u);
    std::vector<std::string> lines;
    for (std::size_t map = 0; map < maps; ++map)
        append(lines, watched("replay-" + std::to_string(map), static_cast<Number>(map), kWatchFromMenu, 0));
    append(lines, watched("demonstration", 0, kDemonstration, 0));
    expect_kept_hashes("replays", lines);
}

// The whole picture turned by the quarter turns and by an angle between
// them, on a replay with booths (see-through glass) and one with slides.
TEST(FrameHashes, ReplaysWithTheWholePictureTurned) {
    std::vector<std::string> lines;
    for (const int angle : {90, 180, 270, 30})
        for (const int map : {3, 5})
            append(lines, watched("replay-" + std::to_string(map) + "-turned-" + std::to_string(angle),
                                  static_cast<Number>(map), kWatchFromMenu, static_cast<Number>(angle)));
    expect_kept_hashes("turned", lines);
}

// On a black background (the transparent colour, a see-through hole on the
// surface) the whole picture turned by 180 degrees is the plain picture
// turned, frame by frame, see-through pieces over the background included:
// replays in the scrolling view, whose board edges show the background, of
// maps with booth glass and see-through blocks. The pages, drawn unturned
// over the turned board, are left out of the replays.
TEST(FrameHashes, TheHalfTurnedPictureIsThePlainOneTurnedOnABlackBackground) {
    for (const int map : {6, 12, 20}) {
        SCOPED_TRACE(map);
        std::vector<std::string> replays = file_lines(shipped_media("Zolp-sch1-memo.txt"));
        for (std::string& replay : replays) std::erase_if(replay, [](char c) { return c >= 'A' && c <= 'Z'; });
        // The game reads its replays from its own copy of the data.
        const auto watch = [&](Number video, bool turn_back) {
            ShippedGame game;
            {
                std::ofstream memo(game.folder() / "Media" / "Zolp-sch1-memo.txt", std::ios::binary);
                for (const std::string& replay : replays) memo << replay << "\r\n";
            }
            game.s.video = video;
            game.s.coloresfondo = 0;
            FrameHashes hashes("replay");
            game.on_frame([&](const render::Image& frame) {
                if (turn_back) {
                    hashes.add_turned(frame);
                } else {
                    hashes.add(frame);
                }
            });
            game.watch(static_cast<Number>(map), kWatchFromMenu, kMostFrames, 0);
            return hashes.finish();
        };
        EXPECT_EQ(watch(0, true), watch(180, false));
    }
}

}  // namespace
}  // namespace zolp::test
