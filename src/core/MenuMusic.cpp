/*
 * Keeps one piece of music in step with `Memory::MusicChoice`. When the choice differs from the
 * one last seen, `OnFrame` stores it and destroys the old piece, and `Load` brings in the next at
 * zero volume. From then on the volume moves towards its target a little each frame, so a new
 * piece fades in.
 */
#include "core/MenuMusic.h"

#include "core/Memory.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace kestrune {
namespace {

constexpr int PieceCount = 4;
constexpr float FadeRate = 0.5f;          ///< of full volume, each second
constexpr float DealershipVolume = 0.4f;  ///< leaves room for the dealership's own sounds

}  // namespace

// Starts from the present choice, so that the first frame does not take it for a change and store
// it again.
void MenuMusic::OnWake() { MusicChoiceOld = Memory::MusicChoice; }

void MenuMusic::Load() {
    const std::string path = "Music/Music" + std::to_string(Memory::MusicChoice);
    if (Memory::MusicChoice < 1 || Memory::MusicChoice > PieceCount || !HasModel(path)) return;
    MusicClip = Instantiate(path, Owner().WorldPose());
    audioSource = MusicClip->GetBelow<AudioSource>();
    audioSource->SetVolume(0);
}

void MenuMusic::OnFrame() {
    if (MusicChoiceOld != Memory::MusicChoice) {
        MusicChoiceOld = Memory::MusicChoice;
        Preferences::SetInt("MusicChoice", Memory::MusicChoice);
        Preferences::Flush();
        if (MusicClip) std::exchange(MusicClip, nullptr)->Destroy();
        audioSource = nullptr;
    }
    if (Memory::MusicChoice != 0) AudioListener::Paused = false;
    if (!MusicClip) Load();
    // Still null when the choice is 0, out of range or without a model; `Load` is tried again next
    // frame.
    if (!audioSource) return;

    if (!audioSource->IsPlaying()) audioSource->Play();
    const float target = Memory::IsOnAnyDealershipScreen() ? DealershipVolume : 1;
    // The clamp stops the volume from overshooting. From silence to 1 takes two seconds, and from
    // 1 down to 0.4 takes 1.2.
    const float step = FadeRate * Time::Delta();
    audioSource->SetVolume(audioSource->Volume() + std::clamp(target - audioSource->Volume(), -step, step));
}

void Music::OnWake() { Owner().KeepAcrossScenes(); }

}  // namespace kestrune
