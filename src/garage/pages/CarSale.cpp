/*
 * Sells the current car: it reports the sale, removes the car, pays the price and saves, in that
 * order.
 */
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
    // Without a login only the report is left out, and the sale goes on.
    if (Memory::LoggedIn != 1) return Log::Info("Must be logged in to write events");
    WritePlayerEvent("player_sold_car",
                     {{"Vehicle", GarageCodec::EncodeVehicleData(car)}, {"DeviceID", Memory::DeviceID()}},
                     "Wrote sold car event", "Error writing sell car event");
}

}  // namespace

void SellCurrentCar(int price) {
    const VData* car = Memory::CurrentRecord();
    if (!car) return;
    Grudge::Type.Write(Memory::BattleSetup, 0);
    // The report reads the car's record, so it must come before the car is removed.
    ReportSale(*car);

    GoldMenu::RemoveVehicle(Memory::CarIndex);
    MainMenu::Class = 0;
    Memory::ChooseACar = true;

    Dashboard::bDashAwake = true;
    Memory::AddCash(price);
    // Saving comes last, so that the removal and the cash are stored together.
    GoldMenu::SaveData();
}

}  // namespace kestrune
