// Synthesises the game's sound effects: Media/Zolp-<name>.wav, 16-bit PCM
// mono at 22050 Hz, one file for each slot of the sound table.
//
//   make_sounds <media folder>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "sound_table.h"
#include "synth.h"

namespace {

using zolp::tools::synth::Buffer;
using zolp::tools::synth::Voice;
using zolp::tools::synth::Wave;

Voice tone(double start, double length, double f0, double f1, Wave wave, double volume, double decay = 0) {
    Voice v;
    v.start = start, v.length = length, v.f0 = f0, v.f1 = f1, v.wave = wave, v.volume = volume, v.decay = decay;
    return v;
}

Voice noise(double start, double length, double volume, double lowpass, double decay = 0) {
    Voice v = tone(start, length, 1, 1, Wave::Noise, volume, decay);
    v.lowpass = lowpass;
    return v;
}

// A booth turning: a ratchet of clicks over a low slide down.
Buffer booth_turned() {
    Buffer b;
    for (int i = 0; i < 3; ++i) b.add(noise(0.01 + i * 0.05, 0.012, 0.8, 0.6, 60));
    b.add(tone(0.0, 0.2, 320, 180, Wave::Square, 0.25, 12));
    return b;
}

// A floor sinking away: a falling tone over a dull rumble.
Buffer floor_sank() {
    Buffer b;
    b.add(tone(0.0, 0.48, 440, 70, Wave::Triangle, 0.6, 3));
    b.add(noise(0.0, 0.48, 0.5, 0.05, 5));
    return b;
}

// A switch: a clack, then a bright ding-dong.
Buffer switch_thrown() {
    Buffer b;
    b.add(noise(0.0, 0.02, 0.9, 0.7, 80));
    b.add(tone(0.03, 0.14, 1320, 1320, Wave::Triangle, 0.5, 18));
    b.add(tone(0.15, 0.2, 990, 990, Wave::Triangle, 0.5, 14));
    return b;
}

// The exit opening: a rising arpeggio with a shimmer.
Buffer exit_opened() {
    Buffer b;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        Voice v = tone(i * 0.09, i == 3 ? 0.6 : 0.12, notes[i], notes[i], Wave::Triangle, 0.5, i == 3 ? 4 : 10);
        v.vibrato = i == 3 ? 0.01 : 0;
        b.add(v);
        b.add(tone(i * 0.09, i == 3 ? 0.5 : 0.1, notes[i] * 2, notes[i] * 2, Wave::Sine, 0.15, 8));
    }
    return b;
}

// An egg taken: a quick rising pop and a blip.
Buffer egg_taken() {
    Buffer b;
    b.add(tone(0.0, 0.07, 500, 1400, Wave::Sine, 0.7, 10));
    b.add(tone(0.07, 0.09, 1400, 1500, Wave::Square, 0.2, 25));
    return b;
}

// Standing on a slide: a soft swoosh.
Buffer sliding() {
    Buffer b;
    Voice v = noise(0.0, 0.3, 0.6, 0.12);
    v.attack = 0.12;
    b.add(v);
    return b;
}

// A chick taken: two chirps.
Buffer chick_taken() {
    Buffer b;
    for (int i = 0; i < 2; ++i) {
        Voice v = tone(i * 0.1, 0.07, 2100, 3100, Wave::Sine, 0.6, 8);
        v.vibrato = 0.02, v.vibrato_hz = 40;
        b.add(v);
    }
    return b;
}

// Onto a slide: a whoosh with a rising whistle.
Buffer slide_entered() {
    Buffer b;
    b.add(noise(0.0, 0.22, 0.5, 0.25, 6));
    b.add(tone(0.0, 0.22, 300, 900, Wave::Sine, 0.35, 5));
    return b;
}

// On the open exit: a short fanfare.
Buffer level_done() {
    Buffer b;
    const double notes[][2] = {{392.0, 0.12}, {523.25, 0.12}, {659.25, 0.12}, {783.99, 0.2}, {659.25, 0.1}, {1046.5, 0.34}};
    double at = 0;
    for (const auto& n : notes) {
        b.add(tone(at, n[1], n[0], n[0], Wave::Square, 0.25, 3));
        b.add(tone(at, n[1], n[0] / 2, n[0] / 2, Wave::Triangle, 0.35, 3));
        at += n[1];
    }
    return b;
}

