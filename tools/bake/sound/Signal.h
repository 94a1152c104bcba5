#pragma once

#include <cstddef>
#include <filesystem>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel; full scale is 1.
using Signal = std::vector<double>;

constexpr std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

/// Samples a function of the time in seconds.
template <class Wave>
Signal Sampled(double seconds, Wave wave) {
    Signal signal(Samples(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = wave(static_cast<double>(i) / kSampleRate);
    return signal;
}

/// White noise, -1..1. The same with every standard library, which its distributions do not promise.
class Noise {
public:
    explicit Noise(unsigned seed) : engine(seed) {}
    double operator()() { return engine() / 2147483648.0 - 1; }

private:
    std::mt19937 engine;
};

/// A two-pole filter, fed one sample at a time.
class Filter {
public:
    static Filter LowPass(double hertz);
    static Filter BandPass(double hertz, double q);

    double operator()(double input);

private:
    Filter(double hertz, double q, bool band);

    double b0, b1, b2, a1, a2;
    double state1 = 0, state2 = 0;
};

/// An envelope that rises to about 1 and dies away with the time constant `decay`; 0 before time 0.
double Strike(double time, double attack, double decay);

/// Adds `part` from `seconds` on; what runs over the end is lost.
void MixInto(Signal& mix, const Signal& part, double seconds, double gain);

/// The echoes alone of a small, soft room. Each `side`, 0 or 1, hears different ones.
Signal Reverberation(const Signal& dry, int side);

/// Scales to a root-mean-square level in dB below full scale, or less where the peaks would clip.
void SetLevel(std::span<Signal> channels, double decibels);

/// Writes 16-bit PCM. The channels are of one length.
void SaveWav(const std::filesystem::path& file, std::span<const Signal> channels);

} // namespace bake::sound
