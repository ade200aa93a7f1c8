#pragma once

#include <string_view>

#include "content/sounds/Instruments.h"

namespace kestrune::Synth {

struct Manner {
    int octave = 0;
    bool melody = false;   ///< its steps count from the key's root, and not from that of the bar's chord
    bool triads = false;   ///< each note is the root of one
    bool doubled = false;  ///< played twice, on the left and on the right
    float pan = 0;         ///< -1 left to 1 right
    float echo = 0;        ///< the share that goes to the echo and the room
};

/// What one player plays.
struct Part {
    Instrument instrument;
    float gain;
    /// One character for each section of the piece: it plays in those that are not '.'.
    std::string_view sections;
    /// One character a sixteenth, repeated to fill a section; spaces part the bars. '0'-'9' and 'a'-'e' are steps up
    /// the minor scale, 'x' is a hit and 'o' a soft one, '-' holds the note and '.' is a rest.
    std::string_view notes;
    Manner manner = {};
};

/// A piece of music that loops: sections of four bars in common time.
struct Score {
    float tempo;      ///< beats a minute
    float keyHertz;   ///< the root of its minor key, in the bass
    float swing = 0;  ///< how late each second eighth comes, in sixteenths
    /// The step of the scale under each bar; spaces part the sections.
    std::string_view chords;
    std::vector<Part> parts;

    float Seconds() const;
    /// Stereo, interleaved.
    Samples Perform() const;
};

}  // namespace kestrune::Synth
