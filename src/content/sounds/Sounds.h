#pragma once

#include <string>
#include <vector>

namespace kestrune {

/// Registers the clips in "Sound/": the cars and the dealership.
void RegisterSounds();

std::vector<std::string> SoundPaths();

}  // namespace kestrune
