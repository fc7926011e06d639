// The input as a WAV file, through the path every backend loads a sound by:
// read_sound_file reads it whole and checks its chunk sizes
// (wav_chunks_fit), and the headless backend puts into its slot exactly what
// that reading lets through. A file whose RIFF chunk claims more bytes than
// the file holds never gets through; a refused file leaves the slot silent
// and no bytes behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The size the RIFF header gives its chunk, counted from the file's start.
std::uint64_t riff_end(const std::uint8_t* data) {
    return 8 + (data[4] | (data[5] << 8) | (data[6] << 16) | (static_cast<std::uint64_t>(data[7]) << 24));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = scratch_folder() + "/sound.wav";
    check(write_file(path, {reinterpret_cast<const char*>(data), size}));

    std::vector<unsigned char> bytes;
    const SoundFile read = read_sound_file(path, bytes);
    const bool fits = read == SoundFile::Fits;
    check(read != SoundFile::Missing);
    check(fits == wav_chunks_fit(data, size));
    if (fits) check(bytes.size() == size && std::memcmp(bytes.data(), data, size) == 0 && riff_end(data) <= size);
    else check(bytes.empty());

    HeadlessBackend backend;
    check(backend.load_sound(kSlot, path, 1) == read);
    check(backend.sound_loaded(kSlot) == fits);
    return 0;
}
