/*
 * Draws the buttons for leaving, changing the view and righting the car, and acts on them at once.
 * Leaving depends on the situation: a driver who is slow and not staging ends the race, a
 * spectator may go at any time, a joining player gives up before a run exists, and a test drive
 * reloads its scene. After a breakout a countdown takes the place of the back button. The waits
 * behind it belong to the timing system and are cleared here when they run out.
 */
#include "race/scene/DashboardButtons.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "online/lobbies/Grudge.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "race/scene/Banner.h"
#include "race/scene/CameraView.h"
#include "race/scene/CarSelfRighting.h"
#include "race/scene/Dashboard.h"
#include "race/scene/FreeRoamManager.h"
#include "race/scene/Instruments.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

// The width is copied from the height in pixels, since shares of width and height would give an
// oblong on most screens.
Rect Square(float x, float y, float side) {
    Rect rect = OnDash(x, y, 0, side);
    rect.width = rect.height;
    return rect;
}

// On a 1920 by 1080 screen the side is 216 and the left edge 1900.8 - 216 = 1684.8.
Rect BackButtonRect() {
    const float side = Screen::Height() / 5;
    return {0.99f * Screen::Width() - side, 0.01f * Screen::Height(), side, side};
}

/// Not while the car is on its way, nor while it stages.
bool DriverHasTime(const Vehicle& car) {
    // The speed is signed, so a car that rolls backwards also passes the test.
    return Memory::LockedCar || (car.RigidBodyVelocity.z < 3 && !TimingSystem::Of(Memory::Lane).treeOn);
}

/// After a breakout the opponent has a while to finish. Returns whether that wait keeps the button away.
bool DisplayBreakoutWait(Gui& gui) {
    // These are references, so that clearing them below reaches the timing system.
    double& left = TimingSystem::Of(Lane::Left).waitToReset;
    double& right = TimingSystem::Of(Lane::Right).waitToReset;
    if ((left <= 0 && right <= 0) || (Memory::ETLeft != 0 && Memory::ETRight != 0)) return false;
    // The right lane's wait is shown first, then what is left of the left lane's.
    const double now = Rooms().Time();
    // At time 100, with the right lane waiting until 103 and the left until 105, it counts down
    // from 3.00 and then goes on from 2.00.
    const double until = right > now ? right : left;
    if (until > now) {
        gui.Label(BackButtonRect(), "DashboardText", Format(until - now, "0.00"));
    } else {
        // This pass still keeps the button away; with both at 0 the next one fails the first test
        // and the button returns.
        left = right = 0;
    }
    return true;
}

// Views advance by one up to the top of the car, then to the opponent if there is one, and from
// there back to the first.
int NextCameraView(int view) {
    if (view < CameraView::TopOfCar) return view + 1;
    const bool hasOpponent = Options::IsMultiplayer() || Memory::GameSubScreen == "Computer";
    return view == CameraView::TopOfCar && hasOpponent ? CameraView::WatchOpponent : CameraView::CloseFollow;
}

void GiveUpJoining() {
    if (Dashboard::raceExited) return;
    // The stake goes back only if it was taken from this player, and before the reset, while the
    // flag still tells.
    if (Memory::GameSubScreen == "Battle" && Dashboard::subtractedGrudgeMoney)
        Memory::AddCash(Grudge::StakeOf(Memory::BattleSetup));
    Dashboard::ResetRaceState();
    Memory::TimeCheck = 4;
    // There was no run, so the menus come back without a time slip.
    Memory::wasPlayerJustKickedTracker = true;
    if (Rooms().InRoom()) Rooms().LeaveRoom();
}

}  // namespace

void DisplayBackButton(Gui& gui, const Vehicle& car) {
    if (DriverHasTime(car)) {
        // The wait is tested first, so the button is neither drawn nor pressed during the
        // countdown.
        if (!DisplayBreakoutWait(gui) && gui.Button(BackButtonRect(), "Back")) Dashboard::ExitRace();
    } else if (Memory::isSpectating && gui.Button(BackButtonRect(), "Back")) {
        Dashboard::SpectatorExitRace();
    }
}

void DisplayBackButtonInAR(Gui& gui) {
    if (!gui.Button(BackButtonRect(), "Back")) return;
    Memory::LoadingText.clear();
    // Both flags outlive a scene, so they are cleared before the reload brings the menu back
    // without the test drive.
    Memory::ARSetup = Memory::AREnabled = false;
    Scenes::Load(Scenes::Current());
}

void DisplayCameraChangeButton(Gui& gui, const Vehicle& car) {
    // The view can be changed only before the start line, which lies at z = 0.
    if (car.Owner().Position().z >= 0 || !DriverHasTime(car)) return;
    if (gui.Button(Square(0.725f, 0.025f, 0.15f), "CameraView"))
        Memory::CameraView = NextCameraView(Memory::CameraView);
}

void DisplayFlipCarButton(Gui& gui, const Vehicle& car) {
    const Rect button = Square(0.2f, 0.05f, 0.15f);
    const bool held =
        std::ranges::any_of(Input::Touches(), [&](const Touch& touch) { return button.Contains(touch.GuiPosition()); });
    const float progress = held ? FreeRoamManager::ResetSpawnButtonPressed() : 0;
    // Shows how far the hold has got: at a progress of 0.5 the button has made half a turn and is
    // 1.375 times its size.
    const auto turned = gui.Rotated(-360 * progress, button.Center());
    const auto scaled = gui.Scaled(Vec2(1 + 0.75f * progress), button.Center());
    if (gui.Button(button, "ResetVehicle")) car.Owner().Get<CarSelfRighting>()->RightCar(true);
}

void DisplayBackButtonOnLoadingScreenForJoiningRace(Gui& gui) {
    MenuDriver::DisableCurrentMenus();
    gui.Label(At(0, 0, 1, 1), "Checkered");
    gui.Label(OnDash(0.2f, 0.36f, 0.5f, 0.05f), "TimeTicketAnalysis", Tr("Loading..."));
    DrawLoadingBanner(gui, Memory::LoadingText);
    if (Memory::TimeCheck <= 0 && gui.Button(BackButtonRect(), "Back")) GiveUpJoining();
}

}  // namespace kestrune
