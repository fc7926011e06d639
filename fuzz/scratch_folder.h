// Files of a fuzz target: a folder of its own under the system's temporary
// folder, so that no run writes into the source tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolp::fuzz {

// This process's folder, made on first use and removed when the process
// exits.
const std::string& scratch_folder();

// Replaces the file at `path` with `content`; false when it cannot be written.
bool write_file(const std::string& path, std::string_view content);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

}  // namespace zolp::fuzz
