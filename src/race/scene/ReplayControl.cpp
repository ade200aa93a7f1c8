/*
 * Frames a replay like a television set and puts the race's verdict back once the replay is over.
 * On waking it copies the winner, texts, money and shift points; on destruction it writes them
 * back, along with the recorded statistics of both lanes. In between, the buttons switch full
 * screen and camera, and the back button resets the race and leaves the room.
 */
#include "race/scene/ReplayControl.h"

#include <algorithm>

#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "race/scene/CameraView.h"
#include "race/scene/CarCamera.h"
#include "race/scene/Dashboard.h"
#include "race/timing/Options.h"
#include "race/timing/Statistics.h"

namespace kestrune {
namespace {

constexpr float BannerGone = 13.7f;  ///< seconds

/// Like `At`, but the height is a share of the screen's width too.
Rect Shaped(float x, float y, float width, float height) {
    Rect rect = At(x, y, width, 0);
    rect.height = height * Screen::Width();
    return rect;
}

/// It slides in from the right, rests, and slides out again.
float BannerX(float seconds) { return std::max({1 - seconds / 10, 0.43f, 0.43f + (seconds - 9) / 10}); }

}  // namespace

void ReplayControl::OnWake() {
    // On this path `outcome_` stays empty, which tells `OnDestroy` that there is nothing to
    // restore.
    if (!Memory::Replay) return Destroy();
    outcome_ = {Memory::Winner,      Memory::WinnerText, Memory::AnalysisText,
                TimingSystem::money, TimingSystem::paid, Memory::ShiftRPMList};
}

void ReplayControl::OnDestroy() {
    if (!outcome_) return;
    for (Lane lane : BothLanes) {
        Statistics::SetStatisticsFor(lane, Memory::ReplayStatistics[lane], Memory::ReplayFoul[lane]);
    }
    Memory::Winner = outcome_->winner;
    Memory::WinnerText = outcome_->winnerText;
    Memory::AnalysisText = outcome_->analysisText;
    Memory::ShiftRPMList = outcome_->shiftRpms;
    TimingSystem::money = outcome_->money;
    TimingSystem::paid = outcome_->paid;
}

void ReplayControl::OnFrame() {
    if (!Memory::FullScreen) slideCounter_ += Time::Delta();
}

void ReplayControl::OnGui(Gui& gui) {
    if (!Memory::Replay) return;
    gui.Use("GUI_Replay", 1);
    // Outside full screen this button leaves the right quarter free for the camera and back
    // buttons, which start at 0.821 and 0.84.
    if (gui.Button(At(0, 0, Memory::FullScreen ? 1 : 0.75f, 1), "Blank")) Memory::FullScreen = !Memory::FullScreen;
    if (Memory::FullScreen) return;

    if (slideCounter_ < BannerGone) gui.Label(At(BannerX(slideCounter_), 0.67f, 0.35f, 0.2f), "InstantReplay");
    gui.Label(At(0, 0, 1, 1), "RetroTV");
    gui.Label(Shaped(0.11f, 0.21f, 0.2f, 0.055f), "Camera" + std::to_string(Memory::ReplayCamera));
    if (gui.Button(Shaped(0.821f, 0.175f, 0.125f, 0.09f), "Camera")) {
        // The cameras go round from 1 to 5: 4 gives 5, and 5 gives 1.
        Memory::ReplayCamera = Memory::ReplayCamera > 4 ? 1 : Memory::ReplayCamera + 1;
    }
    if (gui.Button(Shaped(0.84f, 0.545f, 0.08f, 0.08f), "Back")) EndReplay();
}

void ReplayControl::EndReplay() const {
    Dashboard::ResetRaceState();
    Memory::DisplayReplayTimeTicket = true;
    AudioListener::Volume = 1;
    Time::SetScale(1);
    CarCamera::Stage = 0;
    // This asks the saved winner, as the replay may have rejudged the one in `Memory`.
    if (Options::IsCareerMode() && outcome_->winner == Opposite(Memory::Lane))
        MenuDriver::UpdateGameSubScreen("TournamentLose");
    TimingSystem::ResetGameStats = true;
    if (Rooms().InRoom()) Rooms().LeaveRoom();
}

}  // namespace kestrune
