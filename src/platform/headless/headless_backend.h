// A platform without window, sound device or sleeping: keys come from a key
// script, time is virtual, and chosen frames can be written as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/key_script.h"
#include "platform/headless/tick_list.h"

namespace zolp {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(KeyScript script = {});

    // Frames to write as PNG files "frame-<tick>.png" into `folder`.
    void capture_frames(TickList ticks, std::string folder);
    // Stops the program through the runtime's ordinary end when the script is
    // used up (on by default; tests that drive the runtime directly switch it off).
    void set_end_with_script(bool on) { end_with_script_ = on; }
    // Keeps a copy of every shown frame for last_frame() (on by default; a
    // benchmark that never looks at the frames switches it off and spares
    // a full-screen copy per frame).
    void set_keep_last_frame(bool on) {
        keep_last_frame_ = on;
        if (!on) last_frame_ = {};
    }

    void open_display(int width, int height, bool fullscreen) override;
    InputEvent pump_input(KeyStates& held, KeyStates& pressed, std::vector<int>& typed) override;
    void show(const render::Image& frame) override;
    std::int64_t clock_ns() override { return clock_ns_; }
    void sleep_ns(std::int64_t ns) override;
    void wait_input(std::int64_t ns, WaitReason why) override;
    SoundFile load_sound(int slot, const std::string& path, int voices) override;
    void play_sound(int, SoundLevels) override {}
    void stop_all_sounds() override {}

    std::uint64_t tick() const { return tick_; }
    // What the program asked of the display, and the sound slots that loaded.
    struct Display { int width = 0, height = 0; bool fullscreen = false; };
    const std::vector<Display>& displays() const { return displays_; }
    bool sound_loaded(int slot) const;
    // The last shown frame; empty while frames are not kept.
    const render::Image& last_frame() const { return last_frame_; }

private:
    void next_tick();

    KeyScript script_;
    KeyStates held_before_{};  // the script's keys at the last refresh
    std::uint64_t tick_ = 0;
    std::size_t next_press_ = 0;
    int pending_press_ = -1;
    std::int64_t clock_ns_ = 0;
    bool end_with_script_ = true;
    bool keep_last_frame_ = true;
    TickList captures_;
    std::string capture_folder_;
    std::vector<Display> displays_;
    std::vector<bool> sounds_ = std::vector<bool>(128, false);
    render::Image last_frame_;
};

}  // namespace zolp
