// Checking a WAV file before a sound decoder sees it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zolp {

// True when `data` is a RIFF WAVE file whose chunk sizes all fit in its
// `size` bytes: the RIFF size, and every chunk that starts inside the RIFF
// chunk (or, when the RIFF size is 0, anywhere in the file). A decoder allocates what a
// chunk claims before it reads it, so a short file that claims gigabytes must
// never reach it. A last chunk may lack its pad byte; fewer than 8 bytes
// after the last chunk are ignored.
bool wav_chunks_fit(const unsigned char* data, std::size_t size);

// What reading a sound file gave.
enum class SoundFile {
    Fits,     // the bytes are a WAV file whose chunks fit in it
    Missing,  // the file cannot be read
    Refused,  // not a WAV file, or its chunks claim more than it holds
};

// Reads the file at `path` whole into `bytes` (as many bytes as it really
// holds) and checks it with wav_chunks_fit.
SoundFile read_sound_file(const std::string& path, std::vector<unsigned char>& bytes);

}  // namespace zolp
