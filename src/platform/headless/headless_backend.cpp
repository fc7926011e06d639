/*
 * Drives the game without devices: a tick advances on each shown frame and each poll rest, the key
 * script says which keys are held on each tick, key waits take the script's presses in order, and
 * the clock moves only by requested sleeps. Chosen ticks are saved as PNG, and a used-up script
 * ends the program through ProgramExit 0.
 */
#include "platform/headless/headless_backend.h"

#include <cstdio>
#include <utility>

#include "platform/program_exit.h"

namespace zolp {

HeadlessBackend::HeadlessBackend(KeyScript script) : script_(std::move(script)) {}

void HeadlessBackend::capture_frames(TickList ticks, std::string folder) {
    captures_ = std::move(ticks);
    capture_folder_ = std::move(folder);
}

void HeadlessBackend::open_display(int width, int height, bool fullscreen) {
    displays_.push_back({width, height, fullscreen});
}

InputEvent HeadlessBackend::pump_input(KeyStates& held, KeyStates& pressed, std::vector<int>& typed) {
    script_.held_at(tick_, held);
    // A key held on this tick and not at the last refresh was pressed: a
    // hold of one tick is a tap.
    for (std::size_t i = 0; i < held.size(); ++i) pressed[i] = held[i] & ~held_before_[i];
    held_before_ = held;
    // A press taken by the last key wait is delivered once on top of the script's holds: held and
    // pressed for this call, then cleared.
    if (pending_press_ >= 0) {
        held[static_cast<std::size_t>(pending_press_)] = 1;
        pressed[static_cast<std::size_t>(pending_press_)] = 1;
        // A key without a character is typed as Enter.
        const int character = character_of_scan_code(pending_press_);
        typed.push_back(character != 0 ? character : 13);
        pending_press_ = -1;
    }
    return InputEvent::None;
}

void HeadlessBackend::show(const render::Image& frame) {
    // The frame is checked against its own tick before next_tick moves on, so frame-5.png is the
    // frame shown on tick 5.
    if (captures_.contains(tick_)) {
        const std::string path = capture_folder_ + "/frame-" + std::to_string(tick_) + ".png";
        if (!render::save_png(path, frame)) std::fprintf(stderr, "zolp-headless: cannot write %s\n", path.c_str());
    }
    if (keep_last_frame_) last_frame_ = frame;
    next_tick();
}

void HeadlessBackend::sleep_ns(std::int64_t ns) {
    if (ns > 0) clock_ns_ += ns;
}

void HeadlessBackend::wait_input(std::int64_t ns, WaitReason why) {
    sleep_ns(ns);
    // A poll rest counts as a tick, like a shown frame; only a wait for a key consumes a press.
    if (why == WaitReason::Poll) {
        next_tick();
        return;
    }
    if (next_press_ < script_.presses.size()) {
        pending_press_ = script_.presses[next_press_++];
    } else if (end_with_script_) {
        throw ProgramExit{0};  // nothing left to press: the script is used up
    }
}

SoundFile HeadlessBackend::load_sound(int slot, const std::string& path, int) {
    std::vector<unsigned char> wav;
    const SoundFile read = read_sound_file(path, wav);
    // A slot outside the 128 tracked is still read and reported, but not recorded.
    if (slot >= 0 && slot < static_cast<int>(sounds_.size()))
        sounds_[static_cast<std::size_t>(slot)] = read == SoundFile::Fits;
    return read;
}

bool HeadlessBackend::sound_loaded(int slot) const {
    return slot >= 0 && slot < static_cast<int>(sounds_.size()) && sounds_[static_cast<std::size_t>(slot)];
}

void HeadlessBackend::next_tick() {
    ++tick_;
    // Past the end tick, an explicit end stops at once; otherwise the program runs on until every
    // press has been used.
    if (!end_with_script_ || tick_ <= script_.end) return;
    if (script_.explicit_end || next_press_ >= script_.presses.size()) throw ProgramExit{0};
}

}  // namespace zolp
