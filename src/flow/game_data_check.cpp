#include "flow/game_data_check.h"

#include <filesystem>

#include "platform/readable_file.h"
#include "state/media_path.h"

namespace zolp {

std::string missing_game_data(const std::string& folder) {
    // The first configuration file; the extension is that of every text file.
    const std::string configuration = media_path("dat1", "txt");
    if (readable_file(std::filesystem::path(folder) / configuration)) return "";
    return "no game data: " + folder + " has no " + configuration +
           " (the build lays out Media/ and the readme files beside each program, in build/bin and "
           "build/handheld: start the program from there, or copy that Media/ folder beside it)";
}

}  // namespace zolp
