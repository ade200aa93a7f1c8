// The solo run for a place on the list.
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "core/Utils.h"
#include "mainmenu/MainMenu.h"
#include "online/rooms/StartRace.h"
#include "platform/backend/Backend.h"
#include "platform/base/Settings.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/rooms/RoomClient.h"

namespace kestrune {
namespace {

// Loaded into raceForSpotTimer, which OnFrame counts down.
constexpr float LockAfterRefusal = 60;  ///< seconds

// Sets up the solo run: racing screen first, then the run itself, then the list-race settings in
// Memory, and last the room, which is created only while the room service is connected.
void StartListRace() {
    MenuDriver::UpdateGameSubScreen("TandT");
    // Reads the sub-screen that the line above has just set, so the two must stay in this order.
    MenuDriver::ActivateRacing(Memory::GameSubScreen);
    const Lane lane = RandomBool::Generate() ? Lane::Left : Lane::Right;
    StartRace::PrepareSoloRun(Location::dragstrip, lane, "List Racing");
    Memory::ListRacing = true;
    Memory::testTuneDistance = Distance::QuarterMile;
    Memory::TreeIndex = TreeType::Pro;
    Memory::Dial[lane] = 0;
    if (Rooms().IsConnected()) StartRace::CreateSoloRoom('A', Memory::UserName);
}

}  // namespace

void MainMenu::OpenStorePage() {
    // Every platform other than iOS gets the Android page.
    const bool ios = Memory::Platform() == DeviceKind::Ios;
    Device::OpenUrl((ios ? Settings::IosStorePage() : Settings::AndroidStorePage()) + Settings::ApplicationId());
}

void MainMenu::DrawRaceSpot(Gui& gui) {
    const Rect spot = At(0.76f, 0.64f, 0.15f, 0.072f);
    // The dragster test comes first, so its button shows whatever the authorization says. Its
    // press is ignored.
    if (Memory::IsDragster()) {
        gui.Button(spot, "PartsButton", Tr("No Dragster"));
    } else if (Memory::IsTournamentAuthorized == false) {
        if (gui.Button(spot, "PartsButton", Tr("UPDATE TO RACE"))) OpenStorePage();
    } else if (Memory::IsTournamentAuthorized == true) {
        // The lock needs both the refusal and a running timer. After 60 seconds the button returns
        // even though canRaceForSpot is still false, and the next press asks the backend again.
        if (!canRaceForSpot && raceForSpotTimer > 0)
            gui.Label(spot, "Top10Centered", "<color=#FF4040>" + Tr("MAX 3 ATTEMPTS") + "</color>");
        else if (gui.Button(spot, "PartsButton", Tr("RACE FOR SPOT")))
            Backend::CallFunction("CheckCanRaceForSpot", nullptr,
                                  WhileAlive([this](const Json& answer) { OnCheckCanRaceForSpot(answer); }));
    }
}

void MainMenu::OnCheckCanRaceForSpot(const Json& answer) {
    // A null answer is treated as a refusal, just like "0"; anything else starts the race.
    if (answer.is_null() || Backend::TextOf(answer) == "0") {
        canRaceForSpot = false;
        raceForSpotTimer = LockAfterRefusal;
    } else {
        // The answer may find the player gone on from the home screen; the run is his all the same, in his own car.
        if (Memory::IsOnAnyDealershipScreen()) LeaveDealership();
        StartListRace();
    }
}

}  // namespace kestrune
