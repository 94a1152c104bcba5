/*
 * Synthesises notes and drum hits as samples. A note is a sum of sine waves taken from a table of
 * instruments and shaped by one envelope; a drum is a function that shapes sines or filtered noise
 * with Strike. A note seeds its own noise from the pitch, so the same call gives the same samples,
 * while the drums other than the kick draw from the caller's Noise and vary from hit to hit.
 */
#include "sound/Instruments.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::sound {
namespace {

/// Overtones of a string plucked at `place` along its length: the higher, the sooner they fade.
std::vector<Instrument::Partial> PluckedString(int count, double place, double level, double decay) {
    std::vector<Instrument::Partial> partials;
    // An overtone with a node near the plucked place comes out weak: at 0.19 the fifth gets
    // sin(0.95 pi), about 0.16. With a decay of 0.8, the eleventh fades with 0.8 / 5 = 0.16 s.
    for (double n = 1; n <= count; ++n)
        partials.push_back({n * (1 + 0.00006 * n * n),
                            level * std::sin(kTurn / 2 * n * place) / std::pow(n, 1.5),
                            decay / (0.6 + 0.4 * n)});
    return partials;
}

const Instrument kInstruments[] = {
    {.name = "vibraphone",
     .partials = {{1, 0.9, 1.1}, {4, 0.24, 0.3}, {10, 0.04, 0.05}},
     .release = 0.2,
     .tremolo = 0.2},
    {.name = "marimba",
     .partials = {{1, 1.25, 0.34}, {3.98, 0.36, 0.06}, {9.2, 0.1, 0.018}},
     .release = 0.25},
    {.name = "music box",
     .partials = {{1, 0.75, 0.8}, {2.002, 0.4, 0.5}, {4.01, 0.12, 0.22}, {6.27, 0.06, 0.06}},
     .attack = 0.002,
     .release = 0.3},
    {.name = "flute",
     .partials = {{1, 0.62, 4}, {2, 0.17, 3}, {3, 0.08, 2}, {4, 0.02, 1}},
     .attack = 0.05,
     .release = 0.05,
     .vibrato = 0.004,
     .tremolo = 0.08,
     .breath = 0.14},
    {.name = "electric piano",
     .partials = {{1, 0.7, 1.4}, {2.001, 0.3, 0.7}, {3, 0.12, 0.35}, {4, 0.05, 0.2}, {7.02, 0.04, 0.06}},
     .release = 0.08,
     .tremolo = 0.12},
    {.name = "guitar", .partials = PluckedString(11, 0.19, 1.5, 0.8), .release = 0.07},
    // Rich in overtones, because a phone's speaker cannot play the fundamental.
    {.name = "bass", .partials = PluckedString(6, 0.17, 1.6, 0.7), .attack = 0.008, .release = 0.05},
};

Signal Kick(Noise&) {
    return Sampled(0.45, [](double t) {
        // The phase is in turns and its slope is the frequency: 58 + 1.6 / 0.02 = 138 Hz at the
        // start, sinking to nearly 58 Hz within a tenth of a second.
        const double phase = 58 * t + 1.6 * (1 - std::exp(-t / 0.02));
        return 0.75 * std::sin(kTurn * phase) * Strike(t, 0.002, 0.06);
    });
}

Signal Hiss(Noise& noise, Filter filter, double level, double attack, double decay) {
    // After eight decays about 0.0003 of the level is left, so little is cut off. The filter is a
    // copy, so each hit starts with a fresh state.
    return Sampled(decay * 8, [&](double t) { return level * filter(noise()) * Strike(t, attack, decay); });
}

Signal Brush(Noise& noise) {
    return Hiss(noise, Filter::BandPass(2800, 0.7), 1.0, 0.006, 0.06);
}

Signal Shaker(Noise& noise) {
    return Hiss(noise, Filter::BandPass(7000, 1.6), 1.1, 0.014, 0.024);
}

Signal Rim(Noise& noise) {
    const double tuning = 1 + 0.01 * noise();
    return Sampled(0.12, [=](double t) {
        return (0.24 * std::sin(kTurn * 830 * tuning * t) + 0.15 * std::sin(kTurn * 1910 * tuning * t)) *
               Strike(t, 0.0006, 0.012);
    });
}

} // namespace

Signal Instrument::Play(int pitch, double seconds) const {
    constexpr double kWobbleHertz = 5, kVibratoOnset = 0.4, kHighestHertz = 14000, kInaudibleAfterDecays = 9;
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    Noise noise(pitch);
    Filter air = Filter::BandPass(hertz * 2, 2);
    double phase = 0;
    return Sampled(seconds + 7 * release, [&](double t) {
        const double wobble = std::sin(kTurn * kWobbleHertz * t);
        // The phase is summed sample by sample because the vibrato changes the frequency. This
        // relies on Sampled asking for the times in order.
        phase += kTurn * hertz / kSampleRate * (1 + vibrato * wobble * std::min(1.0, t / kVibratoOnset));
        double sum = breath * air(noise());
        // Partials from 14 kHz up are left out, as those above half the sample rate would fold
        // back as false tones. After nine decays only about 0.0001 of a partial is left.
        for (const Partial& partial : partials)
            if (partial.ratio * hertz < kHighestHertz && t < partial.decay * kInaudibleAfterDecays)
                sum += partial.level * std::sin(phase * partial.ratio) * std::exp(-t / partial.decay);
        const double held = std::min(1.0, t / attack) * std::exp(-std::max(0.0, t - seconds) / release);
        return sum * held * (1 + tremolo * wobble);
    });
}

const Instrument& InstrumentNamed(std::string_view name) {
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == std::end(kInstruments))
        throw std::invalid_argument(fmt::format("there is no instrument \"{}\"", name));
    // Songs keep this address, which holds because the table lives as long as the program.
    return *found;
}

Drum DrumNamed(std::string_view name) {
    const std::pair<std::string_view, Drum> drums[] = {
        {"kick", Kick}, {"brush", Brush}, {"shaker", Shaker}, {"rim", Rim}};
    for (const auto& [known, drum] : drums)
        if (known == name)
            return drum;
    throw std::invalid_argument(fmt::format("there is no drum \"{}\"", name));
}

} // namespace bake::sound
