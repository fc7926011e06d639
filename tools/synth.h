// A small synthesiser for the game's sound effects: tones with pitch sweeps
// and vibrato, noise bursts, envelopes, mixed into one buffer of samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zolp::tools::synth {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Noise };

struct Voice {
    double start = 0;     // seconds
    double length = 0.1;  // seconds
    double f0 = 440;      // pitch at the start, Hz
    double f1 = 440;      // pitch at the end (the sweep is exponential)
    Wave wave = Wave::Sine;
    double volume = 0.5;
    double attack = 0.005;  // seconds
    double decay = 0;       // exponential decay rate per second (0: hold, then release)
    double vibrato = 0;     // depth as a fraction of the pitch
    double vibrato_hz = 6;
    double lowpass = 1.0;   // noise only: 1 = raw, smaller = darker
};

class Buffer {
public:
    // Mixes a voice in; the buffer grows to hold it whole.
    void add(const Voice& v) {
        const int first = static_cast<int>(v.start * kRate);
        const int n = static_cast<int>(v.length * kRate);
        if (s_.size() < static_cast<std::size_t>(first + n)) s_.resize(first + n, 0.0);
        double phase = 0, lp = 0;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double k = static_cast<double>(i) / n;
            double f = v.f0 * std::pow(v.f1 / v.f0, k);
            f *= 1.0 + v.vibrato * std::sin(2 * M_PI * v.vibrato_hz * t);
            phase += f / kRate;
            phase -= std::floor(phase);
            double x = 0;
            switch (v.wave) {
                case Wave::Sine: x = std::sin(2 * M_PI * phase); break;
                case Wave::Square: x = phase < 0.5 ? 0.7 : -0.7; break;
                case Wave::Triangle: x = 4 * std::abs(phase - 0.5) - 1; break;
                case Wave::Noise:
                    seed_ = seed_ * 1664525u + 1013904223u;
                    lp += v.lowpass * ((static_cast<double>(seed_ >> 8) / (1u << 24)) * 2 - 1 - lp);
                    x = lp;
                    break;
            }
            double env = t < v.attack ? t / v.attack : 1.0;
            if (v.decay > 0) env *= std::exp(-v.decay * t);
            const double tail = std::min(0.02, v.length * 0.3);
            if (v.length - t < tail) env *= (v.length - t) / tail;  // no click at the end
            s_[first + i] += v.volume * env * x;
        }
    }

    // 16-bit samples, scaled so that the loudest reaches `peak` of full scale.
    std::vector<std::int16_t> samples(double peak = 0.8) const {
        double most = 1e-9;
        for (const double x : s_) most = std::max(most, std::abs(x));
        std::vector<std::int16_t> out;
        out.reserve(s_.size());
        for (const double x : s_) out.push_back(static_cast<std::int16_t>(std::lround(x / most * peak * 32767)));
        return out;
    }

private:
    std::vector<double> s_;
    std::uint32_t seed_ = 12345u;
};

}  // namespace zolp::tools::synth