// A bell: inharmonic partials dying away at their own rates.
Buffer bell_rung() {
    Buffer b;
    const double base = 880;
    const double partials[][3] = {{1.0, 0.6, 4}, {2.76, 0.3, 6}, {5.4, 0.18, 9}, {8.93, 0.1, 13}, {0.5, 0.25, 3}};
    for (const auto& p : partials) b.add(tone(0.0, 0.88, base * p[0], base * p[0], Wave::Sine, p[1], p[2]));
    b.add(noise(0.0, 0.01, 0.3, 0.9, 200));
    return b;
}

// Title, failure and refused name: a springy boing.
Buffer boing() {
    Buffer b;
    Voice v = tone(0.0, 0.52, 260, 190, Wave::Triangle, 0.7, 4);
    v.vibrato = 0.12, v.vibrato_hz = 11;
    b.add(v);
    Voice w = tone(0.0, 0.52, 520, 380, Wave::Sine, 0.2, 6);
    w.vibrato = 0.12, w.vibrato_hz = 11;
    b.add(w);
    return b;
}

// The saucer's motif: four wavering notes.
Buffer saucer() {
    Buffer b;
    const double notes[] = {660, 880, 740, 990};
    for (int i = 0; i < 4; ++i) {
        Voice v = tone(i * 0.15, i == 3 ? 0.24 : 0.14, notes[i], notes[i], Wave::Sine, 0.6, 3);
        v.vibrato = 0.03, v.vibrato_hz = 9;
        b.add(v);
        b.add(tone(i * 0.15, 0.12, notes[i] * 1.5, notes[i] * 1.5, Wave::Triangle, 0.12, 8));
    }
    return b;
}

// The ray: a warbling hum.
Buffer ray() {
    Buffer b;
    Voice v = tone(0.0, 0.72, 520, 620, Wave::Sine, 0.6);
    v.vibrato = 0.25, v.vibrato_hz = 12, v.attack = 0.06;
    b.add(v);
    Voice w = tone(0.0, 0.72, 1040, 1240, Wave::Triangle, 0.15);
    w.vibrato = 0.25, w.vibrato_hz = 12, w.attack = 0.06;
    b.add(w);
    return b;
}

// The saucer's message: a burst of alien chatter.
Buffer message() {
    Buffer b;
    std::uint32_t seed = 7u;
    for (int i = 0; i < 12; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double f = 400 + (seed >> 16) % 1000;
        b.add(tone(i * 0.055, 0.045, f, f * 1.2, Wave::Square, 0.35, 10));
    }
    return b;
}

Buffer make(int slot) {
    switch (slot) {
        case 2: return booth_turned();
        case 3: return floor_sank();
        case 4: return switch_thrown();
        case 5: return exit_opened();
        case 6: return egg_taken();
        case 7: return sliding();
        case 8: return chick_taken();
        case 9: return slide_entered();
        case 10: return level_done();
        case 11: return bell_rung();
        case 12: return boing();
        case 13: return saucer();
        case 14: return ray();
        default: return message();
    }
}

void put16(std::vector<char>& b, std::uint32_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::vector<char>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void tag(std::vector<char>& b, const char* t) { b.insert(b.end(), t, t + 4); }

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples) {
    const std::uint32_t rate = zolp::tools::synth::kRate;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> b;
    tag(b, "RIFF");
    put32(b, 36 + data_bytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);   // bytes per frame
    put16(b, 16);  // bits per sample
    tag(b, "data");
    put32(b, data_bytes);
    for (const std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    std::ofstream out(path, std::ios::binary);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds <media folder>\n";
        return 2;
    }
    for (const auto& s : zolp::tools::kSounds) {
        const std::string path = std::string(argv[1]) + "/Zolp-" + s.name + ".wav";
        if (!write_wav(path, make(s.slot).samples())) {
            std::cerr << "make_sounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
