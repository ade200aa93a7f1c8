/*
 * Turns a car's identity into a flat list of network values and back, and picks the body model
 * that fits it. Packing and unpacking both walk the same tuple of fields, so they agree on the
 * order, and the extended ID follows as the last value. Unpacking first fills in what it can, then
 * repairs the build and after that the paint, because the paint is judged against the extended ID.
 */
#include "vehicle/CarData.h"

#include "core/Memory.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/rooms/CustomType.h"
#include "shop/body/ResourceFiles.h"
#include "shop/paint/Livery.h"

namespace kestrune {
namespace {

constexpr int FirstBody = 1, LastBody = 100;
// The ten plain values take indices 0 to 9. A further plain value has to move this index too, or
// the extended ID is read from the wrong place.
constexpr size_t ExtendedIndex = 10;

/// The plain values, in the order in which they travel.
auto PlainValues(auto& car) {
    // These are references, so the same list reads a const car when packing and writes to a
    // mutable one when unpacking.
    return std::tie(car.VehicleID, car.PaintID, car.UserName, car.Class, car.SideWindowSticker, car.RearSticker,
                    car.DialIn, car.PlateID, car.Horsepower, car.CompType);
}

void WarnOfValue(size_t index) {
    Log::Warning("Value {} of a car's creation data is missing or of the wrong type", index);
}

template <class T>
void Take(const NetValues& values, size_t index, T& into) {
    // The type must match exactly, as get_if converts nothing: an int sent for a float counts as
    // missing. The field then keeps the default from CarData.
    if (const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr) {
        into = *value;
    } else {
        WarnOfValue(index);
    }
}

bool HasSoundBuild(const CarData& car) {
    // Length and digits are checked first, so that the body is looked up only in a build of the
    // right form.
    if (std::ssize(car.VehicleID) != Build::Length || !IsAllDigits(car.VehicleID)) return false;
    const int body = Memory::GetVehicleBodyId(car.VehicleID, car.VehicleExtendedID);
    return body >= FirstBody && body <= LastBody;
}

/// Body 93 comes in four styles, chosen like a wing, each with or without wheelie bars.
std::string StyledBodyName(const CarData& car) {
    constexpr std::array Styles{"base", "racer", "standard", "deluxe"};
    // Wing 0 gives style 0, wings 1 to 3 style 1, 4 to 6 style 2, and 7 to 9 style 3.
    const int style = (Build::Wing.Read(car.VehicleID) + 2) / 3;
    return std::string(Styles[style]) + (Build::WheelieBars.Read(car.VehicleID) != 0 ? "_bars" : "_noBars");
}

}  // namespace

CarData CurrentCarData() {
    // CompType is not set here and so stays PlayerCar.
    return {.VehicleID = Memory::VehicleID,
            .PaintID = Memory::PaintID,
            .UserName = Memory::UserName,
            .Class = Memory::Class,
            .SideWindowSticker = Memory::SideWindowSticker,
            .RearSticker = Memory::RearSticker,
            .DialIn = Memory::DialIn,
            .PlateID = Memory::PlateID,
            .Horsepower = Memory::Horsepower,
            .VehicleExtendedID = Memory::VehicleExtendedID};
}

NetValues PackCarData(const CarData& car) {
    NetValues values = std::apply([](const auto&... value) { return NetValues{value...}; }, PlainValues(car));
    values.push_back(CustomType<ExtendedVehicleID>::Pack(car.VehicleExtendedID));
    return values;
}

CarData UnpackCarData(const NetValues& values) {
    CarData car;
    size_t index = 0;
    // The comma fold runs from left to right, which keeps the index in step with the fields.
    std::apply([&](auto&... value) { (Take(values, index++, value), ...); }, PlainValues(car));
    const auto extended =
        values.size() > ExtendedIndex ? CustomType<ExtendedVehicleID>::Unpack(values[ExtendedIndex]) : std::nullopt;
    if (extended) {
        car.VehicleExtendedID = *extended;
    } else {
        WarnOfValue(ExtendedIndex);
    }

    // A float from the network can be NaN or infinite, which would spread through any later
    // arithmetic.
    if (!std::isfinite(car.DialIn)) car.DialIn = 0;
    if (!HasSoundBuild(car)) {
        Log::Warning("A car arrived with a damaged build, and is shown as a stock one");
        car.VehicleID = Build::Repaired("01");
        // The body lookup takes the extended ID as well as the build, so both are reset together.
        car.VehicleExtendedID.bodyID = FirstBody;
    }
    if (!IsSoundPaint(car.PaintID, car.VehicleExtendedID)) {
        Log::Warning("A car arrived with a damaged paint, and is shown in the initial one");
        car.PaintID = Paint::Initial;
    }
    return car;
}

std::string BodyModelPath(const CarData& car) {
    constexpr int StyledBody = 93;
    constexpr int RacerWithLiveryParts = 16;  // wears its livery as doors and stripes on the plain body
    const int body = Memory::GetVehicleBodyId(car.VehicleID, car.VehicleExtendedID);
    if (body == StyledBody) return BodyFolder(body) + StyledBodyName(car);
    const int livery = Memory::HasCustomPaint(body, car.PaintID, car.VehicleExtendedID);
    // Livery 0 and livery 16 keep the plain model, unless the build itself has a custom body.
    const bool real = (livery != 0 && livery != RacerWithLiveryParts) || Memory::HasCustomBody(car.VehicleID, body);
    return BodyFolder(body) + (real ? "BaseLowReal" : "BaseLow");
}

}  // namespace kestrune
