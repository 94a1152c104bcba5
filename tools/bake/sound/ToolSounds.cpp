#include "sound/ToolSounds.h"

#include <cmath>

namespace bake::sound {
namespace {

// The loops have no seam because all in them is periodic: tones fit a whole number of times, strokes begin
// and end in silence, and filters hear the loop's end before its start.

constexpr double kLoopSeconds = 2;

Signal Filtered(Signal loop, Filter filter) {
    for (const double sample : loop)
        filter(sample);
    for (double& sample : loop)
        sample = filter(sample);
    return loop;
}

/// Noise in a band, its loudness following `envelope`.
template <class Envelope>
Signal Rustle(double hertz, double q, Envelope envelope) {
    Noise noise(static_cast<unsigned>(hertz));
    return Filtered(Sampled(kLoopSeconds, [&](double t) { return noise() * envelope(t); }),
                    Filter::BandPass(hertz, q));
}

/// Single hairs giving way: sparse ticks, about `perSecond` of them, as strong as `envelope`.
template <class Envelope>
Signal Crackle(double hertz, double perSecond, Envelope envelope) {
    Noise noise(static_cast<unsigned>(hertz));
    const auto tick = [&](double t) {
        return std::abs(noise()) < perSecond / kSampleRate ? noise() * envelope(t) : 0;
    };
    return Filtered(Sampled(kLoopSeconds, tick), Filter::BandPass(hertz, 1.4));
}

Signal Softened(std::initializer_list<Signal> layers, double hertz) {
    Signal mix(Samples(kLoopSeconds));
    for (const Signal& layer : layers)
        MixInto(mix, layer, 0, 1);
    return Filtered(mix, Filter::LowPass(hertz));
}

/// Where a time falls among `count` equal strokes.
struct Stroke {
    Stroke(double t, int count)
        : index(static_cast<int>(t * count / kLoopSeconds)), time(t - index * kLoopSeconds / count),
          share(time * count / kLoopSeconds) {}

    /// Swells quickly and dies slowly; every other stroke is lighter.
    double Swell() const {
        return std::pow(std::sin(kTurn / 2 * std::pow(share, 0.6)), 2) * (index % 2 ? 0.75 : 1);
    }

    int index;
    double time, share;
};

Signal Snip() {
    constexpr int kSnips = 7;
    constexpr double kClosed = 0.075, kOpening = 0.16;
    const auto shear = [](double t) {
        const double time = Stroke(t, kSnips).time;
        const double closing =
            time < kClosed ? std::pow(time / kClosed, 1.3) : Strike(time - kClosed, 1e-6, 0.005);
        return closing + 0.3 * Strike(time - kOpening, 0.03, 0.02);
    };
    const Signal clack = Sampled(kLoopSeconds, [](double t) {
        const Stroke stroke(t, kSnips);
        const double since = stroke.time - kClosed, tuning = 1 + 0.02 * std::sin(stroke.index * 2.4);
        const auto ring = [&](double hertz, double decay) {
            return std::sin(kTurn * hertz * tuning * since) * Strike(since, 0.0004, decay);
        };
        return 0.3 * ring(940, 0.006) + 0.24 * ring(2630, 0.012) + 0.15 * ring(4170, 0.022) +
               0.08 * ring(6340, 0.018);
    });
    const auto hairs = [&](double t) { return 3 * shear(t); };
    return Softened({Rustle(4800, 1.5, shear), Crackle(2900, 900, hairs), clack}, 9000);
}

/// A motor of a whole number of hertz in a plastic case that rings at `resonance`, and the blades' chatter.
Signal Motor(int hertz, double resonance) {
    constexpr int kOvertones = 36;
    const auto phaseAt = [=](double t) {
        return kTurn * hertz * t + 0.7 * std::sin(kTurn * t) + 0.25 * std::sin(kTurn * 3.5 * t);
    };
    const Signal hum = Sampled(kLoopSeconds, [&](double t) {
        double sum = 0;
        for (int n = 1; n <= kOvertones; ++n) {
            const double octavesOff = std::log2(n * hertz / resonance);
            sum += std::sin(n * phaseAt(t) + n * n) * (1 + 2 * std::exp(-3 * octavesOff * octavesOff)) / n;
        }
        return 0.2 * sum;
    });
    const auto chatter = [&](double t) { return 0.55 * std::pow(std::sin(phaseAt(t) / 2), 6); };
    return Softened({hum, Rustle(resonance * 3, 1.2, chatter)}, resonance * 4);
}

Signal Scrape() {
    const auto blade = [](double t) { return Stroke(t, 4).Swell(); };
    const auto stubble = [&](double t) { return 4 * blade(t); };
    return Softened({Rustle(1700, 1.1, blade), Crackle(3400, 1500, stubble)}, 7000);
}

Signal Spray() {
    const auto jet = [](double t) {
        return 1 + 0.08 * std::sin(kTurn * 1.5 * t) + 0.04 * std::sin(kTurn * 11 * t);
    };
    return Softened({Rustle(5600, 1.1, jet), Rustle(2300, 0.8, [](double) { return 0.45; })}, 8000);
}

Signal Comb() {
    const auto hair = [](double t) { return 0.5 * Stroke(t, 3).Swell(); };
    const auto teeth = [](double t) {
        const Stroke stroke(t, 3);
        const double tooth = 26 * std::pow(stroke.share, 1.25);
        return 2.4 * stroke.Swell() * Strike(tooth - std::floor(tooth), 0.04, 0.16);
    };
    return Softened({Rustle(2600, 0.6, hair), Rustle(1250, 3, teeth)}, 5000);
}

constexpr ToolSound kToolSounds[] = {
    {"snip", Snip, -28},
    {"buzz", [] { return Motor(110, 760); }, -27},
    {"fine-buzz", [] { return Motor(185, 1300); }, -29},
    {"scrape", Scrape, -29},
    {"spray", Spray, -31},
    {"comb", Comb, -30},
};

} // namespace

std::span<const ToolSound> ToolSounds() {
    return kToolSounds;
}

} // namespace bake::sound
