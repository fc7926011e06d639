#include "flow/game_data_check.h"

#include <filesystem>
#include <fstream>

#include "state/media_path.h"

namespace zolp {

std::string missing_game_data(const std::string& folder) {
    // The first configuration file; the extension is that of every text file.
    const std::string configuration = media_path("dat1", "txt");
    const std::filesystem::path path = std::filesystem::path(folder) / configuration;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && std::ifstream(path).is_open()) return "";
    return "no game data: " + folder + " has no " + configuration +
           " (the build lays out Media/ and the readme files beside each program, in build/bin and "
           "build/handheld: start the program from there, or copy that Media/ folder beside it)";
}

}  // namespace zolp
