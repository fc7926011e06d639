// A text file's lines as the line store reads them, for the targets that
// check what a run kept of the files it read and for the model of the
// store itself. Written apart from the store's own reading, so that the
// checks hold the store to its promise rather than repeat it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolp::fuzz {

// Whether `content` starts with a UTF-16 byte order mark, FF FE or FE FF:
// such a file is no text the store reads, and is never written.
bool in_utf16(std::string_view content);

// A file in UTF-16 has no lines. A UTF-8 byte order mark (EF BB BF) at the
// very start is no part of the first line; anywhere else it is text. LF, CR
// LF and a run of CRs followed by LF each end one line; a CR that no LF
// follows ends a line by itself. A last line without an end counts too. Each
// line loses the bytes below 32 at its end.
std::vector<std::string> file_lines(std::string_view content);

}  // namespace zolp::fuzz
