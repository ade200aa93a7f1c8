#pragma once

#include <functional>

#include "content/sounds/Signal.h"

namespace kestrune::Synth {

/// What the driver asks of an engine at one moment.
struct Running {
    float rpm;
    float load = 1;  ///< the strength of each firing; 0 is a cut ignition
};

/// The character of an engine and its exhaust.
struct V8 {
    float lope = 0.1f;     ///< how unequal its firings are: a racing camshaft at idle is near 0.5
    float rasp = 0.3f;     ///< the rush of gas in each pulse
    float pipe = 1.5f;     ///< metres; a longer one booms lower
    float muffler = 3000;  ///< Hz above which little gets out
    float drive = 1;       ///< how far the sound breaks up
    float blower = 0;      ///< the level of a supercharger's whine
    float huntHertz = 0;   ///< a blown engine's idle surges up and down at this rate

    /// A loop at level 1. `running` gets the time in seconds.
    Samples Run(double seconds, const std::function<Running(double)>& running) const;
    Samples Run(double seconds, float rpm) const;
};

/// Meshing gears or spinning vanes: a loop at level 1, of a tone with this frequency at each sample.
Samples Whine(const Samples& hertz, float overtones);

}  // namespace kestrune::Synth
