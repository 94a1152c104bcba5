/*
 * Plays a written-out song into three buffers, left, right and a mono feed for the echoes, and
 * turns them into a finished stereo signal. Perform runs the parts one after another; they walk
 * their patterns step by step, fetch or make the tones and add them to the buffers. Mix comes
 * last, since it works on copies and would miss what is played later. The parts share one Noise,
 * so their order also decides the jitter a note gets.
 */
#include "sound/Song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace bake::sound {
namespace {

constexpr double kLeadInSeconds = 0.15;
constexpr double kRingOutSeconds = 3.5;
constexpr double kDecibels = -21;
constexpr int kLowestBackingPitch = 55;
constexpr int kLowestBassPitch = 38;

/// Where a player sits in the mix.
struct Seat {
    double gain;
    double pan; ///< -1 is left, 1 is right.
    double reverb;
};
constexpr Seat kLeadSeat{0.78, 0.12, 0.55};
constexpr Seat kBackingSeat{0.3, -0.35, 0.4};
constexpr Seat kBassSeat{0.62, 0, 0.04};
constexpr Seat kDrumSeat{0.6, 0.25, 0.2};

/// The lowest pitch of that name which is not below `lowest`.
int PitchFrom(int lowest, int semitonesAboveC) {
    // The remainder is negative when `lowest` is the larger, so 12 is added and the sum reduced
    // again. For C from 55, -55 % 12 is -7, which becomes 5 and gives 60.
    return lowest + ((semitonesAboveC - lowest) % 12 + 12) % 12;
}

/// Every chord is played within the same octave, so that its notes move as little as they can.
std::vector<int> Voicing(const Chord& chord) {
    std::vector<int> pitches;
    for (const int interval : chord.intervals)
        pitches.push_back(PitchFrom(kLowestBackingPitch, chord.root + interval));
    // Strum goes upwards and the pattern's digits count upwards, so the order matters. Cmaj7 gives
    // 60, 64, 55 and 59, sorted 55, 59, 60, 64, and then loses the 60.
    std::ranges::sort(pitches);
    // A major seventh would rub against the root beside it, and the bass has the root anyway.
    if (chord.intervals.back() == 11)
        std::erase(pitches, PitchFrom(kLowestBackingPitch, chord.root));
    return pitches;
}

class Band {
public:
    explicit Band(const Song& song)
        : song(song), left(Samples(TimeOf(song.steps.size()) + kRingOutSeconds)), right(left), room(left) {}

    void PlayMelody() {
        ForEachNote(song.melody, [&](const Note& note) {
            const double accent = note.step % 2 ? 0.88 : 1;
            Sound(kLeadSeat, Tone(*song.steps[note.step].lead, PitchOf(note.word), note.seconds), note.time,
                  accent);
        });
    }

    void PlayBacking() {
        ForEachNote(song.backing, [&](const Note& note) {
            std::vector<int> pitches = Voicing(song.steps[note.step].chord);
            // A digit picks one note and wraps where the chord has fewer: "4" on three notes gives
            // 3 % 3, the lowest.
            if (note.word != "x")
                pitches = {pitches[(note.word.front() - '1') % pitches.size()]};
            Strum(pitches, note.time, note.seconds, note.step % 2 ? 0.8 : 1);
        });
    }

    void PlayBass() {
        ForEachNote(song.bass, [&](const Note& note) {
            Sound(kBassSeat, Tone(bass, BassPitch(note), note.seconds), note.time, 1);
        });
    }

    void PlayDrums() {
        for (const auto& part : song.drums)
            ForEachNote(part.second, [&](const Note& note) {
                // The drums stay out of the first bar, whatever their pattern says.
                if (note.step >= song.stepsPerBar)
                    Sound(kDrumSeat, part.first(noise), note.time, note.word == "x" ? 1 : 0.55);
            });
    }

    void PlayLastChord() {
        constexpr double kHeldSeconds = 2;
        const Song::Step& last = song.steps.back();
        const double time = TimeOf(song.steps.size());
        const int root = PitchFrom(kLowestBassPitch, last.chord.root);
        Strum(Voicing(last.chord), time, kHeldSeconds, 1.1);
        Sound(kBassSeat, Tone(bass, root, kHeldSeconds), time, 1);
        Sound(kLeadSeat, Tone(*last.lead, root + 3 * 12, kHeldSeconds / 2), time, 0.6);
    }

