/*
 * Holds the sample arithmetic that sounds are built with: a filter, an envelope, mixing, echoes,
 * loudness and the WAV writer. SetLevel belongs after all mixing and before SaveWav, which does
 * not clip and so relies on samples within -1 to 1.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bake::sound {

Filter::Filter(double hertz, double q, bool band) {
    const double angle = kTurn * hertz / kSampleRate;
    const double alpha = std::sin(angle) / (2 * q), scale = 1 / (1 + alpha);
    // b1 and b2 are derived from b0, so it comes first. The band form lets nothing through at 0
    // Hz, while the low-pass has a gain of 1 there.
    b0 = (band ? alpha : (1 - std::cos(angle)) / 2) * scale;
    b1 = band ? 0 : 2 * b0;
    b2 = band ? -b0 : b0;
    a1 = -2 * std::cos(angle) * scale;
    a2 = (1 - alpha) * scale;
}

Filter Filter::LowPass(double hertz) {
    return {hertz, std::numbers::sqrt2 / 2, false};
}

Filter Filter::BandPass(double hertz, double q) {
    return {hertz, q, true};
}

double Filter::operator()(double input) {
    const double output = b0 * input + state1;
    // This needs state2 as the previous sample left it, so state2 is renewed afterwards.
    state1 = b1 * input - a1 * output + state2;
    state2 = b2 * input - a2 * output;
    return output;
}

double Strike(double time, double attack, double decay) {
    return time < 0 ? 0 : std::min(1.0, time / attack) * std::exp(-time / decay);
}

void MixInto(Signal& mix, const Signal& part, double seconds, double gain) {
    const std::size_t start = Samples(seconds);
    for (std::size_t i = 0; i < part.size() && start + i < mix.size(); ++i)
        mix[start + i] += part[i] * gain;
}

Signal Reverberation(const Signal& dry, int side) {
    constexpr double kDecaySeconds = 1.3, kDamping = 0.4, kDiffusion = 0.6;
    Signal wet(dry.size());
    for (const double seconds : {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0499}) {
        Signal line(Samples(seconds + side * 0.0007));
        // Damping aside, the echo is down to 0.001 after 1.3 s, however long the line. For 0.0297
        // s the factor per round is about 0.854.
        const double feedback = std::pow(0.001, seconds / kDecaySeconds);
        double dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot holds what was written one line length ago and must be read before it is
            // overwritten. Only this delayed value goes to `wet`, which keeps the direct sound
            // out.
            double& delayed = line[i % line.size()];
            wet[i] += delayed / 6;
            dulled = std::lerp(delayed, dulled, kDamping);
            delayed = dry[i] + dulled * feedback;
        }
    }
    for (const double seconds : {0.0113, 0.0051, 0.0017}) {
        Signal line(Samples(seconds + side * 0.0003));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& delayed = line[i % line.size()];
            // An all-pass: it smears the echoes in time but leaves the strength of each frequency
            // as it was.
            const double entering = wet[i] + delayed * kDiffusion;
            wet[i] = delayed - entering * kDiffusion;
            delayed = entering;
        }
    }
    return wet;
}

void SetLevel(std::span<Signal> channels, double decibels) {
    constexpr double kHighestPeak = 0.85;
    double meanSquare = 0, peak = 0;
    for (const Signal& channel : channels) {
        for (const double sample : channel) {
            meanSquare += sample * sample / (channel.size() * channels.size());
            peak = std::max(peak, std::abs(sample));
        }
    }
    if (peak == 0)
        throw std::runtime_error("it is silent");
    // The smaller gain wins. At -21 dB the target is 0.089: a root mean square of 0.05 asks for
    // 1.78, but a peak of 0.6 allows only 1.42.
    const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(meanSquare), kHighestPeak / peak);
    for (Signal& channel : channels)
        for (double& sample : channel)
            sample *= gain;
}

void SaveWav(const std::filesystem::path& file, std::span<const Signal> channels) {
    constexpr int kPcm = 1, kFormatBytes = 16, kHeaderBytes = 36, kSampleBytes = 2;
    const long frames = std::ssize(channels.front()), frameBytes = std::ssize(channels) * kSampleBytes;
    std::string bytes = "RIFF";
    const auto put = [&](long value, int size) {
        // The lowest byte goes first, as WAV wants: 44100 is AC44 in hex and is written as 44 AC
        // 00 00.
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> 8 * byte);
    };
    put(kHeaderBytes + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(std::ssize(channels), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(frames * frameBytes, 4);
    for (long frame = 0; frame < frames; ++frame)
        for (const Signal& channel : channels)
            put(std::lround(channel[frame] * 32767), kSampleBytes);

    std::filesystem::create_directories(file.parent_path());
    // The flush makes a failed write show before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake::sound
