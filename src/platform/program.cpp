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
        case kErrorLineRange: return "a line number outside the line store";
        default: return "a runtime error";
    }
}

}  // namespace

int run_program(Backend& backend, const WindowSettings& settings, const std::string& folder,
                const std::function<void(Runtime&)>& body, std::uint32_t seed) {
    Runtime rt(backend, seed);
    int error = 0;
    try {
        rt.runtime_startup(settings, folder);
        body(rt);
    } catch (const ProgramExit& exit) {
        error = exit.error;
        // An index error ends the program from code that has no runtime at
        // hand; it is recorded here like every other runtime error.
        if (error != 0) rt.set_error(error);
    }
    rt.shutdown();
    if (error != 0) std::fprintf(stderr, "zolp: runtime error %d, %s: the program ended\n", error, error_text(error));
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
