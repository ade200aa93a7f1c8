// The input is a message of the room service to the game; the creation data of a car that it spawns comes from the
// other player. Whatever it holds, the car that is made from it has a sound build and paint, and a model to show.
#include <cstdlib>

#include "carbuild/Build.h"
#include "carbuild/Paint.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/rooms/wire/Messages.h"
#include "vehicle/CarData.h"

using namespace kestrune;
using namespace kestrune::RoomWire;

namespace {

bool IsSound(const CarData& car) {
    return car.VehicleID.size() == Build::Length && IsAllDigits(car.VehicleID) && car.PaintID.size() == Paint::Length &&
           std::isfinite(car.DialIn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetSink([](Log::Level, std::string_view) {});
    ExtendedVehicleID::RegisterCustomType();
    const auto notice = DecodeNotice(PacketView(data, size));
    const auto* spawn = notice ? std::get_if<Spawn>(&*notice) : nullptr;
    if (!spawn) return 0;

    const CarData car = UnpackCarData(spawn->data);
    if (!IsSound(car) || BodyModelPath(car).empty()) std::abort();
    // What this game passes on of it reads back the same.
    const CarData again = UnpackCarData(PackCarData(car));
    if (PackCarData(again) != PackCarData(car)) std::abort();
    return 0;
}
