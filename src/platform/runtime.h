// The game runtime: every operation the game calls outside its own code.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/draw_log.h"
#include "platform/key_readings.h"
#include "platform/line_store.h"
#include "platform/number.h"
#include "platform/render/renderer.h"
#include "platform/runtime_conversions.h"

namespace zolp {

// Runtime error recorded for a fault of the line store: a line number outside
// it, or a changed file that could not be written back.
inline constexpr int kErrorLineStore = 7;

struct WindowSettings {
    int width = 640;
    int height = 480;
    bool fullscreen = false;
    int frame_rate = 60;
    bool debug = false;
    // Sounds follow the pan they are played with; off, every sound plays
    // centred (the handheld's runtime), its volume unchanged.
    bool pan_sounds = true;
};

class Runtime {
public:
    Runtime(Backend& backend, std::uint32_t seed);

    // Program control.
    // Opens the display with the settings and makes `folder` the working
    // directory, so that "Media/..." paths are found beside the program.
    void runtime_startup(const WindowSettings& settings, const std::string& folder);
    // Records a runtime error; with the debug switch on it is also reported on
    // stderr, so that errors the game carries on from (a line number outside
    // the line store) can be seen while developing.
    void set_error(int code);
    int error() const { return error_; }
    [[noreturn]] void end_program();
    // Ends the program as the entry's last step, should the main program ever
    // return.
    [[noreturn]] void runtime_exit();
    // Ends the program before the game begins, when its data cannot run it:
    // `file` (a path in the program folder) and `reason` make the one line
    // that the program entry reports, and the exit status is 1.
    [[noreturn]] void refuse_game_data(const std::string& file, const std::string& reason);
    // Tells on one stderr line that the game data falls short of what it
    // should hold, where the game runs on all the same: `file` (a path in
    // the program folder) and `reason`.
    void warn_about_game_data(const std::string& file, const std::string& reason) const;
    // Ends the runtime when the program ends: stops the sounds and writes the
    // line store back. Only the first call acts; every call answers whether
    // every change the run made to a file is on the disk: false also when
    // lines put to a file that could not be read were dropped during the run.
    bool shutdown();

    // Line files.
    std::string file_get_line(const std::string& path, Number line);
    void file_put_line(const std::string& path, Number line, const std::string& text);
    // Writes a changed line file back now; true when nothing was pending or
    // the file is on disk.
    // A write-back that fails, here or when the line store switches files,
    // records error 7 and is reported on stderr (the file and the reason),
    // whatever the debug switch.
    bool file_flush();
    // Whether `path` is a file that can be opened for reading.
    bool file_exists(const std::string& path) const;
    // "" when `path` is missing or reads as lines; otherwise why the line
    // store cannot read it (a file in UTF-16 among others).
    std::string file_unreadable(const std::string& path);

    // 0 for n <= 0, else uniform 0..n inclusive.
    int random_int(Number n);

    // Pictures and sprites.
    void load_background(const std::string& path);
    void crossfade_to_picture(const std::string& path);
    void set_transparent_color(Number packed);
    void capture_sprite(Number n, Number x, Number y, Number w, Number h);
    void get_sprite_size(Number n, Number& w, Number& h) const;
    // The same in whole pixels, for callers that work out positions in int.
    void get_sprite_size(Number n, int& w, int& h) const;
    void draw_sprite(Number n, Number x, Number y);
    void draw_sprite_scaled(Number n, Number x, Number y, Number sx, Number sy);
    void draw_sprite_rotated(Number n, Number x, Number y, Number degrees);
    // For callers that leave out drawing that cannot show: the size of the
    // current drawing target, and the largest sides a sprite has had. False
    // while the draw log is on: then every call is to be made, so that the
    // log records the game's calls as the game makes them.
    bool visible_area(int& width, int& height, int& widest, int& tallest) const;

    // Drawing.
    void clear_to_black();
    void set_blend_mode(Number mode);
    void set_sprite_filtering(Number on);
    void draw_line(Number x1, Number y1, Number x2, Number y2, Number packed);
    // The same for a caller that holds the ends as the whole pixels the call
    // above makes of them (to_int), worked out once for lines drawn over and
    // over. Lines mostly come in the colour of the line before, with no log:
    // those go straight to the renderer, whose run of lines they mostly join.
    void draw_line_at(int x1, int y1, int x2, int y2, Number packed) {
        if (same_bits(packed, line_packed_) && !log_) {
            renderer_.draw_line(x1, y1, x2, y2, line_colour_);
        } else {
            draw_line_at_in_full(x1, y1, x2, y2, packed);
        }
    }
    void draw_rect(Number x, Number y, Number w, Number h, Number packed);

