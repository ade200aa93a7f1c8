/*
 * Draws the page of the current car and handles its buttons for stepping through the cars, selling
 * one and moving on to other screens. OnGui runs the panels in turn; the car panel first refreshes
 * the price, then offers the sale if the player owns more than one car. The car and its index live
 * in Memory, while the price and the pending question live in MainMenu, so a press in one pass
 * shows its effect through that shared state.
 */
#include "garage/pages/GarageMyCar.h"

#include <fmt/format.h>

#include "carbuild/VehiclePrice.h"
#include "core/LangResolver.h"
#include "core/Memory.h"
#include "core/MenuDriver.h"
#include "garage/Garage.h"
#include "garage/TBOrbit.h"
#include "garage/pages/CarSale.h"
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuWidgets.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "shop/Layout.h"
#include "store/GoldMenu.h"
#include "vehicle/Vehicle.h"

namespace kestrune {
namespace {

constexpr int LeastSalePrice = 7000;

/// The price follows from the build string alone, so it is worked out again only when that changes.
void UpdateSalePrice() {
    // MainMenu::VehicleID remembers the string that the present price was worked out for.
    if (MainMenu::VehicleID == Memory::VehicleID) return;
    MainMenu::VehicleID = Memory::VehicleID;
    MainMenu::SalePrice = VehiclePrice::DetermineVehiclePrice(Memory::VehicleID);
}

// Only writes to the log. A mismatch does not stop StepToCar, which goes on to the next car.
void CheckShownCar() {
    const Handle<Object> shown = World::Find(Garage::CarName);
    const Handle<Vehicle> car = shown ? shown->Get<Vehicle>() : nullptr;
    if (!car) return;
    if (car->VehicleID != Memory::VehicleID)
        return Log::Error("Memory.VehicleID and vehicle script VehicleID DO NOT MATCH");
    Log::Info("{}", car->VehicleID);
    Log::Info("{} : {}", Build::CenterOfGravityFirst.Text(car->VehicleID),
              Build::CenterOfGravitySecond.Text(car->VehicleID));
}

void StepToCar(int step) {
    CheckShownCar();
    // Takes the index of the car being left, so it must come before CarIndex moves.
    GoldMenu::UpdateVehicle(Memory::CarIndex);
    // Adding the count keeps the remainder from going negative: with 3 cars, a step of -1 from 0
    // gives 2, and a step of 1 from 2 gives 0. The count must not be zero; the arrows are drawn
    // only for two cars or more.
    Memory::CarIndex = (Memory::CarIndex + step + Memory::VehicleCount) % Memory::VehicleCount;
    Memory::Garage->SelectedVehicle = std::to_string(Memory::CarIndex);
    GoldMenu::Loadvehicle();
    Garage::DestroyTheCar = true;
}

void DrawSign(Gui& gui) {
    gui.Label(At(0.813f, 0.1f, 0.15f, 0.19f), "ForSaleSign");
    gui.Label(At(0.813f, 0.1425f, 0.15f, 0.19f), "ForSaleText", fmt::format("${}", MainMenu::SalePrice));
}

void DrawSaleQuestion(Gui& gui) {
    gui.Label(At(0.25f, 0.245f, 0.5f, 0.35f), "PopUp");
    gui.Label(At(0.275f, 0.27f, 0.45f, 0.3f), "PopUpText", MainMenu::PopUpText);
    if (gui.Button(At(0.53f, 0.475f, 0.1f, 0.075f), "PartsButton", "No")) MainMenu::PopUpText.clear();
    if (gui.Button(At(0.37f, 0.475f, 0.1f, 0.075f), "PartsButton", Tr("Yes"))) {
        // Cleared before the sale, so that a message set during the sale would not be wiped.
        MainMenu::PopUpText.clear();
        SellCurrentCar(MainMenu::SalePrice);
    }
}

void DrawSale(Gui& gui) {
    if (gui.Button(At(0.78f, 0.1925f, 0.03f, 0.08f), "SmallLeft")) StepToCar(-1);
    if (gui.Button(At(0.966f, 0.1925f, 0.03f, 0.08f), "SmallRight")) StepToCar(1);
    // The raised price is written back, so the sign and the sale agree: a car worth 4200 is shown
    // and sold at 7000.
    MainMenu::SalePrice = std::max(MainMenu::SalePrice, LeastSalePrice);
    DrawSign(gui);
    const std::string question = Tr("Are you sure you want to sell this car?");
    if (gui.Button(At(0.823f, 0.3f, 0.13f, 0.062f), "PartsButton", Tr("Sell"))) MainMenu::PopUpText = question;
    // The text itself is the state: the question is open while PopUpText equals it, and another
    // message in the same field does not bring up these buttons.
    if (MainMenu::PopUpText == question) DrawSaleQuestion(gui);
}

void DrawCarPanel(Gui& gui) {
    UpdateSalePrice();
    gui.Label(At(0.788f, 0.08f, 0.2f, Memory::Class != 0 ? 0.65f : 0.31f), "BasicButton");
    // The last car cannot be sold, so the player is not left without one.
    if (Memory::VehicleCount > 1) return DrawSale(gui);
    DrawSign(gui);
    gui.Label(At(0.813f, 0.29f, 0.15f, 0.062f), "AnalysisBody", Tr("Not For Sale"));
}

void OpenTuning() {
    MenuDriver::ActivateMain("TuneMenu");
    MenuDriver::ActivateSub("TuneTune");
}

}  // namespace

void GarageMyCar::OnSwitchOn() {
    TBOrbit::MainMenu = true;
    // GarageMyCars sets Skip while it draws, so coming back from it has to release the orbit here.
    TBOrbit::GraphicsMenu = TBOrbit::Skip = false;
}

void GarageMyCar::OnGui(Gui& gui) {
    UseMainSkin(gui, 3);
    // Leaves before the first button, so a full-screen view takes no presses from this page.
    if (Memory::FullScreen) return;
    gui.Label(Shop::AtLeft(0.012f, 0.08f, 0.2f, 0.65f), "BasicButton");
    InspectClass(gui);
    DrawArrowsForClassSelection(gui);
    MainMenu::DisplayCustomLightsButton(gui);
    DrawCarPanel(gui);
    DrawBackupChoice(gui);
    DrawMenuOptions(gui, {"AllCarsNew", ToMainScreen("GarageMyCars")});
}

void GarageMyCar::DrawMenuOptions(Gui& gui, BarCell second) {
    DrawSevenCells(gui, {{{"HomeMainNewSmall", [] { MenuDriver::ActivateOther("Main"); }},
                          std::move(second),
                          {"EngineIcon", ToMainScreen("EngineMenu1")},
                          {"ChassisIcon", ToMainScreen("ChassisMenu")},
                          {"PaintIcon", ToMainScreen("BodyMenu")},
                          {"ToolIcon", OpenTuning},
                          {"RaceIcon", ToMainScreen("RaceMenu")}}});
}

}  // namespace kestrune
