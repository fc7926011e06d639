// WAV files are checked before a sound decoder sees them: a file whose
// chunks claim more than it holds leaves its slot silent.
#include "platform/wav_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "temp_folder.h"

namespace zolp {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Writes v little endian, low byte first, over bytes that must already exist at at..at+3.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Appends a chunk header and then `held` filler bytes; `claimed` is written separately, so a test
// can make a chunk claim more than it holds.
void add_chunk(Bytes& b, const char* id, std::uint32_t claimed, std::size_t held) {
    b.insert(b.end(), id, id + 4);
    b.resize(b.size() + 4);
    put32(b, b.size() - 4, claimed);
    b.resize(b.size() + held, 0x11);
}

// A mono 16-bit PCM WAV file with `samples` bytes of sound data (no pad
// byte after an odd count), its RIFF size filled in.
Bytes wav(std::size_t samples) {
    // The RIFF size is left zero here and filled in once all chunks are added.
    Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    add_chunk(b, "fmt ", 16, 16);
    // The fmt body starts at byte 20: the 12-byte RIFF header plus the fmt chunk's 8-byte header.
    put32(b, 20, 1 | (1u << 16));      // PCM, one channel
    put32(b, 24, 22050);               // samples a second
    put32(b, 28, 44100);               // bytes a second
    put32(b, 32, 2 | (16u << 16));     // block of 2 bytes, 16 bits a sample
    add_chunk(b, "data", static_cast<std::uint32_t>(samples), samples);
    // The RIFF size counts everything after its own size field: for wav(113), 157 bytes of file
    // give 149.
    put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    return b;
}

// 40 = 12 (RIFF header) + 8 (fmt header) + 16 (fmt body) + 4 ("data").
constexpr std::size_t kDataSize = 40;  // where the data chunk's size stands
constexpr std::uint32_t kGigabytes3_7 = 3'700'000'000u;

TEST(WavChunks, FitOnlyWhenNoChunkClaimsMoreThanTheFileHolds) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool fits;
    };
    // A RIFF size of 0 is treated as running to the file's end. The pad-byte cases add a zero
    // after the odd 113 data bytes before the next chunk, and then re-fill the RIFF size. "One
    // byte too many" claims 114 against 113 held.
    const Case cases[] = {
        {"as written", [](Bytes&) {}, true},
        {"data claims 3.7 GB", [](Bytes& b) { put32(b, kDataSize, kGigabytes3_7); }, false},
        {"data claims one byte too many", [](Bytes& b) { put32(b, kDataSize, 114); }, false},
        {"data claims the most a size can", [](Bytes& b) { put32(b, kDataSize, 0xFFFFFFFFu); }, false},
        {"fmt claims past the end", [](Bytes& b) { put32(b, 16, 1000); }, false},
        {"RIFF claims more than the file", [](Bytes& b) { put32(b, 4, static_cast<std::uint32_t>(b.size())); }, false},
        {"RIFF size 0: chunks run to the end", [](Bytes& b) { put32(b, 4, 0); }, true},
        {"RIFF size 0 and data past the end", [](Bytes& b) { put32(b, 4, 0); put32(b, kDataSize, 500); }, false},
        {"pad byte, then a chunk that fits",
         [](Bytes& b) { b.push_back(0); add_chunk(b, "LIST", 4, 4); put32(b, 4, static_cast<std::uint32_t>(b.size() - 8)); },
         true},
        {"pad byte, then a chunk that claims too much",
         [](Bytes& b) { b.push_back(0); add_chunk(b, "LIST", 4000, 4); put32(b, 4, static_cast<std::uint32_t>(b.size() - 8)); },
         false},
        {"a few bytes after the last chunk", [](Bytes& b) { b.insert(b.end(), {1, 2, 3}); }, true},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, false},
        {"not WAVE", [](Bytes& b) { b[8] = 'X'; }, false},
        {"only the RIFF header", [](Bytes& b) { b.resize(12); put32(b, 4, 4); }, true},
        {"shorter than the RIFF header", [](Bytes& b) { b.resize(11); }, false},
        {"empty", [](Bytes& b) { b.clear(); }, false},
    };
    for (const Case& c : cases) {
        Bytes b = wav(113);
        // 44 bytes of headers plus 113 of data; every change below starts from this exact layout.
        ASSERT_EQ(b.size(), 157u);
        c.change(b);
        EXPECT_EQ(wav_chunks_fit(b.data(), b.size()), c.fits) << c.name;
    }
    // An empty buffer given as a null pointer is refused.
    EXPECT_FALSE(wav_chunks_fit(nullptr, 0));
}

