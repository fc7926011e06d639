// The program entry: what each build hands the runtime, seen in a whole run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_data_check.h"
#include "flow/main_program.h"
#include "platform/headless/headless_backend.h"
#include "state_test_game.h"
#include "test_keys.h"

namespace zolp {
namespace {

// The sounds that a run up to the title's wait for a key plays, started
// from a folder without data (stereo on, the figure never drawn: fully left).
std::vector<std::string> title_sounds(Build build) {
    test::TempFolder folder;
    test::InFolder keep_working_folder(test::fs::current_path());
    HeadlessBackend backend(test_keys::script_of("end 1000\n"));
    std::vector<DrawCall> calls;
    AvvioPROGRAMMA(backend, build, folder.path().string(), 1, {}, &calls);
    std::vector<std::string> sounds;
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Kind::Sound) sounds.push_back(describe(c));
    return sounds;
}

TEST(ProgramEntry, TheHandheldPlaysSoundsCentredTheDesktopPansThem) {
    EXPECT_EQ(title_sounds(Build::Desktop), std::vector<std::string>{"sound 12 pan=-1 volume=1"});
    EXPECT_EQ(title_sounds(Build::Handheld), std::vector<std::string>{"sound 12 pan=0 volume=1"})
        << "the volume still follows the distance";
}

TEST(ProgramEntry, GameDataIsTheConfigurationFileInMedia) {
    test::TempFolder bare;
    EXPECT_NE(missing_game_data(bare.path().string()), "");
    test::TempFolder configured(test::TempFolder::Files{{"Media/Zolp-dat1.txt", {"=FINE!"}}});
    EXPECT_EQ(missing_game_data(configured.path().string()), "") << "sheets and sounds are not needed";
}

}  // namespace
}  // namespace zolp
