#include "platform/runtime.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "platform/program_exit.h"
#include "platform/readable_file.h"
#include "platform/runtime_conversions.h"

namespace zolp {

namespace {

constexpr int kSoundSlots = 128;
// Key reads without a presented frame before the runtime rests: a screen
// that polls keys in a loop must not burn a core. A rest lasts until input
// arrives or a frame period has passed, so such a screen takes in its keys
// at once when they change and otherwise about as often as a frame would.
constexpr int kPollsBeforeRest = 64;
// A wait for a key rests until input arrives; as every input ends a rest,
// the bound only says how often a wait that has seen nothing looks again.
constexpr std::int64_t kKeyWaitRestNs = kNanosecondsPerSecond;
constexpr int kCrossfadeSteps = 16;
constexpr std::int64_t kCrossfadeStepNs = kNanosecondsPerSecond / 32;

// The line a number names: its whole part, when that is one of the store's
// lines; NaN names none.
bool line_number(Number line, int& out) {
    if (!(line > -1 && line < LineStore::kLines)) return false;
    out = to_int(line);
    return true;
}

render::Pixel mix(render::Pixel a, render::Pixel b, int t, int steps) {
    auto channel = [&](int shift) {
        const int ca = static_cast<int>((a >> shift) & 0xFFu);
        const int cb = static_cast<int>((b >> shift) & 0xFFu);
        return static_cast<render::Pixel>(ca + (cb - ca) * t / steps) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

Runtime::Runtime(Backend& backend, std::uint32_t seed) : backend_(backend), random_(seed) {}

void Runtime::runtime_startup(const WindowSettings& settings, const std::string& folder) {
    folder_ = folder;
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
        if (ec) std::fprintf(stderr, "zolp: cannot enter the program folder %s: %s\n", folder.c_str(),
                             ec.message().c_str());
    }
    debug_ = settings.debug;
    pan_sounds_ = settings.pan_sounds;
    backend_.open_display(settings.width, settings.height, settings.fullscreen);
    set_frame_rate(settings.frame_rate);
}

void Runtime::set_error(int code) {
    error_ = code;
    if (debug_) std::fprintf(stderr, "zolp: runtime error %d\n", code);
}

void Runtime::end_program() { throw ProgramExit{0}; }

void Runtime::runtime_exit() { throw ProgramExit{0}; }

std::string Runtime::in_program_folder(const std::string& file) const {
    return folder_.empty() ? file : (std::filesystem::path(folder_) / file).string();
}

void Runtime::refuse_game_data(const std::string& file, const std::string& reason) {
    throw ProgramExit(0, in_program_folder(file) + ": " + reason);
}

void Runtime::warn_about_game_data(const std::string& file, const std::string& reason) const {
    std::fprintf(stderr, "zolp: warning: %s: %s\n", in_program_folder(file).c_str(), reason.c_str());
}

bool Runtime::shutdown() {
    if (shut_down_) return files_saved_;
    shut_down_ = true;
    backend_.stop_all_sounds();
    const bool nothing_left = lines_.flush();
    report_write_failures();
    files_saved_ = nothing_left && !lines_dropped_;
    return files_saved_;
}

void Runtime::report_write_failures() {
    for (const LineStore::WriteFailure& failure : lines_.take_failures()) {
        std::fprintf(stderr, "zolp: cannot write %s: %s; %s\n", failure.path.c_str(), failure.reason.c_str(),
                     failure.kept ? "the file is left as it was, the changes are kept to try again"
                                  : "the file is left as it was, the lines put to it are dropped");
        set_error(kErrorLineStore);
        lines_dropped_ |= !failure.kept;
    }
}

std::string Runtime::file_get_line(const std::string& path, Number line) {
    std::string text;
    int number = 0;
    if (!line_number(line, number) || !lines_.get_line(path, number, text)) {
        set_error(kErrorLineStore);
        return "NO_DATA";
    }
    report_write_failures();
    return text;
}

void Runtime::file_put_line(const std::string& path, Number line, const std::string& text) {
    int number = 0;
    if (!line_number(line, number) || !lines_.put_line(path, number, text)) {
        set_error(kErrorLineStore);
        return;
    }
    report_write_failures();
}

bool Runtime::file_flush() {
    const bool written = lines_.flush();
    report_write_failures();
    return written;
}

bool Runtime::file_exists(const std::string& path) const { return readable_file(path); }

std::string Runtime::file_unreadable(const std::string& path) {
    const std::string why = lines_.why_unreadable(path);
    report_write_failures();
    return why;
}

int Runtime::random_int(Number n) {
    const int top = to_int(n);
    if (top <= 0) return 0;
    return std::uniform_int_distribution<int>(0, top)(random_);
}

void Runtime::load_background(const std::string& path) {
    auto picture = render::load_bmp(path);
    has_background_ = picture.has_value();
    if (!picture) return;
    background_ = std::move(*picture);
    renderer_.blit_background(background_);
}

void Runtime::crossfade_to_picture(const std::string& path) {
    auto picture = render::load_bmp(path);
    if (!picture) return;
    // Fade from the frame on show to the picture drawn as it will stand on
    // the screen, then keep the picture as the background.
    render::Renderer target;
    target.blit_background(*picture);
    const render::Image& to = target.screen();
    render::Image step(render::Renderer::kWidth, render::Renderer::kHeight);
    for (int t = 1; t <= kCrossfadeSteps; ++t) {
        for (std::size_t i = 0; i < step.px.size(); ++i) step.px[i] = mix(shown_.px[i], to.px[i], t, kCrossfadeSteps);
        handle_window_and_escape();
        backend_.show(step);
        backend_.sleep_ns(kCrossfadeStepNs);
    }
    shown_ = to;
    background_ = std::move(*picture);
    has_background_ = true;
    renderer_.blit_background(background_);
}

void Runtime::set_transparent_color(Number packed) { renderer_.set_transparent_color(to_int(packed)); }

void Runtime::capture_sprite(Number n, Number x, Number y, Number w, Number h) {
    const int s = to_int(n), px = to_int(x), py = to_int(y), pw = to_int(w), ph = to_int(h);
    if (log_) log({DrawCall::Kind::Capture, s, px, py, pw, ph});
    renderer_.capture_sprite(s, px, py, pw, ph);
}

void Runtime::get_sprite_size(Number n, Number& w, Number& h) const {
    int width = 0, height = 0;
    get_sprite_size(n, width, height);
    w = static_cast<Number>(width);
    h = static_cast<Number>(height);
}

void Runtime::get_sprite_size(Number n, int& w, int& h) const {
    const render::Image* s = renderer_.sprite(to_int(n));
    w = s ? s->w : 0;
    h = s ? s->h : 0;
}

void Runtime::draw_sprite(Number n, Number x, Number y) {
    const int s = to_int(n), px = to_int(x), py = to_int(y);
    if (log_) log({DrawCall::Kind::Sprite, s, px, py});
    renderer_.draw_sprite(s, px, py);
}

void Runtime::draw_sprite_scaled(Number n, Number x, Number y, Number sx, Number sy) {
    const int s = to_int(n), px = to_int(x), py = to_int(y);
    if (log_) log({DrawCall::Kind::Scaled, s, px, py, 0, 0, sx, sy});
    const render::Image* picture = renderer_.sprite(s);
    render::Stretch across, down;
    if (picture && across_.stretch(px, picture->w, sx, across) && down_.stretch(py, picture->h, sy, down))
        renderer_.draw_sprite_scaled(s, across, down);
}

void Runtime::draw_sprite_rotated(Number n, Number x, Number y, Number degrees) {
    const int s = to_int(n), px = to_int(x), py = to_int(y);
    if (log_) log({DrawCall::Kind::Rotated, s, px, py, 0, 0, degrees, 0});
    renderer_.draw_sprite_rotated(s, px, py, turn_of(degrees));
}

bool Runtime::visible_area(int& width, int& height, int& widest, int& tallest) const {
    if (log_) return false;
    width = renderer_.target_width();
    height = renderer_.target_height();
    widest = renderer_.widest_sprite();
    tallest = renderer_.tallest_sprite();
    return true;
}

void Runtime::clear_to_black() {
    if (log_) log({DrawCall::Kind::Clear});
    has_background_ = false;
    renderer_.clear_to_black();
}

void Runtime::set_blend_mode(Number mode) {
    blend_ = mode;
    renderer_.set_blend(blend_of(mode));
}

void Runtime::set_sprite_filtering(Number on) { renderer_.set_filtering(to_int(on) != 0); }

void Runtime::draw_line(Number x1, Number y1, Number x2, Number y2, Number packed) {
    // An upright line's two x are one number: converted once.
    const int ax = to_int(x1);
    draw_line_at(ax, to_int(y1), same_bits(x2, x1) ? ax : to_int(x2), to_int(y2), packed);
}

void Runtime::draw_line_at_in_full(int x1, int y1, int x2, int y2, Number packed) {
    if (!same_bits(packed, line_packed_)) {
        line_packed_ = packed;
        line_colour_ = to_int(packed);
    }
    if (log_) log({DrawCall::Kind::Line, 0, x1, y1, x2, y2, 1, 1, 0, line_colour_});
    renderer_.draw_line(x1, y1, x2, y2, line_colour_);
}

void Runtime::draw_rect(Number x, Number y, Number w, Number h, Number packed) {
    const int px = to_int(x), py = to_int(y), pw = to_int(w), ph = to_int(h), colour = to_int(packed);
    if (log_) log({DrawCall::Kind::Rect, 0, px, py, pw, ph, 1, 1, 0, colour});
    renderer_.draw_rect(px, py, pw, ph, colour);
}

void Runtime::set_display_mode(Number w, Number h, Number fullscreen) {
    backend_.open_display(to_int(w), to_int(h), to_int(fullscreen) != 0);
}

void Runtime::create_offscreen(Number id, Number sprite, Number w, Number h) {
    renderer_.create_offscreen(to_int(id), to_int(sprite), to_int(w), to_int(h));
}

void Runtime::set_draw_target(Number id) {
    const int target = to_int(id);
    if (log_) log({DrawCall::Kind::Target, target});
    renderer_.set_draw_target(target);
}

void Runtime::present_frame() {
    // Escape as the frame read it ends the program before the frame shows.
    end_on_escape();
    renderer_.set_draw_target(-1);
    backend_.show(renderer_.screen());
    ++frames_;
    if (log_) log({DrawCall::Kind::Present, static_cast<int>(std::min<std::uint64_t>(frames_, 0x7FFFFFFF))});
    pace();
    // The frame just shown stays as the picture a cross-fade starts from.
    std::swap(shown_, renderer_.screen());
    renderer_.set_draw_target(-1);
    blend_ = 0;
    renderer_.set_blend({});
    // Cleared to black with the background on top, in one pass.
    if (has_background_) {
        renderer_.clear_to_background(background_);
    } else {
        renderer_.clear_to_black();
    }
    polls_since_frame_ = 0;
    // The keys of the next frame, as fresh as the end of this one's wait.
    refresh_input();
}

std::int64_t Runtime::due_ns(std::int64_t periods) const {
    return schedule_start_ns_ + periods * kNanosecondsPerSecond / frame_rate_;
}

void Runtime::pace() {
    // Due times are whole periods from the start of the schedule, each
    // computed from the start rather than summed, so that the rate does not
    // drift although a period is rarely a whole number of nanoseconds; a
    // frame that is late by more than a period starts a new schedule instead
    // of rushing the next ones.
    const std::int64_t now = backend_.clock_ns();
    if (periods_due_ < 0 || now - due_ns(periods_due_) > frame_period_ns()) {
        schedule_start_ns_ = now;
        periods_due_ = 0;
    }
    ++periods_due_;
    const std::int64_t due = due_ns(periods_due_);
    // A whole second of periods is exactly a second: the schedule moves its
    // start there, and its numbers stay small.
    if (periods_due_ == frame_rate_) {
        schedule_start_ns_ = due;
        periods_due_ = 0;
    }
    if (due > now) backend_.sleep_ns(due - now);
}

void Runtime::set_frame_rate(Number fps) {
    const int rate = to_int(fps);
    if (rate <= 0 || rate == frame_rate_) return;
    // The schedule goes on from the last due time at the new rate.
    if (periods_due_ > 0) {
        schedule_start_ns_ = due_ns(periods_due_);
        periods_due_ = 0;
    }
    frame_rate_ = rate;
}

void Runtime::load_sound(const std::string& path, Number slot, Number voices) {
    const int s = to_int(slot);
    if (s < 0 || s >= kSoundSlots) return;
    if (backend_.load_sound(s, path, std::max(1, to_int(voices))) == SoundFile::Refused && debug_)
        std::fprintf(stderr, "zolp: sound %s refused: not a WAV file whose chunks fit in it; slot %d stays silent\n",
                     path.c_str(), s);
}

Number Runtime::play_sound(Number slot, Number pan, Number volume) {
    const int s = to_int(slot);
    if (s < 0 || s >= kSoundSlots) return 0;
    if (!pan_sounds_) pan = 0;
    if (log_) log({DrawCall::Kind::Sound, s, 0, 0, 0, 0, clamp_or_zero(pan, -1, 1), clamp_or_zero(volume, 0, 1)});
    backend_.play_sound(s, sound_levels(pan, volume));
    return 1;
}

void Runtime::stop_all_sounds() { backend_.stop_all_sounds(); }

// Reads the key state of the last refresh: a frame's reads all see the same
// keys, and a key pressed since the game last read it reads as held by each
// of them. A screen that polls without presenting gets a refresh at every rest.
int Runtime::key_state(Number code) {
    const int c = ((to_int(code) % 256) + 256) % 256;
    if (!input_read_) refresh_input();  // a read before the first frame
    if (++polls_since_frame_ > kPollsBeforeRest) {
        backend_.wait_input(frame_period_ns(), WaitReason::Poll);
        polls_since_frame_ = 0;
        refresh_input();
    }
    return keys_.read(static_cast<std::size_t>(c));
}

int Runtime::wait_key() {
    handle_window_and_escape();
    typed_.clear();  // only a press that comes after the call counts
    for (;;) {
        backend_.wait_input(kKeyWaitRestNs, WaitReason::Key);
        handle_window_and_escape();
        if (!typed_.empty()) {
            const int code = typed_.front();
            typed_.clear();
            polls_since_frame_ = 0;
            // The press belongs to the wait, and so do the presses before
            // it: the reads that follow see the keys as they are held now,
            // not as presses still to act on.
            handle_window_and_escape();
            keys_.drop_presses();
            return code;
        }
    }
}

void Runtime::refresh_input() {
    input_read_ = true;
    KeyStates held{}, pressed{};
    const InputEvent event = backend_.pump_input(held, pressed, typed_);
    keys_.take(held, pressed);
    if (event == InputEvent::Quit) end_program();
}

void Runtime::end_on_escape() {
    if (escape_quits_ && keys_.shows(kEscapeCode)) end_program();
}

void Runtime::handle_window_and_escape() {
    refresh_input();
    end_on_escape();
}

void Runtime::log(DrawCall call) {
    // The mode as the game gave it, NaN as the opaque 0 it stands for.
    call.blend = std::isnan(blend_) ? 0.0 : static_cast<double>(blend_);
    log_->push_back(call);
}

}  // namespace zolp
