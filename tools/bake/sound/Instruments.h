#pragma once

#include "sound/Signal.h"

#include <string_view>

namespace bake::sound {

/// A pitched instrument, as a sum of fading sine waves.
struct Instrument {
    struct Partial {
        double ratio; ///< To the note's frequency.
        double level;
        double decay; ///< Time constant in seconds.
    };

    std::string_view name;
    std::vector<Partial> partials;
    double attack = 0.003;
    double release = 0.1; ///< Time constant once the note is let go.
    double vibrato = 0;   ///< As a share of the frequency.
    double tremolo = 0;
    double breath = 0;

    /// `pitch` is a MIDI note number.
    Signal Play(int pitch, double seconds) const;
};

/// One hit; no two are quite the same.
using Drum = Signal (*)(Noise& noise);

// Both throw if there is none of that name.
const Instrument& InstrumentNamed(std::string_view name);
Drum DrumNamed(std::string_view name);

} // namespace bake::sound
