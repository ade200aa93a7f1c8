/*
 * Lets a player watch a race through a chosen camera, with names and results drawn over it.
 * `IsSpectator` enables `SpectatorDisplays`, which in turn enables `SpectatorCameras` when it
 * starts. The overlay's buttons write `Memory::SpectatorCamera` and `trackedLane`, and the camera
 * component reads both in its late frame, so the two share no other link.
 */
#include "online/rooms/Spectating.h"

#include <algorithm>

#include "core/Memory.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "race/timing/TimingSystem.h"
#include "race/timing/TrackFixtures.h"

namespace kestrune {
namespace {

// A viewpoint that follows a lane aims at the car, so its own `aim` is not read.
struct Viewpoint {
    std::string_view label;
    Vec3 position;  ///< from the car, for a camera that follows one
    Vec3 aim;
    Lane follows = Lane::None;
};

const Vec3 StartingLine{0.26f, 2.04f, 2.635f};

/// By `Memory::SpectatorCamera`, from 1.
const Viewpoint Viewpoints[] = {
    {"Start Facing Forward", {0.4f, 7.68f, -16.66f}, StartingLine},
    {"Start Facing Back", {0.12f, 7.6875f, 53.2f}, StartingLine},
    {"Stadium Left", {-20.64f, 9.62f, 100}, StartingLine},
    {"Finish Line", {0.12f, 7.68f, 386.45f}, {0, 0.3796169f, 428.4f}},
    {"Follow Left Lane", {-3.64f, 4, -15.25f}, {}, Lane::Left},
    {"Follow Right Lane", {3.64f, 4, -15.25f}, {}, Lane::Right},
};

/// All four in fractions of the screen's width.
Rect InWidths(float x, float y, float width, float height) {
    // One unit for both axes keeps shapes alike on every aspect ratio: at a width of 1600, a
    // height of 0.05 is 80 pixels.
    const float unit = ScreenSize().x;
    return {x * unit, y * unit, width * unit, height * unit};
}

void StopWatching() {
    Memory::Record = Memory::Replay = false;
    AudioListener::Volume = 1;
    Time::SetScale(1);
    Memory::RacerName = {};
    TimingSystem::ResetGameStats = true;
    if (Rooms().InRoom()) Rooms().LeaveRoom();
}

void DisplayRacer(Gui& gui, Lane lane) {
    const auto line = [lane](float y) { return InWidths(lane == Lane::Left ? 0.25f : 0.45f, y, 0.2f, 0.03f); };
    // The button takes the tap, and the label over it shows the name.
    if (gui.Button(line(0), "Button")) SpectatorDisplays::trackedLane = lane;
    gui.Label(line(0), "CompetitorNames", EscapeTags(Memory::RacerName[lane]));

    const auto& sign = TimingSystem::Of(lane).sign;
    if (!sign) return;
    for (float y = 0.025f; const Handle<Text3D>& board : {sign->elapsedTime, sign->speedInMPH, sign->win}) {
        if (board) gui.Label(line(y), "ResultsDisplayCentered", EscapeTags(board->text));
        // The line advances even when a board is missing, so each figure keeps its place at 0.025,
        // 0.04 or 0.055.
        y += 0.015f;
    }
}

void DisplayButtons(Gui& gui) {
    if (gui.Button(InWidths(0.65f, 0, 0.2f, 0.03f), "Button", "Stationary Cameras")) {
        // Only the tracked car is dropped; the chosen viewpoint stays.
        SpectatorDisplays::trackedLane = Lane::None;
    }
    for (int index = 0; index < std::ssize(Viewpoints); ++index) {
        if (gui.Button(InWidths(0, 0.06f * index, 0.2f, 0.05f), "Button", Viewpoints[index].label)) {
            // Stored from 1, so `OnLateFrame` takes the 1 off again and 0 selects no viewpoint.
            Memory::SpectatorCamera = index + 1;
        }
    }
}

}  // namespace

void IsSpectator::OnWake() {
    if (Memory::isSpectating) Owner().Get<SpectatorDisplays>()->SetEnabled(true);
}

// `trackedLane` is static and outlives the component, so a new overlay clears what the last one
// left.
void SpectatorDisplays::OnWake() { trackedLane = Lane::None; }

void SpectatorDisplays::OnStart() {
    if (!Memory::isSpectating) Destroy();
    Owner().Get<SpectatorCameras>()->SetEnabled(true);
}

void SpectatorDisplays::OnGui(Gui& gui) {
    if (!Memory::isSpectating) return;
    gui.Use("GUI_Replay", 1);
    gui.SetFontSize("Button", 20);
    gui.SetFontSize({"Label", "CompetitorNames", "ResultsDisplayCentered", "HideDisplayText"}, 15);

    const float height = ScreenSize().y;
    if (gui.Button(InWidths(0.88f, 0, 0.1f, 0.08f).Moved(0, 0.05f * height), "Back")) StopWatching();
    // Its height follows the width, so on a wide screen it would hang below the edge: it rises until it is whole.
    const Rect showHide = InWidths(0.02f, 0, 0.1f, 0.05f);
    // On a screen of 2000 by 1000 the button is 100 high, so it sits at 900 and not at 920.
    if (gui.Button(showHide.Moved(0, std::min(0.92f * height, height - showHide.height)), "HideDisplayText",
                   "Show/Hide")) {
        hideDisplay_ = !hideDisplay_;
    }
    // The way out and this toggle are drawn above, so they stay within reach while the rest is
    // hidden.
    if (hideDisplay_) return;
    DisplayButtons(gui);
    for (Lane lane : BothLanes) DisplayRacer(gui, lane);
}

void SpectatorCameras::OnLateFrame() {
    const int index = Memory::SpectatorCamera - 1;
    // The range check guards the table, because the index comes from a global that other code can
    // set.
    if (!Memory::isSpectating || index < 0 || index >= std::ssize(Viewpoints) || !Camera::Main()) return;

    const Viewpoint& view = Viewpoints[index];
    const bool follows = view.follows != Lane::None;
    // A following viewpoint overrides the lane that was tapped in the overlay.
    const Lane lane = follows ? view.follows : SpectatorDisplays::trackedLane;
    const Vec3 aim = lane == Lane::None ? view.aim : Memory::LanePositionSpectatorView[lane];
    Object& camera = Camera::Main()->Owner();
    // For a following camera the position is an offset: with the car at z = 100, "Follow Left
    // Lane" stands at 100 - 15.25 = 84.75.
    camera.SetPosition(follows ? aim + view.position : view.position);
    camera.LookAt(aim);
}

}  // namespace kestrune