    std::vector<Signal> Mix() const {
        std::vector<Signal> channels{left, right};
        for (int side = 0; side < 2; ++side) {
            Signal& channel = channels[side];
            MixInto(channel, Reverberation(room, side), 0, 1);
            const std::size_t fade = Samples(1);
            // The last sample is multiplied by 0 and the one a second earlier by nearly 1. The
            // lead-in and ring-out alone are longer than the fade, so the index cannot run below
            // 0.
            for (std::size_t i = 0; i < fade; ++i)
                channel[channel.size() - 1 - i] *= static_cast<double>(i) / fade;
        }
        SetLevel(channels, kDecibels);
        return channels;
    }

private:
    struct Note {
        std::string_view word;
        std::size_t step, endStep;
        double time, seconds;
    };

    double TimeOf(std::size_t step) const {
        // A step lasts 30 / tempo seconds, and only odd ones are delayed. At tempo 120 and swing
        // 0.3, step 2 falls at 0.15 + 2 * 0.25 = 0.65 and step 3 at 0.15 + 3.3 * 0.25 = 0.975.
        return kLeadInSeconds + (step + step % 2 * song.swing) * 30 / song.tempo;
    }

    template <class Play>
    void ForEachNote(const Pattern& pattern, Play play) const {
        const auto word = [&](std::size_t step) -> std::string_view {
            return pattern[step % pattern.size()];
        };
        for (std::size_t step = 0; step < song.steps.size(); ++step) {
            if (word(step) == "." || word(step) == "-")
                continue;
            // The pattern wraps here too, so a "-" at its start prolongs the last note of the
            // round before.
            std::size_t end = step + 1;
            while (end < song.steps.size() && word(end) == "-")
                ++end;
            play(Note{word(step), step, end, TimeOf(step), (TimeOf(end) - TimeOf(step)) * 0.92});
        }
    }

    int BassPitch(const Note& note) const {
        const auto rootAt = [&](std::size_t step) {
            return PitchFrom(kLowestBassPitch, song.steps[std::min(step, song.steps.size() - 1)].chord.root);
        };
        const int root = rootAt(note.step);
        // Whatever the pattern says, a new chord is announced by its root.
        if (note.word == "1" || (note.step > 0 && rootAt(note.step - 1) != root))
            return root;
        if (note.word == "5")
            return PitchFrom(kLowestBassPitch, root + 7);
        // The note of this chord that lies nearest to the next root leads there without a clash.
        const int next = rootAt(note.endStep);
        // The next root itself counts as 12 away, so that another note is preferred; the
        // candidates lie from next - 5 to next + 6. From a C chord to F, next is 41 and the
        // candidates are 36, 40 and 43, so 40, the E, wins.
        const auto distance = [next](int pitch) { return pitch == next ? 12 : std::abs(pitch - next); };
        int leading = root;
        for (const int interval : song.steps[note.step].chord.intervals)
            leading = std::ranges::min(leading, PitchFrom(next - 5, root + interval), {}, distance);
        return leading;
    }

    /// A song plays few different notes many times, and synthesis is most of the bake's work.
    const Signal& Tone(const Instrument& instrument, int pitch, double seconds) {
        // The length is part of the key in whole samples, and an empty signal marks a tone not yet
        // made. A map does not move its entries when it grows, so references given out earlier
        // stay valid.
        Signal& tone = tones[{instrument.name, pitch, Samples(seconds)}];
        if (tone.empty())
            tone = instrument.Play(pitch, seconds);
        return tone;
    }

    void Strum(const std::vector<int>& pitches, double time, double seconds, double accent) {
        constexpr double kSecondsBetweenStrings = 0.011;
        for (const int pitch : pitches) {
            Sound(kBackingSeat, Tone(*song.backingInstrument, pitch, seconds), time, accent);
            time += kSecondsBetweenStrings;
        }
    }

    /// A little unevenness in time and loudness keeps the band from sounding like a machine.
    void Sound(const Seat& seat, const Signal& sound, double time, double accent) {
        // This shifts a note by up to 4 ms either way. The lead-in keeps the time above 0, which
        // Samples needs for its unsigned result.
        time += 0.004 * noise();
        const double gain = seat.gain * accent * (1 + 0.08 * noise());
        MixInto(left, sound, time, gain * std::sqrt(1 - seat.pan));
        MixInto(right, sound, time, gain * std::sqrt(1 + seat.pan));
        MixInto(room, sound, time, gain * seat.reverb);
    }

    const Song& song;
    const Instrument& bass = InstrumentNamed("bass");
    std::map<std::tuple<std::string_view, int, std::size_t>, Signal> tones;
    Noise noise{1};
    // The constructor copies left into the other two, so it must be declared first.
    Signal left, right, room;
};

} // namespace

std::vector<Signal> Perform(const Song& song) {
    Band band(song);
    band.PlayMelody();
    band.PlayBacking();
    band.PlayBass();
    band.PlayDrums();
    band.PlayLastChord();
    return band.Mix();
}

} // namespace bake::sound
