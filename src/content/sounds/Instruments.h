#pragma once

#include "content/sounds/Signal.h"

namespace kestrune::Synth {

struct Note {
    float hertz;
    double seconds;      ///< that it is held; drums ring as long as they like
    std::uint32_t take;  ///< two players of one part never sound quite the same
};

/// Plays one note, which begins and ends in silence and peaks at about 1.
using Instrument = Samples (*)(const Note&);

Samples Kick(const Note& note);
Samples Snare(const Note& note);
Samples Tom(const Note& note);
Samples HiHat(const Note& note);
Samples OpenHat(const Note& note);
Samples Crash(const Note& note);

Samples Bass(const Note& note);
/// Root, fifth and octave on an overdriven guitar.
Samples PowerChord(const Note& note);
/// The same with the palm on the strings.
Samples Chug(const Note& note);
Samples LeadGuitar(const Note& note);
Samples Organ(const Note& note);

Samples Pluck(const Note& note);
Samples Pad(const Note& note);
Samples LeadSynth(const Note& note);

}  // namespace kestrune::Synth
