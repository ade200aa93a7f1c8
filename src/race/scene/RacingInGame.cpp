// Setting the race scene up with its cars.
#include "race/scene/RacingInGame.h"

#include "core/Memory.h"
#include "core/SceneNames.h"
#include "platform/rooms/NetView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/Model.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "race/scene/ComputerOpponent.h"
#include "race/scene/Dashboard.h"
#include "race/scene/TournamentClasses.h"
#include "race/timing/Options.h"
#include "race/timing/SyncTree.h"
#include "store/GoldMenu.h"
#include "vehicle/CarData.h"

namespace kestrune {
namespace {

/// A peer may create the model of the car that it describes, and nothing else.
bool IsCarModel(const std::string& path, const NetValues& data) {
    return path == BodyModelPath(UnpackCarData(data)) && HasModel(path);
}

/// A class race is run in the car that the player has entered for that class.
void LoadClassCar() {
    const int racingClass = RequiredRacingClass();
    const bool fitsGrudge = Memory::GameSubScreen == "Battle" && Memory::Class == racingClass;
    if (racingClass == 0 || fitsGrudge || !Memory::Garage) return;
    const int slot = *Memory::Garage->backupCarID.Slots()[racingClass - 1];
    if (!Memory::Garage->At(slot)) return;
    Memory::CarIndex = slot;
    GoldMenu::Loadvehicle();
}

void InstantiateCar(const CarData& car, const Object& spawn) {
    InstantiateNetworked(BodyModelPath(car), spawn.Position(), spawn.Rotation(), PackCarData(car));
}

CarData CompetitorCar(const std::string& sticker) {
    return {.VehicleID = Memory::CompetitorVehicleID,
            .PaintID = Memory::CompetitorPaintID,
            .UserName = Memory::CompetitorName,
            .SideWindowSticker = sticker,
            .RearSticker = sticker,
            .DialIn = Memory::CompetitorDial,
            .PlateID = Memory::PlateID,
            .Horsepower = Memory::Horsepower,
            .CompType = CarData::ComputerCar,
            .VehicleExtendedID = Memory::CompetitorVehicleExtendedID};
}

}  // namespace

void RacingInGame::OnSwitchOn() {
    Dashboard::raceExited = false;
    Rooms().AcceptPeerObjects(IsCarModel);
    // The room was created full, so that nobody would join before this scene runs.
    if (Rooms().IsMaster()) SetRoomFullPropertyTo(false);
}

void RacingInGame::OnStart() {
    if (!Rooms().IsConnected()) return Scenes::Load(SceneName::Menu);
    // The cars of a room that was entered for this scene reach it only once it has started.
    const size_t cars = World::FindAllByTag("PlayerVehicle").size() + Rooms().HeldObjects();
    if (cars > 1) Memory::isSpectating = true;
    Owner().Add<SyncTree>();
    if (Memory::isSpectating) return;

    LoadClassCar();
    InstantiateMyCar();
    InstantiateOpponent();
}

void RacingInGame::InstantiateMyCar() {
    // A tournament's joiner needs both this scene and the room's word on its lane, and they come in either order.
    const bool joinsRound = Options::IsTournamentRound() && !Rooms().IsMaster();
    if (joinsRound && !std::exchange(readyToInstantiateCarInTournament_, true)) return;

    CarData car = CurrentCarData();
    car.DialIn = Memory::Dial[Memory::Lane];
    InstantiateCar(car, Memory::Lane == Lane::Left ? *SpawnLeft : *SpawnRight);
}

void RacingInGame::InstantiateOpponent() {
    if (Memory::Replay) {
        if (Options::OnlyOneRacer() || Memory::CompetitorVehicleID.empty()) return;
        Memory::CompetitorName = "Computer";
        Memory::CompetitorClass = 0;
    } else if (Options::IsCareerMode()) {
        ComputerOpponent::SetUpForCareerRound();
    } else if (Memory::GameSubScreen == "Computer") {
        ComputerOpponent::SetUpForComputerRace();
        Memory::LockedCar = false;
    } else {
        return;
    }
    const std::string sticker = Memory::Replay ? "" : Memory::CompetitorName;
    Memory::CompetitorSideWindow = Memory::CompetitorRearWindow = sticker;
    InstantiateCar(CompetitorCar(sticker), Memory::Lane == Lane::Left ? *SpawnRight : *SpawnLeft);
}

}  // namespace kestrune
