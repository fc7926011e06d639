#include "platform/wav_check.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zolp {

namespace {

constexpr std::size_t kChunkHeader = 8;  // four-letter id, 32-bit little-endian size

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

bool wav_chunks_fit(const unsigned char* data, std::size_t size) {
    constexpr std::size_t kRiffHeader = 12;  // "RIFF", size, "WAVE"
    if (data == nullptr || size < kRiffHeader) return false;
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;

    const std::uint64_t riff_size = le32(data + 4);
    if (riff_size > size - kChunkHeader) return false;
    // A RIFF size of 0 is written by some recorders that never went back to
    // fill it in: the chunks then run to the end of the file.
    const std::uint64_t end = riff_size == 0 ? size : kChunkHeader + riff_size;

    std::uint64_t at = kRiffHeader;
    while (at + kChunkHeader <= end) {
        const std::uint64_t chunk = le32(data + at + 4);
        if (chunk > size - at - kChunkHeader) return false;
        at += kChunkHeader + chunk + (chunk & 1);
    }
    return true;
}

SoundFile read_sound_file(const std::string& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return SoundFile::Missing;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return SoundFile::Missing;
    const std::streamoff size = in.tellg();
    if (size < 0) return SoundFile::Missing;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        bytes.clear();
        return SoundFile::Missing;
    }
    if (!wav_chunks_fit(bytes.data(), bytes.size())) {
        bytes.clear();
        return SoundFile::Refused;
    }
    return SoundFile::Fits;
}

}  // namespace zolp