    // A picture drawn to be captured, drawn only when its drawing differs
    // from that of the picture last captured this way: see
    // render::Renderer::hold_until_capture. The caller clears the target
    // after the capture.
    void hold_until_capture() { renderer_.hold_until_capture(); }

    // Screens.
    void set_display_mode(Number w, Number h, Number fullscreen);
    void create_offscreen(Number id, Number sprite, Number w, Number h);
    void set_draw_target(Number id);

    // Frames.
    void present_frame();
    void set_frame_rate(Number fps);

    // Sound.
    void load_sound(const std::string& path, Number slot, Number voices);
    Number play_sound(Number slot, Number pan, Number volume);
    void stop_all_sounds();

    // Keys. The input is refreshed at the first read, at the end of every
    // presented frame (after its wait), at every rest of a screen that polls
    // keys without presenting, and while a key is waited for; key_state
    // answers from the last refresh: a key held then reads as held, and so
    // does a key pressed since the game last read it, at that one reading,
    // however short the press (see KeyReadings). A screen that polls rests
    // every few dozen reads until input arrives or a frame period has passed.
    // A wait for a key takes one press; the presses made before it ends do
    // not act afterwards.
    int key_state(Number code);
    int wait_key();
    void set_escape_quits(Number on) { escape_quits_ = to_int(on) != 0; }

    // For tests and the headless driver.
    render::Renderer& renderer() { return renderer_; }
    LineStore& line_store() { return lines_; }
    void set_draw_log(std::vector<DrawCall>* log) { log_ = log; }
    std::uint64_t frames_presented() const { return frames_; }

private:
    static constexpr int kEscapeCode = 1;

    // Reports the line store's failed write-backs.
    void report_write_failures();
    // `file`, a path relative to the program folder, as the user finds it.
    std::string in_program_folder(const std::string& file) const;
    // Takes the platform's input into keys_; ends the program when the
    // window was closed (or Alt+F4).
    void refresh_input();
    // Ends the program when Escape reads as held while the Escape switch is on.
    void end_on_escape();
    // Refreshes the input, then ends the program when the window was closed
    // or Escape reads as held while the Escape switch is on.
    void handle_window_and_escape();
    void pace();
    // The due time `periods` frame periods after the schedule's start.
    std::int64_t due_ns(std::int64_t periods) const;
    // One frame period, rounded down to whole nanoseconds.
    std::int64_t frame_period_ns() const { return kNanosecondsPerSecond / frame_rate_; }
    // Adds a call to the draw log, which must be on: callers test log_
    // first, so that a run without a log spends nothing on it.
    void log(DrawCall call);
    // draw_line_at's whole path: converts a colour other than the last
    // line's, and logs the line when the log is on.
    void draw_line_at_in_full(int x1, int y1, int x2, int y2, Number packed);

    Backend& backend_;
    render::Renderer renderer_;
    LineStore lines_;
    std::mt19937 random_;
    KeyReadings keys_;
    bool input_read_ = false;  // keys_ holds a refresh
    std::vector<int> typed_;
    render::Image background_;
    render::Image shown_{render::Renderer::kWidth, render::Renderer::kHeight, 0xFF000000u};
    bool has_background_ = false;
    bool escape_quits_ = false;
    std::string folder_;  // the program folder, as runtime_startup entered it
    bool debug_ = false;
    bool pan_sounds_ = true;
    int error_ = 0;
    bool shut_down_ = false;
    bool files_saved_ = true;  // the answer of the first shutdown
    bool lines_dropped_ = false;  // puts to a file that could not be read were dropped
    int frame_rate_ = 60;
    // The frame schedule: its start on the backend's clock and the periods
    // due since; -1 before the first frame.
    std::int64_t schedule_start_ns_ = 0;
    std::int64_t periods_due_ = -1;
    int polls_since_frame_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<DrawCall>* log_ = nullptr;
    Number blend_ = 0;  // the blend mode as the game gave it, for the log
    // The colour of the last line drawn, as the game gave it and converted.
    Number line_packed_ = 0;
    int line_colour_ = 0;
    // The sides of the scaled sprites drawn last.
    SideStretcher across_, down_;
};

}  // namespace zolp
