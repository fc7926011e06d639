/*
 * Makes one temporary folder per process on first call and removes it with everything in it when
 * the process exits; whole files are read and written in binary, so every byte passes unchanged.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zolp::fuzz {

namespace {

// Kept at namespace scope so that the plain function handed to atexit can find the path to remove.
std::string made_folder;

void remove_scratch_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(made_folder, ignored);
}

std::string make_folder() {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    // Falls back to /tmp when the system names no temporary folder; mkdtemp replaces the six Xs in
    // place, so the string must be writable.
    std::string pattern = (ec ? std::filesystem::path("/tmp") : base) / "zolp-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("zolp fuzz: cannot make a scratch folder");
        std::abort();
    }
    made_folder = pattern;
    std::atexit(remove_scratch_folder);
    return pattern;
}

}  // namespace

const std::string& scratch_folder() {
    static const std::string folder = make_folder();
    return folder;
}

bool write_file(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open or a failed write leaves the stream failed, and flush's state reports either.
    return static_cast<bool>(out.flush());
}

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nothing; an empty file gives an empty string.
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace zolp::fuzz
