#pragma once

#include <functional>
#include <vector>

namespace kestrune {

/// A sound resource. Its samples are made only when it is first heard, on a worker thread.
struct AudioClip {
    static constexpr int SampleRate = 44100;

    float length = 0;  ///< seconds
    int channels = 1;  ///< 1 or 2; only a single channel can have a position

    /// `length` seconds of samples in -1..1, with the channels interleaved. It must touch nothing shared.
    std::function<std::vector<float>()> synthesise;
};

}  // namespace kestrune
