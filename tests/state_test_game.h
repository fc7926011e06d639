// Helpers of the state tests: a game on a headless runtime, a working folder
// for the duration of a test, and throw-away folders with chosen files.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/dump_state.h"
#include "state/game.h"

namespace zolp::test {

namespace fs = std::filesystem;

// The fixtures of the state tests.
inline fs::path state_data(const std::string& name) {
    return fs::path(ZOLP_TEST_DATA) / "state" / name;
}

struct TestGame {
    HeadlessBackend backend;
    Runtime rt{backend, 1};
    Game g{rt};
};

// Makes `folder` the working directory, so that the game's "Media/..." paths
// are found there, and restores the previous one afterwards.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

// A fresh folder under the system's temporary folder, holding the given text
// files (path relative to the folder, then the lines), removed afterwards.
class TempFolder {
public:
    using Files = std::vector<std::pair<std::string, std::vector<std::string>>>;

    explicit TempFolder(const Files& files = {}) {
        // Tests may run side by side in separate processes: the name is random.
        static std::mt19937_64 names{std::random_device{}()};
        path_ = fs::temp_directory_path() / ("zolp-state-" + std::to_string(names()));
        fs::remove_all(path_);
        fs::create_directories(path_ / "Media");
        for (const auto& [name, lines] : files) {
            std::ofstream out(path_ / name, std::ios::binary);
            for (const std::string& line : lines) out << line << "\r\n";
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every global's text as dump_state writes it, by name (array elements by
// "name(i,j)").
inline std::map<std::string, std::string> state_texts(const State& state) {
    std::ostringstream out;
    dump_state(state, out);
    std::map<std::string, std::string> texts;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find(" = ");
        texts[line.substr(0, equals)] = line.substr(equals + 3);
    }
    return texts;
}

}  // namespace zolp::test
