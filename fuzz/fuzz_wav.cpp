// The input as a WAV file: the check of its chunk sizes against the bytes
// it really holds, and the headless backend's loading of it into a sound
// slot. A file whose RIFF chunk, or a chunk inside it up to the data chunk,
// claims more bytes than the file holds must be refused; the backend loads
// exactly the files the check lets through and leaves the slot silent for
// the others.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless_backend.h"
#include "platform/wav_check.h"
#include "scratch_folder.h"

using namespace zolp;
using namespace zolp::fuzz;

namespace {

constexpr int kSlot = 7;

void check(bool holds) {
    if (!holds) std::abort();
}

std::uint64_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint64_t>(p[3]) << 24);
}

// Whether the RIFF chunk or one of its chunks up to "data" claims more bytes
// than follow its header in the file.
bool claims_more_than_it_holds(const std::uint8_t* data, std::size_t size) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0) return false;
    const std::uint64_t riff_end = 8 + le32(data + 4);
    if (riff_end > size) return true;
    for (std::uint64_t at = 12; at + 8 <= riff_end;) {
        const std::uint64_t length = le32(data + at + 4);
        if (length > size - (at + 8)) return true;
        if (std::memcmp(data + at, "data", 4) == 0) break;
        at += 8 + length + (length & 1);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool fits = wav_chunks_fit(data, size);
    if (claims_more_than_it_holds(data, size)) check(!fits);

    static const std::string path = scratch_folder() + "/sound.wav";
    check(write_file(path, {reinterpret_cast<const char*>(data), size}));
    HeadlessBackend backend;
    check(backend.load_sound(kSlot, path, 1) == (fits ? SoundFile::Fits : SoundFile::Refused));
    check(backend.sound_loaded(kSlot) == fits);
    return 0;
}
