/*
 * Fits the exchangeable parts of the body and recolours the headlights. Each method can be called
 * again at any time: it first takes off what an earlier call fitted, then chooses models from the
 * car's ids. On certain garage screens the choice being previewed replaces the car's own. New
 * wings and accessories are followed by a repaint of the car.
 */
#include <algorithm>

#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text3D.h"
#include "shop/body/ResourceFiles.h"
#include "vehicle/Previews.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

/// Off, factory, HID, red, orange, yellow, green, blue, purple, magenta.
constexpr std::array<Color, 10> HeadlightColors{{Color::Grey(0.35f),
                                                 Color::Grey(0.55f),
                                                 Color::Grey(0.78f),
                                                 {0.647f, 0.235f, 0.235f},
                                                 {0.83f, 0.59f, 0},
                                                 {0.67f, 0.65f, 0.188f},
                                                 {0.247f, 0.58f, 0.168f},
                                                 {0.318f, 0.6f, 0.6f},
                                                 {0.588f, 0.278f, 0.835f},
                                                 {0.584f, 0.196f, 0.51f}}};

/// Each standard model serves three ids.
PartModel WingModel(int wing, int livery) {
    // The livery is looked at before the wing's id: 1 brings the racer's own model and 2 shows no
    // wing at all.
    if (livery == 1) return {"WingReal", Facing::Straight};
    if (livery == 2) return {};
    if (wing >= FirstPremiumID::Wing) return {fmt::format("Wing{}", wing), Facing::Straight};
    // Rounds up by thirds: ids 1 to 3 give "Wing1" and 4 gives "Wing2", while a premium id names
    // its model directly.
    return {fmt::format("Wing{}", (wing + 2) / 3)};
}

/// On some bodies the wheelie bars take its place.
bool HasRoomForPlate(const Vehicle& car) {
    const int body = car.GetVehicleBodyId();
    const int bars = car.Digit(Build::WheelieBars);
    // Body 80 gives up its plate for any bars and is settled before the test for doors. Bodies 79
    // and 91 lose it only to bars 5 to 8, the single ones.
    if (body == 80) return bars == 0;
    return HasDoors(car) && !((body == 79 || body == 91) && bars >= 5 && bars <= 8);
}

/// Those that are installed, then the body's own in every menu that is still empty.
std::vector<Accessory> AccessoriesToShow(const std::vector<Accessory>& possible, const std::vector<int>& installed) {
    std::vector<Accessory> shown;
    for (const int id : installed) {
        // An installed id that this body does not offer is passed over.
        if (const auto found = std::ranges::find(possible, id, &Accessory::unique_id); found != possible.end())
            shown.push_back(*found);
    }
    // The defaults are compared with this copy, not with the growing list, so only installed
    // accessories can displace them. One installed in menu 2 keeps out the default of menu 2, but
    // not that of menu 3.
    const std::vector<Accessory> fitted = shown;
    for (const Accessory& accessory : possible) {
        if (accessory.isDefault && !std::ranges::count(fitted, accessory.accessory_id, &Accessory::accessory_id))
            shown.push_back(accessory);
    }
    return shown;
}

}  // namespace

void Vehicle::InstallWing() {
    // Comes before the early return, so that choosing no wing also takes the old one off.
    Remove(Wing);
    const int wing = Memory::GameScreen == "PaintWing" ? WingPreview::wingID
                                                       : Memory::GetVehicleWingID(VehicleID, VehicleExtendedID);
    if (wing < 1) return;
    Wing = Fit(*this, WingModel(wing, Memory::HasCustomPaint(GetVehicleBodyId(), PaintID, VehicleExtendedID)), "Wing");
    Repaint(*this);
}

void Vehicle::InstallPlate() {
    Remove(LicensePlate);
    // The new text is kept in the car's own data, so it stays after the screen is left.
    if (Memory::GameScreen == "PaintGraphics") PlateID = Memory::PlateID;
    const int racer = Memory::IsRealRacer(GetVehicleBodyId());
    if (HasRoomForPlate(*this))
        LicensePlate = Fit(*this, {racer >= 1 && racer <= 3 ? "PlateRacer" : "Plate"}, "LicensePlate");
    if (!LicensePlate) return;
    if (const Handle<Text3D> label = LicensePlate->GetBelow<Text3D>()) label->text = PlateID;
    if (!InGarage()) LicensePlate->Walk([](Object& object) { object.layer = CarLayer; });
}

void Vehicle::InstallHeadLights() {
    const bool previewed = IsOneOf(Memory::GameScreen, {"PaintSprayBody", "WindowSticker"});
    // A field that cannot be read yields no value, and the lights then keep their colour. A value
    // that is read must be 0 to 9 to fit the table.
    const std::optional<int> lights = Build::Headlights.TryRead(previewed ? Memory::VehicleID : VehicleID);
    if (hLights && lights) hLights->material.SetColor("_Color", HeadlightColors[*lights]);
}

void Vehicle::InstallAccessories() {
    // The list is emptied even if there is no parent to attach new accessories to, so it keeps no
    // handles to removed ones.
    for (Handle<Object>& accessory : std::exchange(Accessories, {})) Remove(accessory);
    if (!AccessoryParent) return;
    const int body = GetVehicleBodyId();
    const auto& installed =
        Memory::GameScreen == "PaintWing" ? WingPreview::accessoriesToView : VehicleExtendedID.accessoriesID;
    for (const Accessory& accessory : AccessoriesToShow(Memory::GetPossibleVehicleAccessories(body), installed)) {
        const std::string name = accessory.ModelName();
        Accessories.push_back(
            Attach(*AccessoryParent, BodyFolder(body) + name, name, Owner().WorldPose(), Facing::Straight));
    }
    if (!Accessories.empty()) Repaint(*this);
}

}  // namespace kestrune
