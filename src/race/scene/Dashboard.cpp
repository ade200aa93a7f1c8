/*
 * Draws the instruments, controls and notices over the race on the player's car. Waking clears the
 * wager state, and starting picks the build whose tyre pressure is edited and loads that pressure.
 * The gauge changes the pressure while drawing, and the next frame writes it back to the build;
 * the frame step also moves the boost needle and times the opponent's name banner. What appears is
 * decided on each drawing pass from the shared race state and the current room, with the loading
 * screen of a joining player replacing everything else.
 */
#include "race/scene/Dashboard.h"

#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/base/Format.h"
#include "platform/device/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/rooms/NetView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/text/RichText.h"
#include "race/scene/Banner.h"
#include "race/scene/DashboardButtons.h"
#include "race/scene/Instruments.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "race/timing/TimingSystem.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr float NameShownFor = 6;  ///< seconds
constexpr float ByeRunNoticeFrom = 5;
constexpr float PressureStep = 0.02f;

/// The current car's, unless the race calls for a car of another class.
std::string& BuildToEdit() {
    // A required class of 0 means that any car will do. The caller keeps the address of the
    // returned string, so the choice holds for the whole scene even if the class changes later.
    const int racingClass = RequiredRacingClass();
    if (racingClass == 0 || racingClass == Memory::Class) return Memory::VehicleID;
    return Memory::VehicleIDBackupCar[racingClass + 1];
}

// The gauge shows this plus the player's setting: a setting of 8 reads 34.0, 24.0 or 15.5,
// depending on the tyre.
float BasePressure(int rearTire) { return rearTire == 0 ? 26 : rearTire == 1 ? 16 : 7.5f; }

bool IsJoining() {
    // The host counts as missing while this car is locked, or when the time check is above 2 and
    // no opponent's car has been named.
    const bool hostMissing = Memory::LockedCar || (Memory::TimeCheck > 2 && Memory::CompetitorVehicleID.empty());
    return !Memory::IsHost && !Memory::LoadingText.empty() && hostMissing;
}

bool WaitsAlone() { return Memory::LockedCar && Rooms().InRoom() && Rooms().CurrentRoom()->playerCount == 1; }

/// The opponent's car has arrived and the room has been opened to spectators.
bool IsDuelComplete() {
    const Room* room = Rooms().CurrentRoom();
    return room && room->maxPlayers == 12 && Options::IsMultiplayer() && !Options::IsTournamentRound();
}

// An empty list means no banner. No branch may return more than three lines, because the banner
// has just three line positions.
std::vector<std::string> WaitingLines() {
    if (!Options::IsMultiplayer()) return {};
    const std::string waiting = Tr("Waiting On Competitor...");
    if (!Options::IsTournamentRound()) return {waiting};
    const float left = TimingSystem::JoinRaceStart;
    // With 42 seconds left the count is shown below the waiting line; from 5 seconds down the bye
    // run notice replaces both.
    if (left > ByeRunNoticeFrom) return {waiting, Format(left, "0") + Tr(" seconds")};
    return {Tr("Bye Run..."), Tr("You Have One Minute to Complete"), Tr("This Round and Return to The Lanes!")};
}

// Warns a driver who has crossed the line and keeps driving forward under power while his tree is
// still idle, which means that he has not started a run. Without a room, or in one for more than
// two players, there is no warning.
bool MustBackUp(const Vehicle& car) {
    const Vec3 at = car.Owner().Position();
    const Room* room = Rooms().CurrentRoom();
    const bool pastTheLine = at.z > 0 && at.z <= 600 && std::abs(at.x) <= 10;
    const bool drivesOn = car.Throttle && car.Gear >= 1 && !car.Reverse && !car.Brake && !car.LostTraction;
    return pastTheLine && drivesOn && room && room->maxPlayers <= 2 && !Memory::freeRoam &&
           TimingSystem::Of(Memory::Lane).phase == TreePhase::Idle;
}

}  // namespace

void Dashboard::OnWake() {
    // A car that another player creates must not wipe the stakes of this race.
    if (const Handle<NetView> view = Owner().Get<NetView>(); view && !view->IsMine()) return;
    // These are static and outlive the scene, so the last race's values would otherwise carry over
    // into this one.
    bDashAwake = true;
    subtractedGrudgeMoney = false;
    grudgeMoneyMultiplier = 0;
    NoteCarriedMoney();
}

void Dashboard::OnStart() {
    vehicle_ = Owner().Get<Vehicle>();
    editedBuild_ = &BuildToEdit();
    // The build stores tenths, so 80 is read as 8.0. Both copies get the value, which keeps the
    // first frame from writing it back.
    tirePressure_ = tirePressureOld_ = Build::TirePressure.Read(*editedBuild_) / 10.f;
    if (Memory::Replay) SetEnabled(false);
}

void Dashboard::OnFrame() {
    // Writes only after a change. A press moves the pressure by 0.02 but the build holds steps of
    // 0.1, so the value is rounded: 8.04 is stored as 80 and 8.06 as 81.
    if (std::exchange(tirePressureOld_, tirePressure_) != tirePressure_) {
        Build::TirePressure.Write(*editedBuild_, static_cast<int>(std::lround(tirePressure_ * 10)));
    }
    boostNeedle_ = FollowBoost(*vehicle_, boostNeedle_);
    if (WaitsAlone()) {
        // Holding the timer at 0 while alone gives the opponent's name its full time once he has
        // arrived.
        popupTimer_ = 0;
    } else if (IsDuelComplete() && !Memory::CompetitorName.empty()) {
        popupTimer_ += Time::Delta();
    }
}

