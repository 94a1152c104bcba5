#pragma once

#include "sound/Instruments.h"

#include <string>

namespace bake::sound {

/// One word for each step, and a step is half a beat. "." is a rest and "-" holds the note before it.
/// The words that sound are
/// - in a melody: a note, such as "C5", "F#4" or "Bb4";
/// - in the backing: "x" for the whole chord, or "1" to "4" for one of its notes, counted upwards;
/// - in the bass: "1" for the root, "5" for the fifth and ">" for a note that leads to the next root;
/// - for a drum: "x" for a hit and "o" for a soft one.
/// Any but a melody is repeated all through the song, and may be several bars long.
using Pattern = std::vector<std::string>;

struct Chord {
    int root; ///< Semitones above C.
    std::vector<int> intervals;
};

/// A song with its form written out, step by step.
struct Song {
    struct Step {
        Chord chord;
        const Instrument* lead;
    };

    std::string clip;
    double tempo; ///< Beats a minute.
    double swing; ///< The share of a step by which off-beats come late.
    std::size_t stepsPerBar;
    std::vector<Step> steps;
    Pattern melody; ///< As long as `steps`.
    const Instrument* backingInstrument;
    Pattern backing;
    Pattern bass;
    std::vector<std::pair<Drum, Pattern>> drums;
};

/// In the table, a section is a list of bars, each [chords, melody] with the chords sharing the bar evenly,
/// and the form is a list of [section, lead instrument]. Throws on a bad entry, naming the song.
std::vector<Song> LoadSongs(const std::filesystem::path& table);

/// The MIDI number of a note such as "F#4".
int PitchOf(std::string_view note);

/// Left and right, closed by the last chord ringing out into silence.
std::vector<Signal> Perform(const Song& song);

} // namespace bake::sound