// The media folder is found two levels above ZOLP_TEST_DATA; counting the sounds keeps an empty or
// wrong folder from passing with nothing checked.
TEST(WavChunks, EveryShippedSoundFits) {
    const fs::path media = fs::path(ZOLP_TEST_DATA).parent_path().parent_path() / "Media";
    int sounds = 0;
    for (const auto& entry : fs::directory_iterator(media)) {
        if (entry.path().extension() != ".wav") continue;
        Bytes bytes;
        EXPECT_EQ(read_sound_file(entry.path().string(), bytes), SoundFile::Fits) << entry.path();
        ++sounds;
    }
    EXPECT_GT(sounds, 0);
}

class SoundLoading : public test::TempFolderTest {
protected:
    std::string write(const std::string& name, const Bytes& bytes) const {
        const fs::path file = dir_ / name;
        // The stream is a temporary, so it is closed and flushed before the path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return file.string();
    }
};

TEST_F(SoundLoading, AWavClaiming3_7GigabytesLeavesItsSlotSilentWithAWarningInDebug) {
    Bytes claims = wav(113);
    put32(claims, kDataSize, kGigabytes3_7);
    const std::string refused = write("claims.wav", claims);
    const std::string good = write("good.wav", wav(113));

    // What the loading path reads is what the file holds, never what it claims.
    Bytes read;
    // The capacity bound shows the buffer was never sized from the claimed 3.7 GB.
    EXPECT_EQ(read_sound_file(refused, read), SoundFile::Refused);
    EXPECT_TRUE(read.empty());
    EXPECT_LE(read.capacity(), claims.size());

    // A fresh backend and runtime are made for each mode, so no slot state carries from one pass
    // to the next.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        HeadlessBackend backend;
        Runtime rt(backend, 1);
        WindowSettings settings;
        settings.debug = debug;
        rt.runtime_startup(settings, "");
        ::testing::internal::CaptureStderr();
        rt.load_sound(refused, 3, 1);
        rt.load_sound(good, 4, 1);
        rt.load_sound((dir_ / "missing.wav").string(), 5, 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(backend.sound_loaded(3));
        EXPECT_TRUE(backend.sound_loaded(4));
        EXPECT_FALSE(backend.sound_loaded(5));
        // The refusal warning appears exactly when debug is on.
        EXPECT_EQ(said.find("sound " + refused + " refused") != std::string::npos, debug) << said;
        EXPECT_EQ(said.find("missing.wav"), std::string::npos) << "a missing file stays silent quietly";
        // Neither a refused file nor a missing one sets the runtime's error.
        EXPECT_EQ(rt.error(), 0);
    }

    // A slot that held a sound is silent after a refused file.
    HeadlessBackend backend;
    // Slot 7 first holds a good sound, so the check after the refusal shows that the earlier sound
    // is dropped, not kept.
    EXPECT_EQ(backend.load_sound(7, good, 1), SoundFile::Fits);
    EXPECT_EQ(backend.load_sound(7, refused, 1), SoundFile::Refused);
    EXPECT_FALSE(backend.sound_loaded(7));
    // A folder path is reported as Missing, not Refused.
    EXPECT_EQ(backend.load_sound(7, dir_.string(), 1), SoundFile::Missing) << "a folder is no sound";
}

}  // namespace
}  // namespace zolp
