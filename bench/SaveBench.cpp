/*
 * Measures how long a frame is held up when the garage is saved to the disk and to a local server.
 * It logs in a new account on that server, fills the garage, then times saves with one changed
 * part, and last a save with a change to every car.
 */
#include "Bench.h"
#include "carbuild/GarageCodec.h"
#include "carbuild/GarageSaves.h"
#include "core/Memory.h"
#include "platform/backend/Connection.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "server/LocalServer.h"

namespace kestrune {
namespace {

Json SaveFullGarage() {
    Log::SetSink([](Log::Level, std::string_view) {});
    // Declared before the server, so the folder outlives it.
    const TemporaryFolder folder;
    Preferences::Open(folder.Path() / "preferences.json");
    Server::LocalServer server({.dataFolder = folder.Path(), .throwaway = true});
    Backend::Connect(server.Connect(), Backend::Pacing::NextFrame);
    Backend::LoginWithDevice(Backend::DeviceIdKind::Custom, "benchmark-device", true, {});
    Backend::DeliverAnswers();
    GarageSaves::LoadLocal();
    while (GarageSaves::AddVehicle({})) continue;
    Memory::LoggedIn = 1;

    // The frames between a load and the first autosave.
    for (int frame = 0; frame < VGarage::Capacity; ++frame) GarageCodec::EncodeAhead(*Memory::Garage);

    std::vector<double> samples;
    for (int save = 0; save < 60; ++save) {
        // Gives each save something to write: the values run from 0 to 4 and start again, so no
        // two in a row are alike.
        Build::Exhaust.Write(Memory::VehicleID, save % 5);
        samples.push_back(MillisecondsOf([] { GarageSaves::SaveVehicleChanges(0, 1); }));
        // Outside the timed call, so handling the answers does not count as part of the save.
        Backend::DeliverAnswers();
    }
    // The worst case: every car changed at once, as no player can between two autosaves.
    for (const auto& car : Memory::Garage->Vehicles) car->Plate = "CHANGED";
    const double everyCar = MillisecondsOf([] { GarageSaves::SaveVehicleChanges(0, 1); });
    Backend::DeliverAnswers();
    Backend::Disconnect();
    Preferences::Close();
    // Of 60 sorted samples, 0.95 * 59 = 56.05 picks index 56, the fourth slowest.
    return {{"first_ms", samples.front()},
            {"median_ms", Percentile(samples, 0.5)},
            {"p95_ms", Percentile(samples, 0.95)},
            {"every_car_changed_ms", everyCar}};
}

const Benchmark Save("save", "the frame's share of saving 200 cars to the disk and the backend", SaveFullGarage);

}  // namespace

}  // namespace kestrune
