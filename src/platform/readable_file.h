// Whether a file is there to be read.
#pragma once

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zolp {

// True when `path` names a regular file that opens for reading.
inline bool readable_file(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).is_open();
}

}  // namespace zolp
