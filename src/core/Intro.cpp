/*
 * Pauses or resumes all sound by the saved music choice, loads the menu scene and removes itself.
 */
#include "core/Intro.h"

#include "core/SceneNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"

namespace kestrune {

void Intro::OnStart() {
    AudioListener::Paused = Preferences::GetInt("MusicChoice") == 0;
    Scenes::Load(SceneName::Menu);
    Destroy();
}

}  // namespace kestrune
