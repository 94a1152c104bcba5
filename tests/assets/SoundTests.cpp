/*
 * Checks the baked songs and tool sounds by their samples: length, loudness, peaks, quiet ends,
 * and the seam of a loop. Wav reads a whole file into memory, and Decibels and Peak measure
 * stretches of it relative to full scale. The limits in the tests are therefore either decibels
 * below full scale or fractions of it.
 */
#include "assets/BakedFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kFullScale = 32768;
using Samples = std::span<const std::int16_t>;

// Reads the header at fixed offsets, so the samples must start at byte 44, with no other chunk
// before them.
struct Wav {
    explicit Wav(const std::string& name) {
        std::ifstream in(BakedFile(name), std::ios::binary);
        const auto field = [&](int offset, int size) {
            // Starting from 0 leaves the upper bytes clear after a 2-byte read on a little-endian
            // machine. If the file is missing it stays 0, and the rate check below throws.
            std::uint32_t value = 0;
            in.seekg(offset).read(reinterpret_cast<char*>(&value), size);
            return value;
        };
        channels = field(22, 2);
        if (field(24, 4) != kRate || field(34, 2) != 16)
            throw std::runtime_error(name + " is missing, or not 16-bit sound at 44.1 kHz");
        samples.resize(field(40, 4) / 2);
        if (!in.read(reinterpret_cast<char*>(samples.data()), samples.size() * 2))
            throw std::runtime_error(name + " is cut short");
    }

    std::size_t channels;
    std::vector<std::int16_t> samples;
};

// Root mean square against full scale: a constant half of full scale gives about -6 dB. Pure
// silence gives minus infinity.
double Decibels(Samples samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return 20 * std::log10(std::sqrt(sum / samples.size()) / kFullScale);
}

double Peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The minus is applied to an int, so a sample of -32768 does not overflow and counts as 1.0.
    return std::max<int>(-low, high) / kFullScale;
}

TEST(Songs, AreLongEvenInLoudnessUnclippedAndSilentAtBothEnds) {
    const auto songs = nlohmann::json::parse(std::ifstream(BakedFile("data/songs.json"))).at("songs");
    EXPECT_GE(songs.size(), 3u);
    for (const auto& song : songs) {
        SCOPED_TRACE(song.at("title").get<std::string>());
        const Wav wav(song.at("clip"));
        const Samples all = wav.samples;
        // Channels are interleaved, so a second of stereo is 88200 samples. A hundredth of it is
        // the 10 ms checked at both ends.
        const std::size_t second = kRate * wav.channels;
        ASSERT_GE(all.size(), 40 * second);
        EXPECT_LT(Peak(all), 0.9);
        EXPECT_LT(Peak(all.first(second / 100)), 0.001);
        EXPECT_LT(Peak(all.last(second / 100)), 0.001);
        // Between the introduction and the last chord, no instrument jumps out and none drops out.
        for (std::size_t at = 8; (at + 8) * second < all.size(); at += 4)
            EXPECT_NEAR(Decibels(all.subspan(at * second, 4 * second)), -21, 3) << "at " << at << " s";
    }
}

TEST(ToolSounds, AreQuietHeardAtOnceAndLoopWithoutAClick) {
    for (const std::string name : {"snip", "buzz", "fine-buzz", "scrape", "spray", "comb"}) {
        SCOPED_TRACE(name);
        const Wav wav("sounds/" + name + ".wav");
        const Samples all = wav.samples;
        ASSERT_EQ(wav.channels, 1u);
        ASSERT_GE(all.size(), kRate);
        EXPECT_LT(Peak(all), 0.6);
        EXPECT_NEAR(Decibels(all), -29, 3);
        EXPECT_GT(Decibels(all.first(kRate / 10)), -36) << "a short stroke would be silent";

        // The wave bends no more sharply across the seam than it does just before and after.
        const int size = static_cast<int>(all.size());
        // Wraps around as the loop does: at(-1) is the last sample and at(size) the first.
        const auto at = [&](int i) { return all[(i + size) % size]; };
        // The second difference, which is 0 on a straight line and large at a sudden corner.
        const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
        int sharpestNearby = 1;
        // Leaves out bend(0) and bend(-1), the two that span the seam, as they are what is being
        // judged.
        for (int i = 1; i < 200; ++i)
            sharpestNearby = std::max({sharpestNearby, bend(i), bend(-1 - i)});
        EXPECT_LE(std::max(bend(-1), bend(0)), sharpestNearby);
    }
}

} // namespace
