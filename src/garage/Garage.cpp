/*
 * Decides each frame, from the name of the screen, whether a car model stands in the scene and
 * which build it shows. Requests to remove the car are taken first and sticker requests last.
 * Between them the dealership screens install a preset, the garage and shop screens show the
 * current build, and the list and store screens clear the scene. A change of car is a removal: the
 * model is made again from the data in Memory on a later frame.
 */
#include "garage/Garage.h"

#include "core/Memory.h"
#include "core/ScreenNames.h"
#include "garage/presets/Presets.h"
#include "mainmenu/MainMenu.h"
#include "platform/base/Strings.h"
#include "platform/render/Text3D.h"
#include "platform/scene/Model.h"
#include "vehicle/CarData.h"

namespace kestrune {
namespace {

/// True if either twin was raised. Both are cleared.
bool TakeRequest(bool& ours, bool& shared) {
    // Both flags are read before they are cleared, so a request raised on either or both gives one
    // rebuild.
    const bool raised = ours || shared;
    ours = shared = false;
    return raised;
}

bool ShowsCurrentCar(std::string_view screen) {
    return ContainsAny(screen, {"Garage", "Body", "Paint", "Chassis"}) ||
           (screen == "TuneTune" && Build::ProTune.Read(Memory::VehicleID) != 0);
}

// Each string is mended only if it is shorter than its full length, so a complete one stays as it
// is.
void RepairCurrentCar() {
    if (Memory::VehicleID.size() < Build::Length)
        Memory::SetExtendedVehicleID(Build::Repaired(Memory::VehicleID), Memory::VehicleExtendedID);
    if (Memory::VehiclePartsInventory.size() < Build::Length) Memory::VehiclePartsInventory = Build::EmptyInventory();
    if (Memory::PaintID.size() < Paint::Length) {
        Memory::SetExtendedPaintID(Paint::Initial, Memory::VehicleExtendedID);
        Memory::RepaintCar = true;
    }
}

}  // namespace

void Garage::OnFrame() {
    if (TakeRequest(DestroyTheCar, Memory::DestroyTheCar)) RemoveCar();

    const std::string& screen = Memory::GameScreen;
    // Leaving the dealership marks the preset, so that coming back loads it again even if the body
    // and the choice still match.
    if (!IsDealershipScreen(screen)) PresetIsStale = true;
    if (screen == "GarageMyCars" || IsStoreScreen(screen)) {
        RemoveCar();
    } else if (IsDealershipScreen(screen)) {
        LoadDealershipPreset();
        ShowCurrentCar();
    } else if (ShowsCurrentCar(screen)) {
        ShowCurrentCar();
    } else if (screen == "WindowSticker" && !Car) {
        InstantiateCar();
    }

    // A request that comes while there is no car is used up without effect.
    if (TakeRequest(DestroyTheSticker, Memory::DestroyTheSticker)) WriteStickers();
}

/// The handle stays good until the frame ends, so the next frame makes the new one.
void Garage::RemoveCar() {
    if (Car) Car->Destroy();
}

void Garage::InstantiateCar() {
    Car = Instantiate(BodyModelPath(CurrentCarData()), Spawn->WorldPose(), [](Object& car) { car.name = CarName; });
}

void Garage::ShowCurrentCar() {
    if (!Car) InstantiateCar();
    RepairCurrentCar();
}

void Garage::LoadDealershipPreset() {
    const int model = Memory::PartIndex;
    // Here the part index holds the body model. Some models are chosen by option and the others by
    // condition, so only the choice that matters for this model is compared.
    const bool choiceChanged = FollowsOption(model) ? MainMenu::PartIndex != MainMenu::PartIndexOld
                                                    : MainMenu::Condition != MainMenu::ConditionOld;
    // The old values are updated before the early return, so that one change counts once.
    MainMenu::ConditionOld = MainMenu::Condition;
    MainMenu::PartIndexOld = MainMenu::PartIndex;
    // The exchange has to stand first. Behind the other tests it would be skipped when the choice
    // has changed, and the flag left set would load the preset a second time on the next frame.
    if (!std::exchange(PresetIsStale, false) && !choiceChanged && Memory::GetVehicleBodyId() == model) return;
    // ShowCurrentCar runs next but still sees a good handle, so the new model is made one frame
    // later, from the build installed below.
    RemoveCar();
    MainMenu::PopUpText = "Loading";
    InstallDealershipCar(model);
}

void Garage::WriteStickers() {
    const auto write = [this](const std::string& name, const std::string& text) {
        // Each step of the search may find nothing, and then the text is dropped.
        const Handle<Object> lettering = Car ? Car->FindBelow("Window Lettering") : nullptr;
        const Handle<Object> sticker = lettering ? lettering->FindBelow(name) : nullptr;
        if (const Handle<Text3D> label = sticker ? sticker->Get<Text3D>() : nullptr) label->text = text;
    };
    write("Rear Sticker", Memory::RearSticker);
    write("Name Left", Memory::SideWindowSticker);
    write("Name Right", Memory::SideWindowSticker);
}

}  // namespace kestrune
