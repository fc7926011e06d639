#include "platform/program.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/game_array.h"
#include "platform/program_exit.h"

namespace zolp {

namespace {

const char* error_text(int code) {
    switch (code) {
        case kErrorIndex: return "an array index out of range";
        default: return "a runtime error";
    }
}

}  // namespace

int run_program(Backend& backend, const WindowSettings& settings, const std::string& folder,
                const std::function<void(Runtime&)>& body, std::uint32_t seed) {
    Runtime rt(backend, seed);
    int error = 0;
    std::string refusal;
    try {
        rt.runtime_startup(settings, folder);
        body(rt);
    } catch (const ProgramExit& exit) {
        error = exit.error;
        refusal = exit.refusal;
        // An index error ends the program from code that has no runtime at
        // hand; it is recorded here like every other runtime error.
        if (error != 0) rt.set_error(error);
    }
    // The write-back reports its own failures; they end the program with
    // the line store's error, since changes were lost.
    const bool files_saved = rt.shutdown();
    if (!refusal.empty()) {
        std::fprintf(stderr, "zolp: %s\n", refusal.c_str());
        return kStatusUnusableData;
    }
    if (error != 0) std::fprintf(stderr, "zolp: runtime error %d, %s: the program ended\n", error, error_text(error));
    if (error == 0 && !files_saved) error = kErrorLineStore;
    return error;
}

std::uint32_t clock_seed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::string program_folder(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
    if (ec || exe.empty()) return ".";
    return exe.parent_path().string();
}

}  // namespace zolp
