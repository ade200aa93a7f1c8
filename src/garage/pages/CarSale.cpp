#include "garage/pages/CarSale.h"

#include "carbuild/GarageCodec.h"
#include "carbuild/PlayerEvent.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "online/lobbies/Grudge.h"
#include "race/scene/Dashboard.h"
#include "store/GoldMenu.h"

namespace kestrune {
namespace {

void ReportSale(const VData& car) {
    if (Memory::LoggedIn != 1) return Log::Info("Must be logged in to write events");
    WritePlayerEvent("player_sold_car",
                     {{"Vehicle", GarageCodec::EncodeVehicleData(car)}, {"DeviceID", Memory::DeviceID()}},
                     "Wrote sold car event", "Error writing sell car event");
}

/// The later cars move down a slot, and each class's choice follows its car.
void RemoveFromGarage(VGarage& garage, int slot) {
    garage.Vehicles.erase(garage.Vehicles.begin() + slot);
    garage.Vehicles.emplace_back();
    for (int* backup : garage.backupCarID.Slots())
        if (*backup >= slot) *backup = *backup == slot ? -1 : *backup - 1;
}

}  // namespace

void SellCurrentCar(int price) {
    const VData* car = Memory::CurrentRecord();
    if (!car) return;
    Grudge::Type.Write(Memory::BattleSetup, 0);
    ReportSale(*car);

    RemoveFromGarage(*Memory::Garage, Memory::CarIndex);
    Memory::Garage->Count = std::to_string(--Memory::VehicleCount);
    Memory::CarIndex = std::max(Memory::CarIndex - 1, 0);
    Memory::Garage->SelectedVehicle = std::to_string(Memory::CarIndex);
    MainMenu::Class = 0;
    Memory::ChooseACar = true;
    GoldMenu::Loadvehicle();

    Dashboard::bDashAwake = true;
    Memory::AddCash(price);
    GoldMenu::SaveData();
}

}  // namespace kestrune
