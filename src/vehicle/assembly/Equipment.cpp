/*
 * Fits the cockpit, chute, headers, wheelie bars and cage that the build calls for.
 * `InstallEquipment` first removes all of these parts, so the helpers only add and may return
 * early when a part is not wanted. Each picks a model by body and build digit; the headers also
 * supply the places for the exhaust flames.
 */
#include "core/Memory.h"
#include "platform/base/Strings.h"
#include "race/scene/CameraView.h"
#include "shop/body/ResourceFiles.h"
#include "vehicle/Whereabouts.h"
#include "vehicle/assembly/Parts.h"

namespace kestrune {
namespace {

void InstallCockpit(Vehicle& car) {
    if (Memory::CameraView == CameraView::InsideHelmet || Memory::IsOldAndroid) return;
    car.Dashboard = Fit(car, {"Dashboard"}, "Dashboard");
    if (InRaceScene()) car.Driver = Fit(car, {"Driver"}, "Driver");
}

void InstallChute(Vehicle& car) {
    constexpr int OneChute = 4, TwoChutes = 5;
    const int brakes = car.Digit(Build::Brakes);
    const int body = car.GetVehicleBodyId();
    // Set before the early return, so that a rebuild without a chute turns it off.
    car.ShowChute = brakes == OneChute || brakes == TwoChutes;
    if (!car.ShowChute) return;

    const std::string folder = body == 84 && brakes == TwoChutes ? BodyFolder(body) : "Vehicles/";
    const bool dragster = Memory::IsDragster(body) || Memory::IsFDragster(body);
    // A dragster with two chutes gets "Vehicles/ChuteDualFED"; only body 84 has a dual chute in
    // its own folder.
    const std::string path = folder + (brakes == OneChute ? "ChuteSingle" : "ChuteDual") + (dragster ? "FED" : "");
    car.Chute = FitAt(car, car.ChuteLocation, path, "Chute", Facing::Turned);
}

/// A headers model, and which of its children are the exhaust tips.
struct HeadersModel {
    PartModel model;
    PerLane<std::vector<int>> tips;
};

HeadersModel OpenHeaders(Adder adder) {
    // The numbers are positions among the model's children, so they must match the order inside
    // each model. Turbo headers have one tip a side, the others four.
    if (IsTurbo(adder)) return {{adder == Adder::SingleTurbo ? "Headers3" : "Headers4"}, {.left = {1}, .right = {0}}};
    return {{IsTopBlower(adder) ? "Headers2" : "Headers5"}, {.left = {7, 6, 5, 4}, .right = {3, 2, 1, 0}}};
}

HeadersModel ClosedHeaders(const Vehicle& car) {
    const int body = car.GetVehicleBodyId();
    const int exhaust = car.Digit(Build::Exhaust);
    const bool wholeBay = (body == 77 || body == 85) && car.Digit(Build::Hood) == 0;
    // Exhausts 0 and 1 have no tips, and only body 77 with its whole bay showing has a model for
    // them.
    if (exhaust < 2) return {{wholeBay && body == 77 ? "HeadersFull0" : ""}};
    if (exhaust > 4) return {};

    PartModel model{fmt::format("Headers{}{}", wholeBay ? "Full" : "", exhaust)};
    if (exhaust == 2) return {model, {.left = {9, 8, 7, 6}, .right = {5, 4, 3, 2}}};
    // Only the model is replaced here; the tips stay children 3 and 2, as for the other headers of
    // exhausts 3 and 4.
    if (body == 69 && exhaust == 3)
        model = {IsTurbo(car.PowerAdder()) ? "Headers3" : "Headers3Nitrous", Facing::Straight};
    return {model, {.left = {3}, .right = {2}}};
}

void InstallHeaders(Vehicle& car) {
    if (car.GetVehicleBodyId() == 69 && car.Digit(Build::Exhaust) != 3) {
        car.Headers2 = Fit(car, {"Headers0", Facing::Straight}, "Headers2");
    }
    const auto [model, tips] = HasEngineBay(car) ? ClosedHeaders(car) : OpenHeaders(car.PowerAdder());
    car.Headers = Fit(car, model, "Headers");
    if (!car.Headers) return;
    for (const Lane side : BothLanes) {
        // Writes over existing entries and does not grow the list, so each side needs room for
        // four tips.
        std::ranges::transform(tips[side], car.FireLocations[side].begin(),
                               [&](int child) { return car.Headers->Child(child); });
    }
}

std::string WheelieBarPath(const Vehicle& car, bool single) {
    const std::string name = single ? "Wheelie2" : "Wheelie1";
    if (!HasEngineBay(car)) return "Vehicles/" + name + "FED";
    return (Memory::HasWheelie(car.GetVehicleBodyId()) ? BodyFolder(car.GetVehicleBodyId()) : "Vehicles/") + name;
}

void FitAtWheelieLocation(Vehicle& car, const std::string& path, Facing facing, float shift) {
    car.Wheelie = FitAt(car, car.WheelieLocation, path, "Wheelie", facing);
    if (!car.Wheelie) return;
    car.Wheelie->SetLocalScale(car.WheelieLocation->Scale());
    car.Wheelie->SetLocalPosition(car.Wheelie->LocalPosition() + Axis::Up * shift);
}

/// Bars 1 to 4 are double and 5 to 8 single, each set one notch higher than the last.
void InstallWheelieBars(Vehicle& car) {
    constexpr float Notch = 0.03f, NoBarsRaise = 1.1f;
    const bool banned = IsOneOf(Memory::GameSubScreen, {"ProHeadsUp", "RadialTournament"});
    const bool topLicenseTest = Memory::GameSubScreen == "License" && Memory::LicenseClass == 4;
    // In the top license test a car with an engine bay goes without bars; other cars keep theirs,
    // but at the standard height.
    const int bars = topLicenseTest && HasEngineBay(car) ? 0 : car.Digit(Build::WheelieBars);
    const bool fitted = bars >= 1 && bars <= 8 && !banned;
    const bool single = bars > 4;
    // Both kinds count from 0 to 3: bars 3 and 7 are each notch 2.
    const int notch = fitted && !topLicenseTest ? (bars - 1) % 4 : 0;

    // This body gets its rear bumper in place of bars, whatever the build or the event says.
    if (car.GetVehicleBodyId() == 87) {
        FitAtWheelieLocation(car, "Vehicles/87/RearBumper", Facing::Straight, 0);
    } else if (fitted) {
        // The model's own height matches the second double bar and the third single one: bars 7
        // give 0.03 * (2 - 2) = 0, and bars 1 give 0.03 * (0 - 1) = -0.03.
        const float shift = topLicenseTest ? 0 : Notch * (notch - (single ? 2 : 1));
        FitAtWheelieLocation(car, WheelieBarPath(car, single), Facing::Turned, shift);
    }
    // Without bars the part is lifted by 1.1, unless the event bans them; bars 4 lift it by 0.09.
    // The height is counted from the stored stock position, so repeated fitting does not add up.
    const float raise = bars == 0 && !banned ? NoBarsRaise : Notch * notch;
    if (car.WheelieBar) car.WheelieBar->SetLocalPosition(car.wheelieBarStock + Axis::Up * raise);
}

void InstallCage(Vehicle& car) {
    if (Memory::IsOldAndroid) return;
    // All three conditions must hold for the other cage: body 90, roll cage 9 and a single turbo.
    const bool roomForTurbo =
        car.GetVehicleBodyId() == 90 && car.Digit(Build::RollCage) == 9 && car.PowerAdder() == Adder::SingleTurbo;
    car.Cage = Fit(car, {roomForTurbo ? "Cage3Alt" : "Cage"}, "Cage");
}

}  // namespace

void InstallEquipment(Vehicle& car) {
    for (Handle<Object>* part :
         {&car.Dashboard, &car.Driver, &car.Chute, &car.Headers, &car.Headers2, &car.Wheelie, &car.Cage}) {
        Remove(*part);
    }
    InstallCockpit(car);
    InstallChute(car);
    InstallHeaders(car);
    InstallWheelieBars(car);
    InstallCage(car);
}

}  // namespace kestrune
