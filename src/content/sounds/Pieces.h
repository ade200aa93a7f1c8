#pragma once

namespace kestrune {

/// Registers "Music/Music1" to "Music/Music4": each is a clip, and a model with a source that plays it.
void RegisterMusic();

}  // namespace kestrune
