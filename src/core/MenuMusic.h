#pragma once

#include "platform/scene/Component.h"

namespace kestrune {

class AudioSource;

/// Plays the piece that `Memory::MusicChoice` names, and stores that choice.
class MenuMusic : public Component {
private:
    void OnWake() override;
    void OnFrame() override;
    void Load();

    Handle<Object> MusicClip;
    Handle<AudioSource> audioSource;
    int MusicChoiceOld = 1;
};

/// Keeps a piece of music playing across scene loads.
class Music : public Component {
private:
    void OnWake() override;
};

}  // namespace kestrune
