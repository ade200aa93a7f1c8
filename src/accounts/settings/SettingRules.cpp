/*
 * Keeps the rules behind the settings controls apart from the pages that draw them. Switches hands
 * out a label, a state and a handler for each toggle; the handlers change Memory or Graphics, and
 * those that go through Store also set a preference. Sound, music and the music button all share
 * the single number Memory::MusicChoice. The two string functions turn the current music and
 * camera choices into captions.
 */
#include "accounts/settings/SettingRules.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Quality.h"

namespace kestrune::SettingRules {
namespace {

// Values of MusicChoice: 0 mutes everything, 1 to 4 play a piece and 5 mutes the music alone.
// There must be as many titles as numbers from FirstPiece up to NoMusic, or musicString would read
// past the array.
constexpr int Silence = 0, FirstPiece = 1, NoMusic = 5;
// Counted from 1 as CameraView is, so it stands for Cameras[5].
constexpr int AugmentedReality = 6;

constexpr const char* Titles[] = {"Holeshot", "Burnout Box", "Midnight Grudge", "Top End"};
constexpr char Credit[] = "The Pit Crew";
constexpr const char* Cameras[] = {"Close Follow", "Aerial View",       "Inside Helmet", "Side View",
                                   "Top of Car",   "Augmented Reality", "Watch Opponent"};

// Sets the preference without flushing it; SettingsPage flushes after each change.
void Store(bool& setting, const char* preference, bool on) {
    setting = on;
    Preferences::SetInt(preference, on);
}

void OnToggleSteering(bool on) { Store(Memory::SteeringAssist, "SteeringAssist", on); }
void OnToggleSteeringLock(bool on) { Store(Memory::SteeringLock, "SteeringLock", on); }
void OnCrossTalk(bool on) { Store(Memory::CrossTalk, "CrossTalk", on); }
void OnVirtualTree(bool on) { Store(Memory::VirtualTree, "VirtualTree", on); }
void OnToggleShift(bool on) { Store(Memory::AutoShift, "Settings.AutoShift", on); }
// Sound comes back without music, so the Music switch stays off until it is used itself.
void OnToggleSound(bool on) { Memory::MusicChoice = on ? NoMusic : Silence; }
// Switching music off leaves the sound on. Switching it on starts with the first piece, even from
// silence.
void OnMusicToggle(bool on) { Memory::MusicChoice = on ? FirstPiece : NoMusic; }

// Goes by the current level and not by the argument: the lowest turns into the best, any other
// into the lowest.
void OnToggleQuality(bool) {
    Log::Info("Graphics Quality toggle");
    const bool lowest = Graphics::QualityLevel() == Graphics::LowestQuality;
    Graphics::SetQualityLevel(lowest ? Graphics::BestQuality : Graphics::LowestQuality);
}

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

}  // namespace

// The states are copies taken at the time of the call, so a caller must ask again after a change.
std::vector<Switch> Switches() {
    std::vector<Switch> switches = {
        {"Steering Assist", Memory::SteeringAssist, OnToggleSteering},
        {"Steering Lock", Memory::SteeringLock, OnToggleSteeringLock},
        {"Sound", Memory::MusicChoice != Silence, OnToggleSound},
        {"Music", Memory::MusicChoice != Silence && Memory::MusicChoice != NoMusic, OnMusicToggle},
        {"High Quality Graphics", Graphics::QualityLevel() == Graphics::BestQuality, OnToggleQuality},
        {"Cross Talk", Memory::CrossTalk, OnCrossTalk},
        {"Virtual Tree", Memory::VirtualTree, OnVirtualTree},
    };
    if (Memory::autoshiftToggleEnabled) switches.push_back({"Automatic Shifting", Memory::AutoShift, OnToggleShift});
    return switches;
}

// Steps through 0 to 5 and back to 0; a stored value above 5 also returns to 0.
void OnMusicButton() { Memory::MusicChoice = Memory::MusicChoice >= NoMusic ? Silence : Memory::MusicChoice + 1; }

// Steps through 1 to 7 and back to 1. Without AR support 5 leads to 7, and the extra step stays in
// range because the augmented view is not the last.
void OnCameraButton() {
    Memory::CameraView = Memory::CameraView >= std::ssize(Cameras) ? 1 : Memory::CameraView + 1;
    if (Memory::CameraView == AugmentedReality && !Memory::ARSupported) ++Memory::CameraView;
}

// The inner tags close and reopen the bold text, so that only the word between title and credit is
// plain. Choice 2 takes Titles[1], and a number outside 0 to 5 gives an empty caption.
std::string musicString() {
    const int choice = Memory::MusicChoice;
    if (choice >= FirstPiece && choice < NoMusic)
        return Bold(fmt::format("{}\n</b>by<b>\n{}", Titles[choice - FirstPiece], Credit));
    return Bold(choice == Silence ? Tr("Mute All") : choice == NoMusic ? Tr("Mute Music") : "");
}

std::string cameraString() {
    const int view = Memory::CameraView;
    return Bold(view >= 1 && view <= std::ssize(Cameras) ? Tr(Cameras[view - 1]) : "");
}

}  // namespace kestrune::SettingRules
