/*
 * Gives a player with an empty garage a first car, built from one of a few fixed build strings
 * picked at random. The car is added to the garage, then saved, and only then marked as given.
 */
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Log.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/scene/Random.h"

namespace kestrune {
namespace {

/// They differ only in body, wheels and trim.
constexpr const char* StarterBuilds[] = {
    "6720020000104504501000100000075050030500410430000024325215210010010010054440307670602222233210000024",
    "7820020000143003001000100000075050032511414730000024325215210010010010054440307670602222233210000024",
    "8320020000173303001000100000075050032500417430000024325215210010010010054440307670602222233210000024",
    "8620020000104504501000100000075050030500410430000024325215210010010010054440307670602222233210000024",
    "8720020000122502501000100000075050030500412430000024325215210010010010054440307670602222233210000024",
    "8920020000122502501000100000075050030500412430000024325215210010010010054440307670602222233210000024",
    "9120020000122502501000100000075050030500412430200024325215210010010010054440307670602222233210000024",
    "9220020000122502501000100000075050030500412430200024325215210010010010054440307670602222233210000024",
};

}  // namespace

// Relies on the upper bound being exclusive: eight builds have indexes 0 to 7, and 8 would read
// past the array.
std::string MainMenu::GetRandomBuilderVehicle() { return StarterBuilds[Random::Int(0, std::ssize(StarterBuilds))]; }

void MainMenu::GetInitialBuilderCar() {
    // Any car at all in the garage ends the call, so nothing is added to a garage in use.
    if (Memory::VehicleCount != 0) return;
    VData car{.PaintID = Paint::Placeholder,
              .VehicleDescription = "Starter Car",
              .PowerAdder = "100000000",
              .Crate = "0001000000",
              .Plate = Memory::PlateID};
    car.SetExtendedVehicleID(GetRandomBuilderVehicle(), {});
    if (keyboard && keyboard->Active()) keyboard->text = Memory::VehicleDescription;
    // If adding fails, nothing is saved and givenBuilderCar is not set.
    if (!GarageSaves::AddVehicle(car)) return;
    Memory::DialInOld = Memory::DialIn;
    GarageSaves::SaveData();
    Log::Info("Initial Builder Car Given");
    Memory::givenBuilderCar = true;
}

}  // namespace kestrune