void Dashboard::OnGui(Gui& gui) {
    const bool testDrive = Memory::AREnabled && Scenes::Current() == SceneName::Menu;
    if (Memory::Replay) return;
    gui.Use("GUI_Dashboard", 1);
    gui.SetFontSizes({{"TimeTicketAnalysis", 22},
                      {"VsText", 21},
                      {"VsTextShadow", 21},
                      {"DashboardText", 18},
                      {"PressureReadout", 18},
                      {"MPH", 16},
                      {"Center", 18},
                      {"CustomLightsText", 9}});
    if (testDrive) DisplayBackButtonInAR(gui);
    // Outside a race scene the rest is drawn only while the augmented-reality set-up is on.
    if (!SceneName::IsRace(Scenes::Current()) && !Memory::ARSetup) return;
    if (IsJoining()) return DisplayBackButtonOnLoadingScreenForJoiningRace(gui);

    // Later elements lie over earlier ones: the instruments first, then the pedals, then the buttons.
    const Vehicle& car = *vehicle_;
    DisplayRaceStartBanner(gui);
    if (!testDrive) {
        // The gauge gives way while the line lock is on.
        if (car.ShowTirePressure && !car.LineLock) DisplayTirePressureGauge(gui);
        if (MustBackUp(car)) gui.Label(OnDash(0.05f, 0.3f, 0.9f, 0.4f), "BackUp");
        DisplayTireTemperature(gui, car, tirePressure_);
    }
    DisplayTachometer(gui, car, boostNeedle_);
    DisplayControls(gui, car);
    if (!testDrive) DisplayBackButton(gui, car);
    if (Memory::freeRoam) DisplayFlipCarButton(gui, car);
    DisplayCustomLightsButton(gui);
    if (!testDrive) DisplayCameraChangeButton(gui, car);
}

void Dashboard::DisplayRaceStartBanner(Gui& gui) const {
    std::vector<std::string> lines;
    if (WaitsAlone()) {
        lines = WaitingLines();
    } else if (IsDuelComplete() && popupTimer_ < NameShownFor) {
        // Until the name is known the timer stands still, so the joining text stays up as long as
        // that takes. The name is escaped because tags in it would otherwise be read as
        // formatting.
        lines = {Memory::CompetitorName.empty() ? Tr("Competitor Joining...")
                                                : "Vs " + EscapeTags(Memory::CompetitorName)};
    }
    if (lines.empty()) return;

    constexpr float Tops[] = {0.2f, 0.33f, 0.41f};
    DrawBanner(gui, 0.2f, 0.3f, 0.14f);
    for (size_t i = 0; i < lines.size(); ++i) DrawBannerLine(gui, Tops[i], lines[i]);
}

void Dashboard::DisplayTirePressureGauge(Gui& gui) {
    const Rect bar = OnDash(0.01f, 0.55f, 0.188f, 0.085f);
    gui.Label(OnDash(0, 0.48f, 0.208f, 0.18f), "Box");
    // The colour follows the setting above the base pressure, not the total: blue below 4, yellow
    // below 8, red from there on.
    gui.Label(bar, tirePressure_ < 4 ? "PressureBlue" : tirePressure_ < 8 ? "PressureYellow" : "PressureRed");
    gui.Label(OnDash(0, 0.46f, 0.208f, 0.12f), "DashboardText", Tr("Rear Tire Pressure"));
    // The two buttons are the left and right halves of the bar. The limit is half a step rather
    // than 0, so that a tiny rounding remainder does not allow one more step below zero.
    if (gui.RepeatButton(OnDash(0.01f, 0.55f, 0.094f, 0.085f), "PressureDown") && tirePressure_ > 0.01f) {
        tirePressure_ -= PressureStep;
    }
    if (gui.RepeatButton(OnDash(0.104f, 0.55f, 0.094f, 0.085f), "PressureUp") && tirePressure_ < 9.5f) {
        tirePressure_ += PressureStep;
    }
    gui.Label(bar, "PressureReadout", Format(tirePressure_ + BasePressure(Build::RearTire.Read(*editedBuild_)), "0.0"));
}

void Dashboard::DisplayCustomLightsButton(Gui& gui) {
    if (!Memory::HasCustomLights()) {
        Memory::hasCustomLightsInstalled = false;
        return;
    }
    if (Memory::LockedCar) return;
    Memory::hasCustomLightsInstalled = true;

    Rect button = Memory::freeRoam ? OnDash(0.19f, 0.23f, 0, 0.05f) : OnDash(0.2f, 0.06f, 0, 0.05f);
    // The width is taken from the screen's height, which keeps the picture's proportions on any
    // screen shape.
    button.width = 0.3f * Screen::Height();
    gui.Label(button, Memory::SpecialtyLightStatus ? "PoliceLightsOn" : "PoliceLightsOff");

    // It reads the touches itself, so that it works while another finger is on a pedal.
    button.height *= 2;
    // The box was doubled in height after the picture was drawn, so a finger may land somewhat
    // outside the picture and still count.
    const bool pressed =
        std::ranges::any_of(Input::Touches(), [&](const Touch& touch) { return button.Contains(touch.GuiPosition()); });
    // The exchange returns the previous state, so the lights switch once when a finger arrives and
    // not again while it rests there.
    if (!std::exchange(isCustomLightsPressed_, pressed) && pressed) {
        Memory::SpecialtyLightStatus = !Memory::SpecialtyLightStatus;
        vehicle_->SetLightBars(Memory::SpecialtyLightStatus);
    }
}

}  // namespace kestrune
