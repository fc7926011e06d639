// A text file's lines as the line store reads them, for the targets that
// check what a run kept of the files it read. Written apart from the
// store's own reading, so that the checks hold the store to its promise
// rather than repeat it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolp::fuzz {

// LF, CR LF and a lone CR each end a line; a last line without an end
// counts too. Each line loses the bytes below 32 at its end.
std::vector<std::string> file_lines(std::string_view content);

}  // namespace zolp::fuzz
